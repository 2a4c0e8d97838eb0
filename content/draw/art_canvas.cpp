/*
 * Rasterises shapes into a row-major array of float colours. The fills cut their area to the
 * canvas, measure a signed distance at pixel centres and turn it into coverage for Blend, which
 * mixes the colour into the array. FillBox has its own loop, while the other shapes go through
 * Fill. ToBytes reads the result out at the end.
 */
#include "content/draw/art_canvas.h"

#include <algorithm>
#include <cmath>

namespace content::draw {

ArtCanvas::ArtCanvas(int width, int height)
    : width_(std::clamp(width, 1, 4096)),
      height_(std::clamp(height, 1, 4096)),
      pixels_(static_cast<size_t>(width_) * height_, Color::Clear()) {}

// Rounds outwards, so x from 2.3 to 5.1 gives columns 2 to 5 (x1 = 6). A rectangle wholly off the
// canvas gives an empty range.
void ArtCanvas::Clip(Rect r, int* x0, int* y0, int* x1, int* y1) const {
  *x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, width_);
  *y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, height_);
  *x1 = std::clamp(static_cast<int>(std::ceil(r.XMax())), 0, width_);
  *y1 = std::clamp(static_cast<int>(std::ceil(r.YMax())), 0, height_);
}

// Indexes the array unchecked, so callers must keep x and y within the canvas.
void ArtCanvas::Blend(int x, int y, Color c, float coverage) {
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  Color& d = pixels_[static_cast<size_t>(y) * width_ + x];
  if (sa >= 1) {
    d = {c.r, c.g, c.b, 1};
    return;
  }
  // Colours are weighted by alpha and divided by the total, which is above zero since sa is. Over
  // a clear pixel da is 0 and the colour stays c; white at half coverage over opaque black gives
  // mid grey with alpha 1.
  const float da = d.a * (1 - sa);
  const float a = sa + da;
  d = {(c.r * sa + d.r * da) / a, (c.g * sa + d.g * da) / a, (c.b * sa + d.b * da) / a, a};
}

void ArtCanvas::FillBox(Vec2 centre, Vec2 half, float radius, Color bottom, Color top, float y0, float y1) {
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const float straight = half.y - radius;  // rows above and below this span cut the corners
  const float span = std::max(y1 - y0, 1e-3f);
  const int rowFrom = std::max(0, static_cast<int>(std::floor(centre.y - half.y - 1)));
  const int rowTo = std::min(height_, static_cast<int>(std::ceil(centre.y + half.y + 1)));
  const int colFrom = std::max(0, static_cast<int>(std::floor(centre.x - half.x - 1)));
  const int colTo = std::min(width_, static_cast<int>(std::ceil(centre.x + half.x + 1)));
  for (int y = rowFrom; y < rowTo; ++y) {
    const float py = y + 0.5f, dy = std::abs(py - centre.y);
    if (dy > half.y + 0.5f) continue;
    // Half the shape's width along this row's centre line.
    float extent = half.x;
    // In the corner rows the circle sets the width: with half.y 20, radius 10 and dy 16, e is 6,
    // the root is 8 and extent is half.x - 2.
    if (dy > straight) {
      const float e = std::min(dy - straight, radius);
      extent = half.x - radius + std::sqrt(std::max(radius * radius - e * e, 0.0f));
    }
    const bool rowInside = dy < half.y - 1.5f;
    const Color colour = Color::Lerp(bottom, top, (py - y0) / span);
    for (int x = colFrom; x < colTo; ++x) {
      const float dx = std::abs(x + 0.5f - centre.x);
      // Pixels well inside skip the distance; the rest are measured below.
      if (rowInside && dx < extent - 1.5f) {
        Blend(x, y, colour, 1.0f);
        continue;
      }
      const float d = sdf::Box({x + 0.5f, py}, centre, half, radius);
      if (d < 0.5f) Blend(x, y, colour, d <= -0.5f ? 1.0f : 0.5f - d);
    }
  }
}

void ArtCanvas::FillCircle(Vec2 centre, float radius, Color colour) {
  const Rect around{centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
  Fill(
      around, [&](Vec2 p) { return sdf::Circle(p, centre, radius); }, colour);
}

void ArtCanvas::FillRing(Vec2 centre, float radius, float halfWidth, Color colour) {
  const float r = radius + halfWidth + 1;
  // Taking the absolute value measures from the circle's line: with radius 20 and halfWidth 3, a
  // point 18 from the centre gives 2 - 3 = -1, inside.
  Fill(
      {centre.x - r, centre.y - r, 2 * r, 2 * r},
      [&](Vec2 p) { return std::abs(sdf::Circle(p, centre, radius)) - halfWidth; }, colour);
}

void ArtCanvas::FillSegment(Vec2 a, Vec2 b, float halfWidth, Color colour) {
  const Rect around =
      Rect::MinMax(glm::min(a, b) - Vec2(halfWidth + 1), glm::max(a, b) + Vec2(halfWidth + 1));
  Fill(
      around, [&](Vec2 p) { return sdf::Segment(p, a, b, halfWidth); }, colour);
}

// The corners may run either way round, as sdf::Triangle corrects for the winding.
void ArtCanvas::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color colour) {
  const Rect around =
      Rect::MinMax(glm::min(glm::min(a, b), c) - Vec2(1), glm::max(glm::max(a, b), c) + Vec2(1));
  Fill(
      around, [&](Vec2 p) { return sdf::Triangle(p, a, b, c); }, colour);
}

std::vector<uint8_t> ArtCanvas::ToBytes() const {
  std::vector<uint8_t> bytes(pixels_.size() * 4);
  // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Color& c = pixels_[i];
    bytes[4 * i] = byte(c.r);
    bytes[4 * i + 1] = byte(c.g);
    bytes[4 * i + 2] = byte(c.b);
    bytes[4 * i + 3] = byte(c.a);
  }
  return bytes;
}

}  // namespace content::draw
