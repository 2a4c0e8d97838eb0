#pragma once
// The render module's kinds in asset packages (engine/resources/asset_package.h):
//   "texture"  a PNG entry, decoded to a Texture2D whose pixels stay readable on the CPU
//   "sprite"   a PNG entry, shown whole (pivot in the centre) as a Sprite over its own texture
// A picture larger than the package's remaining budget is refused from its header, before any
// pixel is decoded, so that a small PNG cannot claim gigabytes; so is a PNG whose bytes are out of
// proportion to its size (more than 8 bytes a pixel and 256 KiB over), as the package keeps them.

namespace engine {

/// Registers both kinds with AssetPackage. Idempotent; RegisterRenderResourceKinds calls it.
void RegisterRenderPackageKinds();

}  // namespace engine
