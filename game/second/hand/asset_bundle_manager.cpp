/*
 * Opens two shared packages, object templates and collection sprites, and hands out their contents
 * by name. Init registers the manager and starts a coroutine that opens the packages one after the
 * other; each is kept only if Promised finds an entry of the expected kind in it. The getters read
 * the resulting pointers and return null until their package is in place, or when it was refused.
 */
#include "game/second/hand/asset_bundle_manager.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/sprite.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "game/tables/level_assets.h"

namespace {
const engine::StaticReset kReset("AssetBundleManager", [] { AssetBundleManager::ResetClassState(); });
}  // namespace

void AssetBundleManager::ResetClassState() { Instance = {}; }

void AssetBundleManager::OnDestroy() {
  // A manager that is no longer the registered one must not clear its successor's registration.
  if (Instance == this) Instance = {};
}

void AssetBundleManager::Init() {
  // Registered before anything is loaded, so callers can reach the manager while its getters still
  // return null.
  Instance = this;
  StartCoroutine(LoadAllRes());
}

engine::Coroutine AssetBundleManager::LoadAllRes() {
  const auto start = std::chrono::steady_clock::now();
  // Each request is held by the sequence as well, so that it outlives the wait whatever Abcr does.
  auto prefabs = engine::AssetPackage::OpenAsync(PackagePath("prefabs.u3d"));
  SetAbcr(prefabs);
  co_await *prefabs;
  _prefabAb = Promised(*prefabs, "object templates", [](const engine::AssetPackage& p, const std::string& name) {
    return p.Holds<engine::ObjectTemplate>(name);
  });
  // Requested only after the template package has finished, whether or not that one was accepted.
  auto sprites = engine::AssetPackage::OpenAsync(PackagePath("sprites.u3d"));
  SetAbcr(sprites);
  co_await *sprites;
  _spriteAb = Promised(*sprites, "collection sprites (\"normal_bookpic1\", ...)",
                       [](const engine::AssetPackage& p, const std::string& name) {
                         // The type alone is not enough: a package of sprites without either
                         // prefix is refused.
                         return p.Holds<engine::Sprite>(name) &&
                                (name.starts_with("normal_") || name.starts_with("special_"));
                       });
  LogLoaded(start);
}

std::shared_ptr<engine::ObjectTemplate> AssetBundleManager::GetGameObject(std::string_view nameStr) const {
  return _prefabAb ? _prefabAb->Load<engine::ObjectTemplate>(nameStr) : nullptr;
}

std::shared_ptr<engine::Sprite> AssetBundleManager::GetBookPicSprite(int levelType, int levelIndex) const {
  return _spriteAb ? _spriteAb->Load<engine::Sprite>(
                         frontend2::CollectionSpriteName(levelType, "_bookpic", levelIndex))
                   : nullptr;
}

std::shared_ptr<engine::Sprite> AssetBundleManager::GetMainPicSprite(int levelType, int levelIndex) const {
  return _spriteAb ? _spriteAb->Load<engine::Sprite>(
                         frontend2::CollectionSpriteName(levelType, "_mainpic", levelIndex))
                   : nullptr;
}

std::filesystem::path AssetBundleManager::PackagePath(std::string_view file) {
  return engine::Resources::Root() / "assets" / std::string(file);
}

std::shared_ptr<const engine::AssetPackage> AssetBundleManager::Promised(
    const engine::PackageRequest& request, std::string_view what,
    const std::function<bool(const engine::AssetPackage&, const std::string&)>& promised) {
  const auto& package = request.Package();
  if (!package) return nullptr;  // the request logged why
  // The first match settles it, so this proves the kind of package and not that every entry is
  // present.
  for (const std::string& name : package->Names()) {
    if (promised(*package, name)) return package;
  }
  engine::Log::Error("Packages: cannot open {}: it holds none of the {} its name promises", request.File().string(),
                     what);
  return nullptr;
}

void AssetBundleManager::LogLoaded(std::chrono::steady_clock::time_point start) {
  // Covers both opens and the frames waited between them, cut to whole milliseconds: 1250.9 is
  // logged as 1250.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  engine::Log::Info("AB包加载完成:{}", ms);
}
