#pragma once
// Where the build wrote its content (NAIL_CONTENT_DIR, set for every test), and small file helpers.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace contenttest {

inline std::filesystem::path ContentDir() {
  const char* dir = std::getenv("NAIL_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes = ReadBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace contenttest
