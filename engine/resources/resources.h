#pragma once
// The resource store: assets by path without extension, below the build's content folder, with
// paths compared without regard to letter case. Each path and kind is loaded once and then shared,
// so two callers of Load<Material>("Materials/Brush") hold the same material.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

class Resources {
 public:
  /// Turns a file into an asset of one kind; null (after logging why) when the file is bad.
  using Loader =
      std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, const std::string& path)>;

  /// Registers how files with one of `extensions` (with the dot, lower case) load as kind T.
  /// A later registration for the same kind and extension replaces the earlier one.
  template <class T>
  static void RegisterKind(std::vector<std::string> extensions, Loader loader) {
    RegisterKind(typeid(T), std::move(extensions), std::move(loader));
  }

  /// The shared asset of kind T at `path` (for example "Config/Nail"), or null when the path holds
  /// nothing, holds no file that loads as T, or its file is damaged (the loader logs that).
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(typeid(T), path));
  }

  /// Puts an asset made in code (an object template, a generated texture) at `path` as kind T.
  template <class T>
  static void Add(std::string_view path, std::shared_ptr<T> asset) {
    Add(typeid(T), path, std::move(asset));
  }

  /// The folder searched; defaults to Application::ContentPath(). Changing it forgets the index
  /// and every cached asset.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  /// Forgets cached assets (those added in code too); the next Load reads files again.
  static void Clear();
  /// Paths (as stored, without extension) below `folder`, for tools and content checks.
  static std::vector<std::string> List(std::string_view folder);

  /// The lower-case, slash-separated form that lookups use.
  static std::string Normalize(std::string_view path);

 private:
  static void RegisterKind(std::type_index kind, std::vector<std::string> extensions, Loader loader);
  static std::shared_ptr<Asset> Load(std::type_index kind, std::string_view path);
  static void Add(std::type_index kind, std::string_view path, std::shared_ptr<Asset> asset);
};

}  // namespace engine
