#pragma once
// Anything the resource store hands out: textures, materials, texts, templates. Shared by every
// holder of the same path.
#include <string>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  /// The resource path it was loaded from (without extension), or a name given in code.
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

/// A text file: configuration, JSON descriptors, line lists.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
