#pragma once
// A content folder that is another one (the build's) but for a few files: every other file links
// to the original, and each replaced or added file is written with the bytes given, so that
// nothing of the original is touched.
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/test_world.h"

namespace engine::testing {

class LinkedContent {
 public:
  /// `replaced` maps paths relative to the content folder to their bytes.
  LinkedContent(const std::filesystem::path& original, const std::map<std::filesystem::path, std::string>& replaced);
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  TempDir dir_;
};

}  // namespace engine::testing
