// libFuzzer target: any bytes as a package archive. The reader must refuse or accept without a
// crash, a sanitizer report, or more memory than the decoded-bytes budget allows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/package_kinds.h"
#include "engine/render/sprite.h"
#include "engine/resources/asset_package.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (engine::RegisterRenderPackageKinds(), true);
  (void)registered;
  std::string error;
  auto package = engine::AssetPackage::Read(std::span(data, size), error);
  if (package) {
    for (const std::string& name : package->Names()) (void)package->Load<engine::Sprite>(name);
  }
  return 0;
}
