#pragma once
// A picture drawn on the CPU while the interface is built: the plates, pills, rings and word art
// the interface needs at its own proportions (a stretched square panel would squash its corners,
// and the engine's images do not slice). Shapes are signed distance functions in pixels, so edges
// come out anti-aliased from one sample per pixel. Colours are straight RGBA, drawn "over".
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vec2;

/// Distances in pixels, negative inside.
namespace sdf {
float Box(Vec2 p, Vec2 centre, Vec2 half, float radius);
float Circle(Vec2 p, Vec2 centre, float radius);
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);
/// A heart `size` pixels tall standing on its tip at `tip`.
float Heart(Vec2 p, Vec2 tip, float size);
}  // namespace sdf

/// How a word is drawn: a vertical gradient fill, a thick outline and a hard drop shadow, the way
/// casual games letter their banners.
struct WordLook {
  int fontSize = 96;  // pixels; shrunk when the word would not fit its box
  Color top = Color::White();
  Color bottom = Color::White();
  float outline = 0;  // pixels around the letters
  Color outlineColor = Color::Clear();
  Vec2 shadow{0, 0};  // offset of the shadow, pixels (y up)
  Color shadowColor = Color::Clear();
};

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

  /// Draws `sprite` stretched over `dest` (pixels), multiplied by `tint`.
  void DrawSprite(const engine::Sprite& sprite, Rect dest, Color tint = Color::White());
  /// Letters `text` centred in `box` by its ink. False (nothing drawn) without a font.
  bool DrawWord(std::string_view text, const WordLook& look, Rect box);

  /// The picture as a sprite over a new texture, bilinear, clamped at the edges.
  std::shared_ptr<engine::Sprite> ToSprite() const;

 private:
  void Clip(Rect r, int* x0, int* y0, int* x1, int* y1) const;
  void Blend(int x, int y, Color c, float coverage);

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace content::art
