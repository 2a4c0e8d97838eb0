#pragma once
// A picture (a sprite) stretched over the element's rectangle, cut in nine so that its borders keep
// their size (sliced), or only the part of it that a fill amount shows. Without a sprite it is a
// plain rectangle of its colour.
#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace engine {

class Sprite;

/// Simple stretches the whole sprite; Sliced keeps the sprite's borders (Sprite::Border, one
/// sprite pixel per local unit) and stretches the rest, and draws as Simple when the sprite has
/// no borders; Filled shows a fill amount of it.
enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
 public:
  Image();
  ~Image() override;

  /// The picture shown; shared with whoever else holds it. Null draws the colour alone.
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);

  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  /// One of the fill_origin constants of the fill method.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  /// Radial fills only: clockwise as seen on screen (the default) or not.
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  /// How much a filled image shows, 0 to 1 (clamped).
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  /// Draws the picture at its own aspect ratio, centred in the rectangle.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve);

  /// Sizes the element to the sprite's own pixel size (nothing without a sprite).
  void SetNativeSize();

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
