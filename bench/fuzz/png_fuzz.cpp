// libFuzzer target: any bytes as a PNG picture, decoded as the game decodes its pictures and the
// photos it reads back, and as a package's "texture" entry (its header read before libpng's, and
// its size judged against its pixels). Each must refuse or accept without a crash, a sanitizer
// report, or a picture beyond the pixel budget. libpng itself is the system's, built without
// coverage, so the fuzzer steers by our code around it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/render/package_kinds.h"
#include "engine/render/texture2d.h"
#include "engine/resources/asset_package.h"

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
  static const engine::AssetPackage::KindTable kinds = (engine::RegisterRenderPackageKinds(),
                                                        engine::AssetPackage::Kinds());
  engine::PackageEntry entry{"fuzz", std::span(data, size), engine::AssetPackage::kMaxDecodedBytes, {}};
  auto asset = kinds.at("texture").decode(entry);
  if (!asset && entry.error.empty()) std::abort();
  if (asset && !texture) std::abort();  // the package accepts nothing the decoder refuses
  return 0;
}
