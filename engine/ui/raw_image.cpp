/*
 * Draws a texture as one quad: the setters mark the vertices dirty only on a real change, and
 * PopulateMesh covers the element's current rectangle.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture2d.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RawImage::RawImage() = default;
RawImage::~RawImage() = default;

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
  if (uv == uvRect_) return;
  uvRect_ = uv;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!texture_ || !rect) return;
  // With equal anchors the parent's span adds nothing, so the size delta is the size itself: 200
  // pixels at uv width 0.5 give 100.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({texture_->Width() * uvRect_.width, texture_->Height() * uvRect_.height});
}

void RawImage::PopulateMesh(UiMesh& mesh) {
  AppendRectangle(mesh, texture_.get(), GetRectTransform()->GetRect(), uvRect_, Color::White());
}

}  // namespace engine
