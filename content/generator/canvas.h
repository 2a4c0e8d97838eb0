#pragma once
// A picture being drawn: premultiplied RGBA floats, bottom row first (as textures store them), with
// a frame that maps pixel centres to drawing units, so that art is written once in its own units
// (the nail's width, a button's size) whatever the pixel size.
#include <filesystem>
#include <functional>
#include <vector>

#include "content/draw/sdf.h"
#include "content/generator/colors.h"

namespace contentgen {

using content::draw::kPi;
using content::draw::Sdf;
using content::draw::Vec2;
namespace sdf = content::draw::sdf;

/// An axis-aligned box in drawing units; shapes are only evaluated over the pixels it covers.
struct Bounds {
  Vec2 min{-1e9f, -1e9f};
  Vec2 max{1e9f, 1e9f};
  static Bounds Around(Vec2 c, float r) { return {c - Vec2{r, r}, c + Vec2{r, r}}; }
  static Bounds Around(Vec2 c, Vec2 r) { return {c - r, c + r}; }
};

class Canvas {
 public:
  /// A w x h canvas, transparent, whose frame maps pixel (x, y) to ((x + 0.5) / w, (y + 0.5) / h).
  Canvas(int w, int h);

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// Drawing units: the lower-left corner of the picture is `origin`, one pixel is `pixel` units.
  void SetFrame(Vec2 origin, Vec2 pixel);
  /// Frame covering the rectangle [lo, hi] exactly.
  void SetFrameRect(Vec2 lo, Vec2 hi);
  Vec2 PointAt(int x, int y) const { return origin_ + Vec2{x + 0.5f, y + 0.5f} * pixel_; }
  /// Size of one pixel in drawing units (the larger side, so edges never get sharper than a pixel).
  float PixelSize() const { return std::max(pixel_.x, pixel_.y); }

  /// Every pixel to `c` (straight alpha).
  void Fill(Color c);
  /// Paints `paint(point)` (straight colour) over every pixel inside `bounds`, scaled by `opacity`.
  void Paint(const std::function<Color(Vec2)>& paint, Bounds bounds = {}, float opacity = 1);
  /// Fills a shape with one colour, anti-aliased over one pixel.
  void FillShape(const Sdf& shape, Color c, Bounds bounds = {});
  /// Fills a shape with a colour that varies over it.
  void FillShapeWith(const Sdf& shape, const std::function<Color(Vec2)>& paint, Bounds bounds = {});
  /// Draws `top` (same size) over this one.
  void Composite(const Canvas& top, float opacity = 1);
  /// Multiplies every pixel's coverage by the shape's (keeps what lies inside the shape).
  void Mask(const Sdf& shape);

  /// Replaces every drawn pixel's straight colour by `f` of it (alpha as `f` returns it).
  void Recolor(const std::function<Color(Color)>& f);

  /// Premultiplied pixel; coordinates are clamped.
  Color At(int x, int y) const;
  /// Bilinear sample at u, v in 0..1 from the lower-left (premultiplied result).
  Color Sample(float u, float v) const;
  /// Draws `src` scaled into the pixel rectangle [x0, x0 + w) x [y0, y0 + h) (bilinear, over).
  void Blit(const Canvas& src, int x0, int y0, int w, int h);

  /// Copies `src`'s pixels as they are with its lower-left corner at pixel (x0, y0).
  void Paste(const Canvas& src, int x0, int y0);

  /// Straight RGBA8 bytes, bottom row first.
  std::vector<uint8_t> ToBytes() const;
  /// Writes a PNG through the engine's texture encoder; false (logged) on failure. Main thread only:
  /// it may write to the engine log.
  bool WritePng(const std::filesystem::path& file) const;

 private:
  void Over(size_t index, Color straight, float coverage);
  void PixelRange(Bounds b, int& x0, int& y0, int& x1, int& y1) const;

  int width_;
  int height_;
  Vec2 origin_{0, 0};
  Vec2 pixel_;
  std::vector<Color> px_;  // premultiplied
};

}  // namespace contentgen
