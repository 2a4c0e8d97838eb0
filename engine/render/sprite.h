#pragma once
#include <memory>

#include "engine/math/rect.h"
#include "engine/render/texture2d.h"
#include "engine/resources/asset.h"

namespace engine {

/// A rectangle of a texture, as interface images and particles show it, with the borders that a
/// sliced image keeps at their size.
class Sprite final : public Asset {
 public:
  /// `rect` in pixels of `texture`; an empty rect means the whole texture. `border` is (left,
  /// bottom, right, top) in pixels of the sprite, each clamped so that opposite borders fit.
  explicit Sprite(std::shared_ptr<Texture2D> texture, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f},
                  Vec4 border = {0, 0, 0, 0});

  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  /// In pixels of the texture.
  const Rect& PixelRect() const { return rect_; }
  /// The same rectangle in texture coordinates (0 to 1).
  Rect UvRect() const;
  Vec2 Pivot() const { return pivot_; }
  /// Size in pixels.
  Vec2 Size() const { return rect_.Size(); }
  /// (left, bottom, right, top) in pixels; all zero for a sprite that is not meant to be sliced.
  const Vec4& Border() const { return border_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vec2 pivot_;
  Vec4 border_;
};

}  // namespace engine
