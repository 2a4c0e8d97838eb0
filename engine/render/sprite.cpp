#include "engine/render/sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot) {
  if (texture_ && (rect_.width <= 0 || rect_.height <= 0)) {
    rect_ = {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
  }
}

Rect Sprite::UvRect() const {
  if (!texture_) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture_->Width());
  const float h = static_cast<float>(texture_->Height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
