#pragma once
// A picture or a sound the generator writes under a fixed resource path.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/generator/canvas.h"

namespace contentgen {

struct ArtJob {
  /// Resource path without extension, e.g. "Textrue/BrushAll".
  std::string resource;
  std::function<Canvas()> make;
};

struct SoundJob {
  std::string resource;
  /// The whole WAV file.
  std::function<std::vector<uint8_t>()> make;
};

}  // namespace contentgen
