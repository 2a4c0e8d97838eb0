/*
 * Settles a sprite's rect and border once, at construction, so that UvRect can simply divide by
 * the texture's size.
 */
#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, Vec4 border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot) {
  if (texture_ && (rect_.width <= 0 || rect_.height <= 0)) {
    rect_ = {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
  }
  border_ = glm::max(border, Vec4{0, 0, 0, 0});
  // Left and bottom are served first, and the opposite side gets what remains: on a rect 10 wide,
  // left 8 and right 5 become 8 and 2.
  border_.x = std::min(border_.x, rect_.width);
  border_.z = std::min(border_.z, rect_.width - border_.x);
  border_.y = std::min(border_.y, rect_.height);
  border_.w = std::min(border_.w, rect_.height - border_.y);
}

Rect Sprite::UvRect() const {
  if (!texture_) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture_->Width());
  const float h = static_cast<float>(texture_->Height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
