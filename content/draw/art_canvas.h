#pragma once
// A picture drawn on the CPU in pixels: the plates, pills, rings and word art of the interface.
// Shapes are signed distances in pixels (content/draw/sdf.h), so edges come out anti-aliased from
// one sample per pixel. Colours are straight RGBA, drawn "over".
#include <cstdint>
#include <vector>

#include "content/draw/sdf.h"
#include "engine/math/rect.h"

namespace content::draw {

using engine::Color;
using engine::Rect;

class ArtCanvas {
 public:
  /// A transparent width x height picture (each clamped to 1..4096).
  ArtCanvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// Paints the inside of `distance` (a function of the pixel centre, negative inside) within
  /// `bounds` with the colour `shade` gives at each pixel.
  template <class Distance, class Shade>
  void FillWith(Rect bounds, Distance distance, Shade shade) {
    int x0, y0, x1, y1;
    Clip(bounds, &x0, &y0, &x1, &y1);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Vec2 p{x + 0.5f, y + 0.5f};
        const float d = distance(p);
        if (d >= 0.5f) continue;
        Blend(x, y, shade(p), d <= -0.5f ? 1.0f : 0.5f - d);
      }
    }
  }
  template <class Distance>
  void Fill(Rect bounds, Distance distance, Color colour) {
    FillWith(bounds, distance, [colour](Vec2) { return colour; });
  }
  /// A rounded box, centre and half size in pixels, with a vertical gradient from `bottom` at
  /// height `y0` to `top` at `y1`. Works along rows and only measures distances at the edges,
  /// so that dialog-sized plates draw quickly.
  void FillBox(Vec2 centre, Vec2 half, float radius, Color bottom, Color top, float y0, float y1);
  void FillBox(Vec2 centre, Vec2 half, float radius, Color colour) {
    FillBox(centre, half, radius, colour, colour, 0, 1);
  }
  /// The common shapes, each measured only around itself.
  void FillCircle(Vec2 centre, float radius, Color colour);
  void FillRing(Vec2 centre, float radius, float halfWidth, Color colour);
  void FillSegment(Vec2 a, Vec2 b, float halfWidth, Color colour);
  void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color colour);
  /// The whole canvas.
  Rect Bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

  /// The pixels [x0, x1) x [y0, y1) that `r` touches, within the canvas.
  void Clip(Rect r, int* x0, int* y0, int* x1, int* y1) const;
  /// Draws `c` over pixel (x, y), its alpha scaled by `coverage`.
  void Blend(int x, int y, Color c, float coverage);

  /// Straight RGBA8 bytes, bottom row first, as a texture stores them.
  std::vector<uint8_t> ToBytes() const;

 private:
  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace content::draw
