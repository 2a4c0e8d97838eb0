#pragma once
// The check after writing: reads the configuration back from disk and makes sure every row is
// complete, every level play can reach has its five fingers, the seasons are numbered as the
// collection book numbers them, and every picture a row names (and every fixed resource) exists.
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

struct CheckReport {
  /// One line per problem, naming the row or file; empty when all is well.
  std::vector<std::string> problems;
  int rows = 0;
  int levels = 0;
};

/// Checks the content under `root`; `expectedFiles` are further files (relative, with extension)
/// that must exist.
CheckReport CheckContent(const std::filesystem::path& root, const std::vector<std::string>& expectedFiles);

}  // namespace contentgen
