/*
 * Builds the mesh of a picture element from its sprite, type and fill settings. Setters ignore an
 * unchanged value and otherwise mark the mesh dirty, and PopulateMesh later picks sliced, filled
 * or plain geometry. Vertices are white, as the base class multiplies the colour in when drawing.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Image::Image() = default;
Image::~Image() = default;

// Compares pointers, so setting the same sprite object again does not cause a rebuild.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetType(ImageType type) {
  if (type == type_) return;
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == fillClockwise_) return;
  fillClockwise_ = clockwise;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so 1.5 on a full image counts as no change.
  amount = math::Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  // Other types do not use the amount. Switching to Filled later marks the mesh dirty in SetType,
  // which picks up the stored value.
  if (type_ == ImageType::Filled) SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (preserve == preserveAspect_) return;
  preserveAspect_ = preserve;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!sprite_ || !rect) return;
  // The anchors are brought together first, so that the size delta alone gives the size.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(sprite_->Size());
}

void Image::PopulateMesh(UiMesh& mesh) {
  Rect rect = GetRectTransform()->GetRect();
  const Texture2D* texture = sprite_ ? sprite_->Texture().get() : nullptr;
  const Rect uv = sprite_ ? sprite_->UvRect() : Rect{0, 0, 1, 1};
  // A sliced image without a sprite or borders falls through and ends as a plain rectangle.
  if (type_ == ImageType::Sliced && sprite_ && sprite_->Border() != Vec4{0, 0, 0, 0}) {
    // A sliced picture is meant to take the element's shape, so it ignores the aspect setting.
    AppendSlicedRectangle(mesh, texture, rect, uv, sprite_->Size(), sprite_->Border(), Color::White());
    return;
  }
  // The checks for positive sizes keep the divisions below from dividing by zero.
  if (preserveAspect_ && sprite_ && sprite_->Size().x > 0 && sprite_->Size().y > 0 && rect.width > 0 &&
      rect.height > 0) {
    const float aspect = sprite_->Size().x / sprite_->Size().y;
    const Vec2 centre = rect.Center();
    // Shrinks the side that is too long. A 200x100 sprite in a 100x100 rectangle has aspect 2, so
    // the height becomes 50 and y moves up by 25 to stay centred.
    if (rect.width / rect.height > aspect) {
      rect.width = rect.height * aspect;
    } else {
      rect.height = rect.width / aspect;
    }
    rect.x = centre.x - rect.width * 0.5f;
    rect.y = centre.y - rect.height * 0.5f;
  }
  // Uses the rectangle after the aspect fit, so the fill amount is a share of the visible picture.
  if (type_ == ImageType::Filled) {
    AppendFilledRectangle(mesh, texture, rect, uv, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_,
                          Color::White());
  } else {
    AppendRectangle(mesh, texture, rect, uv, Color::White());
  }
}

}  // namespace engine
