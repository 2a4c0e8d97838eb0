#pragma once
// The second generation's level packages ("normallevel" + N or "speciallevel" + N, ".u3d"): opened
// on request and served from the current one: the preview sprites, the layer and brush textures
// (readable on the CPU) and the nail type in "config". Only the current level's package stays
// open: one kept per level played grew memory without bound over a long session. Replaying the
// current level opens nothing; coming back to an earlier one opens it again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/resources/asset_package.h"
#include "engine/resources/package_request.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class PaintAssetBundleMananger : public engine::Behaviour {
 public:
  /// Set by Init.
  static inline engine::Ref<PaintAssetBundleMananger> Instance;

  void Init();
  /// Makes the package of (type, level) current at once, and runs `callBack` when it is open: now,
  /// inside this call, if it was opened before; otherwise after its open completes. A package that
  /// is still opening is not opened again: the second caller waits for the first open.
  void LoadPaintAssetBundle(int type, int level, std::function<void()> callBack);
  /// Opens package `nameStr` (without extension), keeps it, logs the time and runs `callBack`.
  engine::Coroutine DoLoadPaintAssetBundle(std::string nameStr, std::function<void()> callBack);

  /// Lookups in the current package; null when it is not open yet, failed to open, or lacks the
  /// asset (a missing layer is how a finger learns how many layers it has).
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view nameStr) const;
  std::shared_ptr<engine::Texture2D> GetTexture2D(std::string_view nameStr) const;
  /// The whole number in the current package's "config"; 1 (after an error line) when "config" is
  /// missing or holds anything else, so that a damaged package still plays with the first nail.
  int GetConfigNailType() const;

  void OnDestroy() override;
  static void ResetClassState();

  /// The current level's package by name (at most one entry; a package still opening for another
  /// level is closed as it arrives); a failed open is kept as none so that it is not retried.
  std::map<std::string, std::shared_ptr<const engine::AssetPackage>> _dic;
  std::string _curAbName;

 private:
  const engine::AssetPackage* Current() const;
  /// Closes every package but the current one (assets handed out live on with their holders).
  void CloseOthers();

  /// Opens in flight, by name, for a second caller to wait on.
  std::map<std::string, std::shared_ptr<engine::PackageRequest>> opening_;
};
