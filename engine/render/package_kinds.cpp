#include "engine/render/package_kinds.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/asset_package.h"

namespace engine {
namespace {

uint32_t BigEndian(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
}

constexpr uint64_t kPngSlackBytes = uint64_t{256} << 10;

// The image header is the first chunk of every PNG: signature (8), length (4), "IHDR" (4), then
// width and height. Anything else is left for the decoder to refuse.
std::shared_ptr<Texture2D> DecodeWithinBudget(PackageEntry& entry) {
  const auto& b = entry.bytes;
  if (b.size() >= 24 && b[12] == 'I' && b[13] == 'H' && b[14] == 'D' && b[15] == 'R') {
    const uint64_t pixels = uint64_t{BigEndian(b, 16)} * BigEndian(b, 20);
    // Even unpacked at 16 bits a channel a picture needs no more than 8 bytes a pixel; the slack
    // leaves room for a colour profile and notes. More is padding kept in memory for nothing.
    const uint64_t most = pixels * 8 + BigEndian(b, 20) + kPngSlackBytes;
    if (b.size() > most) {
      entry.error = fmt::format("{} bytes is out of proportion to a {}x{} picture (at most {})", b.size(),
                                BigEndian(b, 16), BigEndian(b, 20), most);
      return nullptr;
    }
    if (pixels * 4 > entry.budget) {
      entry.error = fmt::format("a {}x{} picture is larger than the package's remaining {} bytes",
                                BigEndian(b, 16), BigEndian(b, 20), entry.budget);
      return nullptr;
    }
  }
  auto texture = Texture2D::DecodePng(b, entry.error);
  if (texture) entry.budget -= std::min(entry.budget, texture->Data().size());
  return texture;
}

}  // namespace

void RegisterRenderPackageKinds() {
  AssetPackage::RegisterKind<Texture2D>("texture", [](PackageEntry& e) { return DecodeWithinBudget(e); });
  AssetPackage::RegisterKind<Sprite>("sprite", [](PackageEntry& e) -> std::shared_ptr<Asset> {
    auto texture = DecodeWithinBudget(e);
    return texture ? std::make_shared<Sprite>(texture) : nullptr;
  });
}

}  // namespace engine
