/*
 * Gives out one shared asset per path and kind, reading its file on the first request. All state
 * sits in a single store: the root folder, an index of the files below it, the loaders and the
 * cache. A load asks the cache first, then the index for files with that stem, then the loaders
 * for one that matches both kind and extension. Changing the root drops everything but the
 * loaders, and the index is rebuilt by OpenRoot or by the first lookup that needs it.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct KindLoader {
  std::type_index kind;
  std::string extension;
  Resources::Loader load;
};

// The kind is part of the key, so one path can hold assets of two kinds side by side.
struct CacheKey {
  std::string path;
  std::type_index kind;
  bool operator<(const CacheKey& o) const { return path != o.path ? path < o.path : kind < o.kind; }
};

struct Store {
  fs::path root;
  // Set even when the walk finds nothing, so a missing folder is logged once and not on each load.
  bool indexed = false;
  // Normalised path without extension -> files with that stem, in a stable order.
  std::unordered_map<std::string, std::vector<fs::path>> index;
  // A null entry means that loading was tried and failed; a path that is not in the index gets no
  // entry.
  std::map<CacheKey, std::shared_ptr<Asset>> cache;
  // Assets put in by code, which no file could bring back once dropped.
  std::set<CacheKey> added;
  std::vector<KindLoader> loaders;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // Taking unsigned char matters: tolower is undefined for negative values, which the bytes of
  // non-ASCII names can be.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

void BuildIndex(Store& s) {
  s.indexed = true;
  s.index.clear();
  if (s.root.empty()) s.root = Application::ContentPath();
  std::error_code ec;
  if (!fs::is_directory(s.root, ec)) {
    Log::Error("Resources: content folder {} does not exist", s.root.string());
    return;
  }
  for (auto it = fs::recursive_directory_iterator(s.root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Lexically: a file that is a link (an installed game's shared content) keeps the path it
    // has here, not its target's.
    fs::path rel = it->path().lexically_relative(s.root);
    fs::path stem = rel;
    // Only the last extension goes: "a.b.txt" is indexed as "a.b".
    stem.replace_extension();
    s.index[Resources::Normalize(stem.generic_string())].push_back(it->path());
  }
  for (auto& [key, files] : s.index) std::sort(files.begin(), files.end());
}

std::shared_ptr<Asset> LoadText(const fs::path& file, const std::string& path) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Resources: cannot read {}", file.string());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::make_shared<TextAsset>(text.str());
}

// The text kind is part of the store itself; every other kind registers with its module.
void RegisterBuiltIns(Store& s) {
  for (const char* ext : {".txt", ".xml", ".json", ".csv", ".bytes"}) {
    s.loaders.push_back({typeid(TextAsset), ext, LoadText});
  }
}

const StaticReset kReset("Resources", [] {
  auto& s = TheStore();
  s.root.clear();
  s.indexed = false;
  s.index.clear();
  s.cache.clear();
  s.added.clear();
  // Loaders stay: modules register them once per process.
});

}  // namespace

// "\Config\Nail" becomes "config/nail". An extension is kept, so asking for "Config/Nail.json"
// looks for a stem of that full name and misses Nail.json.
std::string Resources::Normalize(std::string_view path) {
  std::string out = Lower(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  while (!out.empty() && out.front() == '/') out.erase(out.begin());
  return out;
}

void Resources::RegisterKind(std::type_index kind, std::vector<std::string> extensions, Loader loader) {
  auto& s = TheStore();
  // Built-ins must go in before the first module's loader: afterwards the list is no longer empty,
  // and text would stay without loaders.
  if (s.loaders.empty()) RegisterBuiltIns(s);
  for (auto& ext : extensions) {
    std::string e = Lower(ext);
    std::erase_if(s.loaders, [&](const KindLoader& l) { return l.kind == kind && l.extension == e; });
    s.loaders.push_back({kind, e, loader});
  }
}

std::shared_ptr<Asset> Resources::Load(std::type_index kind, std::string_view path) {
  auto& s = TheStore();
  if (s.loaders.empty()) RegisterBuiltIns(s);
  const std::string key = Normalize(path);
  CacheKey cacheKey{key, kind};
  if (auto it = s.cache.find(cacheKey); it != s.cache.end()) return it->second;
  // Built only after a cache miss, so assets added by code are found without touching the disk.
  if (!s.indexed) BuildIndex(s);
  auto files = s.index.find(key);
  if (files == s.index.end()) return nullptr;
  // The first file that has a loader for this kind decides the result, even when it turns out
  // damaged; later files with the same stem are not tried.
  for (const fs::path& file : files->second) {
    std::string ext = Lower(file.extension().string());
    for (const auto& loader : s.loaders) {
      if (loader.kind != kind || loader.extension != ext) continue;
      std::shared_ptr<Asset> asset = loader.load(file, std::string(path));
      if (asset) asset->SetPath(std::string(path));
      // A damaged file is remembered as none, so that it is reported once and not on every load.
      s.cache[cacheKey] = asset;
      return asset;
    }
  }
  return nullptr;
}

void Resources::Add(std::type_index kind, std::string_view path, std::shared_ptr<Asset> asset) {
  // An asset that already has a path keeps it when it is added under a second one.
  if (asset && asset->Path().empty()) asset->SetPath(std::string(path));
  CacheKey key{Normalize(path), kind};
  TheStore().added.insert(key);
  // Replaces what was cached under this key, while earlier holders keep the old asset. Adding null
  // makes Load return null here without trying a file.
  TheStore().cache[key] = std::move(asset);
}

void Resources::SetRoot(fs::path root) {
  // Must come before the assignment, since it clears the root too. The parameter is a copy, so
  // passing Root() itself survives the clearing.
  kReset.Run();
  TheStore().root = std::move(root);
}

bool Resources::OpenRoot(fs::path root, std::span<const std::string_view> required) {
  SetRoot(std::move(root));
  auto& s = TheStore();
  const std::string folder = s.root.string();
  // Said once here: the loads that follow find an empty index rather than repeat it.
  s.indexed = true;
  std::error_code ec;
  const fs::file_status status = fs::status(s.root, ec);
  if (!fs::exists(status)) {
    Log::Error("Resources: content folder {} does not exist", folder);
    return false;
  }
  if (!fs::is_directory(status)) {
    Log::Error("Resources: content folder {} is not a folder", folder);
    return false;
  }
  BuildIndex(s);
  if (s.index.empty()) {
    Log::Error("Resources: content folder {} holds no files the game can read", folder);
    return false;
  }
  for (std::string_view path : required) {
    // Checks only that some file has this stem, not that a loader accepts it.
    if (!s.index.contains(Normalize(path))) {
      Log::Error("Resources: content folder {} lacks {}", folder, path);
      return false;
    }
  }
  return true;
}

const fs::path& Resources::Root() {
  auto& s = TheStore();
  if (s.root.empty()) s.root = Application::ContentPath();
  return s.root;
}

// The index and root stay, so a file created since the walk is still not found.
void Resources::Clear() {
  TheStore().cache.clear();
  TheStore().added.clear();
}

size_t Resources::UnloadUnusedAssets() {
  auto& s = TheStore();
  return std::erase_if(s.cache, [&](const auto& entry) {
    const auto& [key, asset] = entry;
    // A count of one means that only the cache holds the asset. Null entries stay, or damaged
    // files would be reported again. An asset held by another cached one may become free only once
    // its holder is gone, so a second call can drop more.
    return asset && asset.use_count() == 1 && !s.added.contains(key);
  });
}

std::vector<std::string> Resources::List(std::string_view folder) {
  auto& s = TheStore();
  if (!s.indexed) BuildIndex(s);
  std::string prefix = Normalize(folder);
  // The slash keeps "Config" from matching "configs/a"; an empty folder gives an empty prefix,
  // which matches every key.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> out;
  for (const auto& [key, files] : s.index) {
    if (key.rfind(prefix, 0) == 0) {
      // Keys are lower case, so the spelling on disk is taken from the first file; an index entry
      // has at least one.
      fs::path rel = fs::relative(files.front(), s.root);
      rel.replace_extension();
      out.push_back(rel.generic_string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
