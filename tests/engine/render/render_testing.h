#pragma once
// Small content for the render tests, written into a test world's temporary folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/render/texture2d.h"

namespace engine::testing {

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A texture whose every pixel differs from its neighbours, so a stray write shows.
inline Texture2D NoiseTexture(int w, int h, uint32_t seed = 7) {
  Texture2D t(w, h);
  uint32_t s = seed;
  for (uint8_t& b : t.Data()) {
    s = s * 1664525u + 1013904223u;
    b = static_cast<uint8_t>(s >> 24);
  }
  return t;
}

}  // namespace engine::testing
