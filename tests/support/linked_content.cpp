#include "tests/support/linked_content.h"

#include <fstream>

namespace engine::testing {
namespace fs = std::filesystem;

// Folders are made anew and files linked one by one: the resource index does not follow links to
// folders, as the game's own content never holds any.
LinkedContent::LinkedContent(const fs::path& original, const std::map<fs::path, std::string>& replaced) {
  for (const auto& entry : fs::recursive_directory_iterator(original)) {
    const fs::path inside = fs::relative(entry.path(), original), to = dir_.Path() / inside;
    if (entry.is_directory()) {
      fs::create_directories(to);
    } else if (!replaced.contains(inside)) {
      fs::create_symlink(entry.path(), to);
    }
  }
  for (const auto& [inside, bytes] : replaced) {
    fs::create_directories((dir_.Path() / inside).parent_path());
    std::ofstream(dir_.Path() / inside, std::ios::binary) << bytes;
  }
}

}  // namespace engine::testing
