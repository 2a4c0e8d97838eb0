/*
 * Finds an unused name for setting a damaged file aside by trying numbered candidates until one is
 * free; it creates and renames nothing itself.
 */
#include "engine/store/aside_name.h"

#include <string>

namespace engine {
namespace fs = std::filesystem;

fs::path FreeAsideName(const fs::path& file, std::string_view stamp,
                       std::initializer_list<std::string_view> companions) {
  const auto taken = [&](const std::string& name) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as taken.
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (std::string_view suffix : companions)
      if (fs::exists(fs::symlink_status(name + std::string(suffix), ec))) return true;
    return false;
  };
  const std::string base = file.string() + ".damaged-" + std::string(stamp);
  std::string target = base;
  for (int n = 1; taken(target); ++n) target = base + "-" + std::to_string(n);
  return target;
}

}  // namespace engine
