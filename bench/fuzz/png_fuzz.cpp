// libFuzzer target: any bytes as a PNG picture, decoded as the game decodes its pictures and the
// photos it reads back. The decoder must refuse or accept without a crash, a sanitizer report, or a
// picture beyond the pixel budget.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  std::string error;
  auto texture = engine::Texture2D::DecodePng(std::span(data, size), error);
  if (texture) {
    const int64_t pixels = int64_t{texture->Width()} * texture->Height();
    if (pixels <= 0 || pixels > engine::Texture2D::kMaxPngPixels) std::abort();
    if (texture->Data().size() != static_cast<size_t>(pixels) * 4) std::abort();
  } else if (error.empty()) {
    std::abort();  // a refusal always carries its reason
  }
  return 0;
}
