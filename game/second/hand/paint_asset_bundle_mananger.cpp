/*
 * Opens level packages and answers asset lookups from the current one. LoadPaintAssetBundle
 * records the wanted name in _curAbName at once; CloseOthers and Current both go by that name.
 * Until the open completes the lookups return null, so a caller should wait for its callback.
 * Requests for a name that is still opening share one request through opening_.
 */
#include "game/second/hand/paint_asset_bundle_mananger.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/asset_bundle_manager.h"
#include "game/tables/level_assets.h"

namespace {
const engine::StaticReset kReset("PaintAssetBundleMananger",
                                 [] { PaintAssetBundleMananger::ResetClassState(); });

std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

void PaintAssetBundleMananger::ResetClassState() { Instance = {}; }

void PaintAssetBundleMananger::OnDestroy() {
  // The check keeps a component that is destroyed late from clearing the Instance a newer one has
  // set.
  if (Instance == this) Instance = {};
}

void PaintAssetBundleMananger::Init() { Instance = this; }

void PaintAssetBundleMananger::LoadPaintAssetBundle(int type, int level, std::function<void()> callBack) {
  const std::string name = frontend2::LevelPackageName(type, level);
  // Set before CloseOthers, which keeps only the entry of this name, and before the open finishes,
  // so that a package arriving for another level can be told apart.
  _curAbName = name;
  CloseOthers();
  if (_dic.count(name)) {
    if (callBack) callBack();
    return;
  }
  StartCoroutine(DoLoadPaintAssetBundle(name, std::move(callBack)));
}

// The arguments are taken by value because the coroutine outlives the call that starts it: a
// reference to the caller's local name would dangle after the co_await.
engine::Coroutine PaintAssetBundleMananger::DoLoadPaintAssetBundle(std::string nameStr,
                                                                   std::function<void()> callBack) {
  const auto start = std::chrono::steady_clock::now();
  std::shared_ptr<engine::PackageRequest> request;
  // Read before opening_ is filled. Only the opener logs the load time, so several waiters on one
  // open give one log line.
  const bool opener = !opening_.count(nameStr);
  if (opener) {
    request = engine::AssetPackage::OpenAsync(AssetBundleManager::PackagePath(nameStr + ".u3d"));
    opening_[nameStr] = request;
  } else {
    request = opening_[nameStr];
  }
  co_await *request;
  // Whichever waiter resumes first files the package and keeps the first.
  if (!_dic.count(nameStr)) {
    _dic.emplace(nameStr, AssetBundleManager::Promised(
                              *request, "level assets (\"config\", \"nail1_1\", ...)",
                              [](const engine::AssetPackage&, const std::string& name) {
                                return frontend2::IsLevelAssetName(name);
                              }));
  }
  // The wanted level may have changed during the wait. If level 3 arrives after level 4 was
  // requested, _curAbName names level 4 and the entry just filed for level 3 is removed here.
  CloseOthers();
  opening_.erase(nameStr);
  if (opener) AssetBundleManager::LogLoaded(start);
  if (callBack) callBack();
}

void PaintAssetBundleMananger::CloseOthers() {
  std::erase_if(_dic, [&](const auto& entry) { return entry.first != _curAbName; });
}

// The pointer is borrowed from _dic and is good only while that entry stays, so it should not be
// kept across a load.
const engine::AssetPackage* PaintAssetBundleMananger::Current() const {
  auto it = _dic.find(_curAbName);
  return it == _dic.end() ? nullptr : it->second.get();
}

std::shared_ptr<engine::Sprite> PaintAssetBundleMananger::GetSprite(std::string_view nameStr) const {
  const engine::AssetPackage* p = Current();
  return p ? p->Load<engine::Sprite>(nameStr) : nullptr;
}

std::shared_ptr<engine::Texture2D> PaintAssetBundleMananger::GetTexture2D(std::string_view nameStr) const {
  const engine::AssetPackage* p = Current();
  return p ? p->Load<engine::Texture2D>(nameStr) : nullptr;
}

int PaintAssetBundleMananger::GetConfigNailType() const {
  const engine::AssetPackage* p = Current();
  auto config = p ? p->Load<engine::TextAsset>("config") : nullptr;
  if (!config) {
    engine::Log::Error("PaintAssetBundleMananger: {} has no \"config\"; nail type 1", _curAbName);
    return 1;
  }
  // from_chars accepts no leading blanks, and a trailing line break would fail the end check
  // below, so "2\r\n" is cut to "2" first.
  const std::string_view text = Trim(config->Text());
  int type = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), type);
  // The end check refuses a partly numeric text: "2x" parses as 2 but stops before the x, so the
  // result is 1. An empty text fails through ec.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error(
        "PaintAssetBundleMananger: \"config\" of {} is not a whole number (\"{}\"); nail type 1", _curAbName,
        text.substr(0, 32));
    return 1;
  }
  return type;
}
