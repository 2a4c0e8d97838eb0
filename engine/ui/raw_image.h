#pragma once
// A texture shown directly, with a chosen rectangle of its texture coordinates (render targets,
// photos, the design preview).
#include <memory>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
 public:
  RawImage();
  ~RawImage() override;

  /// The texture shown, shared with its other holders; null draws the colour alone.
  const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> texture);
  /// The part of the texture shown, in texture coordinates (0, 0, 1, 1 by default).
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uv);
  /// Sizes the element to the texture's pixel size times the uv rectangle's size.
  void SetNativeSize();

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
