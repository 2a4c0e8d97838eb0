#pragma once
// The second generation's start-up packages: the object templates ("prefabs.u3d": the views, the
// hand, the nails and the fingers of hand 1) and the collection pictures ("sprites.u3d"), opened
// one after the other without stopping the frames, then served by name. Packages lie in the
// content folder's "assets" folder, which stands for the packaged assets of the application.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/resources/asset_package.h"
#include "engine/resources/package_request.h"

namespace engine {
class ObjectTemplate;
class Sprite;
}  // namespace engine

class AssetBundleManager : public engine::Behaviour {
 public:
  /// Set by Init.
  static inline engine::Ref<AssetBundleManager> Instance;

  /// Becomes Instance and starts LoadAllRes.
  void Init();
  /// Opens "prefabs.u3d", then "sprites.u3d", then logs the time both took.
  engine::Coroutine LoadAllRes();

  /// Progress (0 to 1) of the current open request; 0 before the first.
  float Progress() const { return abcr_ ? abcr_->Progress() : 0.0f; }
  const std::shared_ptr<engine::PackageRequest>& Abcr() const { return abcr_; }
  void SetAbcr(std::shared_ptr<engine::PackageRequest> request) { abcr_ = std::move(request); }

  /// The template `nameStr` ("StartView", "Finger1_3"); null while the package is not open, when
  /// it failed to open, or when it holds no such template.
  std::shared_ptr<engine::ObjectTemplate> GetGameObject(std::string_view nameStr) const;
  /// "normal_bookpic" + levelIndex for level type 1, "special_bookpic" + levelIndex for any other.
  std::shared_ptr<engine::Sprite> GetBookPicSprite(int levelType, int levelIndex) const;
  /// The same with "_mainpic".
  std::shared_ptr<engine::Sprite> GetMainPicSprite(int levelType, int levelIndex) const;

  /// Where package `file` lies: the content folder's "assets" folder.
  static std::filesystem::path PackagePath(std::string_view file);
  /// Logs the packages' timing line for an open that began at `start`.
  static void LogLoaded(std::chrono::steady_clock::time_point start);
  /// The package `request` opened, when it holds at least one asset that `promised` accepts (by
  /// name); otherwise null after one error line naming the file and `what` it should hold, so that
  /// another package's bytes under this name are refused, not served as empty.
  static std::shared_ptr<const engine::AssetPackage> Promised(
      const engine::PackageRequest& request, std::string_view what,
      const std::function<bool(const engine::AssetPackage&, const std::string&)>& promised);

  void OnDestroy() override;
  static void ResetClassState();

  std::shared_ptr<const engine::AssetPackage> _prefabAb;
  std::shared_ptr<const engine::AssetPackage> _spriteAb;

 private:
  std::shared_ptr<engine::PackageRequest> abcr_;
};
