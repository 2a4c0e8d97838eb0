/*
 * Draws shapes, sprites and lettering on the CPU into an array of straight-alpha colours, then
 * copies that array into a texture. The sdf functions give signed pixel distances, which the fills
 * turn into edge coverage; the drawing methods limit their loops to the canvas, and Blend
 * composites each pixel over what is there. Later calls therefore cover earlier ones, and the
 * order of drawing is the order of layers. DrawWord builds its own coverage grids first, using a
 * distance transform to thicken the letters into an outline. ToSprite reads the pixels without
 * changing them, so it sees only what was drawn before it.
 */
#include "content/scenes/interface_art_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace content::art {

namespace sdf {

float Box(Vec2 p, Vec2 centre, Vec2 half, float radius) {
  // A radius above the smaller half size would turn the inner box inside out, so it is cut to a
  // capsule's radius at most.
  radius = std::min({radius, half.x, half.y});
  const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
  // The first term measures outside the inner box, the second inside it. With half {10, 5}, radius
  // 2 and p 12 to the right of the centre, q is {4, -3}, giving 4 + 0 - 2 = 2 pixels outside.
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const Vec2 pa = p - a, ba = b - a;
  // h is the position of the nearest point along a to b, held to the ends so they come out round.
  // The floor on the divisor lets a == b work as a circle instead of dividing by zero.
  const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}

// Inigo Quilez's exact triangle distance (https://iquilezles.org/articles/distfunctions2d/).
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 e0 = b - a, e1 = c - b, e2 = a - c;
  const Vec2 v0 = p - a, v1 = p - b, v2 = p - c;
  auto project = [](Vec2 v, Vec2 e) {
    return v - e * std::clamp(glm::dot(v, e) / glm::dot(e, e), 0.0f, 1.0f);
  };
  const Vec2 pq0 = project(v0, e0), pq1 = project(v1, e1), pq2 = project(v2, e2);
  // The sign of the winding, so the corners may be given clockwise or anticlockwise and the side
  // tests below are still positive inside.
  const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
  const Vec2 d0{glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)};
  const Vec2 d1{glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x)};
  const Vec2 d2{glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)};
  // The minimum is taken per component: x ends as the squared distance to the nearest edge, y as
  // the smallest side test, which is positive only when p is inside all three edges.
  const Vec2 d = glm::min(glm::min(d0, d1), d2);
  return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : -1.0f);
}

// Inigo Quilez's heart (https://iquilezles.org/articles/distfunctions2d/), one unit tall, its tip
// at the origin; scaled here to `size`.
float Heart(Vec2 p, Vec2 tip, float size) {
  Vec2 q = (p - tip) / size;
  // The heart is symmetric, so only its right half is measured.
  q.x = std::abs(q.x);
  auto dot2 = [](Vec2 v) { return glm::dot(v, v); };
  float d;
  // Above the line x + y = 1 the nearest outline is the round lobe, a circle about {0.25, 0.75}.
  // Below it, the nearest is either the notch at {0, 1} or the straight side along x = y.
  if (q.y + q.x > 1.0f) {
    d = std::sqrt(dot2(q - Vec2{0.25f, 0.75f})) - std::sqrt(2.0f) / 4.0f;
  } else {
    d = std::sqrt(
            std::min(dot2(q - Vec2{0.0f, 1.0f}), dot2(q - 0.5f * std::max(q.x + q.y, 0.0f) * Vec2{1, 1}))) *
        (q.x - q.y > 0 ? 1.0f : -1.0f);
  }
  // The distance was measured in heart heights; callers need pixels for their half-pixel edge
  // ramp.
  return d * size;
}

}  // namespace sdf

namespace {

// Stands for infinity, yet is small enough that adding a squared pixel index does not overflow a
// float. It also seeds the empty ink bounds in DrawWord.
constexpr float kFar = 1e20f;

// Felzenszwalb and Huttenlocher's squared distance transform along one line
// (https://cs.brown.edu/people/pfelzens/dt/): f holds 0 inside and kFar outside.
void DistanceLine(const float* f, int n, float* out, std::vector<int>& v, std::vector<float>& z) {
  // v lists the cells whose parabolas form the lower envelope, and z[k] to z[k + 1] is the stretch
  // where v[k] is lowest. z needs one entry more than v for the closing bound.
  v.assign(n, 0);
  z.assign(n + 1, 0);
  // Where the parabolas rooted at q and r cross. q must differ from r, which holds because r is
  // always an earlier cell.
  auto intersect = [&](int q, int r) {
    return ((f[q] + static_cast<float>(q) * q) - (f[r] + static_cast<float>(r) * r)) / (2.0f * (q - r));
  };
  int k = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1; q < n; ++q) {
    // z[0] is below any intersection (the far value is at most halved), so k never goes below 0.
    float s = intersect(q, v[k]);
    while (s <= z[k]) s = intersect(q, v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kFar;
  }
  // The second pass walks the envelope from left to right. The last bound is kFar, so k stops at
  // the last parabola. For f = {0, kFar, kFar} the result is {0, 1, 4}.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const float d = static_cast<float>(q - v[k]);
    out[q] = d * d + f[v[k]];
  }
}

/// Squared distance of every cell to the nearest cell where inside[] is set.
std::vector<float> SquaredDistance(const std::vector<uint8_t>& inside, int w, int h) {
  std::vector<float> grid(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = inside[i] ? 0.0f : kFar;
  std::vector<float> line(std::max(w, h)), result(std::max(w, h));
  std::vector<int> v;
  std::vector<float> z;
  // Columns first, then rows over the column results: squared distances add, so a set cell 3
  // across and 4 up gives 16 from the column pass and 9 + 16 = 25 from the row pass.
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) line[y] = grid[static_cast<size_t>(y) * w + x];
    DistanceLine(line.data(), h, result.data(), v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = result[y];
  }
  for (int y = 0; y < h; ++y) {
    // The result goes to a separate buffer because DistanceLine still reads earlier cells of its
    // input while writing. If no cell is set, the values stay near kFar.
    DistanceLine(&grid[static_cast<size_t>(y) * w], w, result.data(), v, z);
    std::copy_n(result.data(), w, &grid[static_cast<size_t>(y) * w]);
  }
  return grid;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

/// Bilinear sample of an RGBA8 texture at texture coordinates, clamped at the edges; read from
/// its bytes directly (the texture's own sampler is far slower in debug builds).
Color Sample(const engine::Texture2D& t, float u, float v) {
  const std::span<const uint8_t> data = t.Data();
  const int w = t.Width(), h = t.Height();
  // Texel centres lie at half steps, hence the - 0.5. With w = 4 and u = 0.5, fx is 1.5, an equal
  // mix of texels 1 and 2.
  const float fx = std::clamp(u * w - 0.5f, 0.0f, w - 1.0f), fy = std::clamp(v * h - 0.5f, 0.0f, h - 1.0f);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
  const float ax = fx - x0, ay = fy - y0;
  float out[4];
  for (int k = 0; k < 4; ++k) {
    const float a = data[(static_cast<size_t>(y0) * w + x0) * 4 + k],
                b = data[(static_cast<size_t>(y0) * w + x1) * 4 + k];
    const float c = data[(static_cast<size_t>(y1) * w + x0) * 4 + k],
                d = data[(static_cast<size_t>(y1) * w + x1) * 4 + k];
    out[k] = ((a + (b - a) * ax) * (1 - ay) + (c + (d - c) * ax) * ay) / 255.0f;
  }
  return {out[0], out[1], out[2], out[3]};
}

}  // namespace

// The pixel array is sized from the clamped members, so width_ and height_ must stay declared
// before pixels_.
ArtCanvas::ArtCanvas(int width, int height)
    : width_(std::clamp(width, 1, 4096)),
      height_(std::clamp(height, 1, 4096)),
      pixels_(static_cast<size_t>(width_) * height_, Color::Clear()) {}

// Rounds outwards to half-open pixel ranges: 2.3 to 5.1 becomes columns 2 up to but not including
// 6. A rectangle wholly off the canvas gives an empty range.
void ArtCanvas::Clip(Rect r, int* x0, int* y0, int* x1, int* y1) const {
  *x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, width_);
  *y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, height_);
  *x1 = std::clamp(static_cast<int>(std::ceil(r.XMax())), 0, width_);
  *y1 = std::clamp(static_cast<int>(std::ceil(r.YMax())), 0, height_);
}

// Composites one straight-alpha colour "over" the pixel. x and y must already lie on the canvas,
// as there is no bounds test here; callers limit their loops first.
void ArtCanvas::Blend(int x, int y, Color c, float coverage) {
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  Color& d = pixels_[static_cast<size_t>(y) * width_ + x];
  if (sa >= 1) {
    d = {c.r, c.g, c.b, 1};
    return;
  }
  const float da = d.a * (1 - sa);
  const float a = sa + da;
  // Dividing by the combined alpha keeps the colour straight: red at half coverage over a clear
  // pixel stays full red with alpha 0.5, not dark red. a is above zero because sa is.
  d = {(c.r * sa + d.r * da) / a, (c.g * sa + d.g * da) / a, (c.b * sa + d.b * da) / a, a};
}

void ArtCanvas::FillBox(Vec2 centre, Vec2 half, float radius, Color bottom, Color top, float y0, float y1) {
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const float straight = half.y - radius;  // rows above and below this span cut the corners
  // Keeps the gradient's division finite when y0 and y1 coincide.
  const float span = std::max(y1 - y0, 1e-3f);
  // One extra pixel on each side leaves room for the soft edge, and the limits to the canvas are
  // what Blend relies on.
  const int rowFrom = std::max(0, static_cast<int>(std::floor(centre.y - half.y - 1)));
  const int rowTo = std::min(height_, static_cast<int>(std::ceil(centre.y + half.y + 1)));
  const int colFrom = std::max(0, static_cast<int>(std::floor(centre.x - half.x - 1)));
  const int colTo = std::min(width_, static_cast<int>(std::ceil(centre.x + half.x + 1)));
  for (int y = rowFrom; y < rowTo; ++y) {
    const float py = y + 0.5f, dy = std::abs(py - centre.y);
    if (dy > half.y + 0.5f) continue;
    // Half the shape's width along this row's centre line.
    float extent = half.x;
    if (dy > straight) {
      const float e = std::min(dy - straight, radius);
      // Pythagoras on the corner circle: with half.x 50, radius 10 and a row 6 past the straight
      // part, the half width is 50 - 10 + 8 = 48.
      extent = half.x - radius + std::sqrt(std::max(radius * radius - e * e, 0.0f));
    }
    const bool rowInside = dy < half.y - 1.5f;
    const Color colour = Color::Lerp(bottom, top, (py - y0) / span);
    for (int x = colFrom; x < colTo; ++x) {
      const float dx = std::abs(x + 0.5f - centre.x);
      // Pixels more than 1.5 inside both the row's end and the top or bottom skip the distance
      // function; this is most of a large plate.
      if (rowInside && dx < extent - 1.5f) {
        Blend(x, y, colour, 1.0f);
        continue;
      }
      const float d = sdf::Box({x + 0.5f, py}, centre, half, radius);
      // Coverage falls linearly across one pixel: 1 at d = -0.5, 0.5 on the outline, 0 at d = 0.5.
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
  // A ring is the band within halfWidth of the circle. With radius 20 and halfWidth 3, a point 22
  // from the centre gives |2| - 3 = -1, inside.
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

void ArtCanvas::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color colour) {
  const Rect around =
      Rect::MinMax(glm::min(glm::min(a, b), c) - Vec2(1), glm::max(glm::max(a, b), c) + Vec2(1));
  Fill(
      around, [&](Vec2 p) { return sdf::Triangle(p, a, b, c); }, colour);
}

void ArtCanvas::DrawSprite(const engine::Sprite& sprite, Rect dest, Color tint) {
  const engine::Texture2D* texture = sprite.Texture().get();
  if (!texture || dest.width <= 0 || dest.height <= 0) return;
  const Rect uv = sprite.UvRect();
  // A few samples per pixel when shrinking, so small copies of big icons do not sparkle.
  const int samples = std::clamp(static_cast<int>(std::ceil(sprite.Size().x / dest.width)), 1, 4);
  int x0, y0, x1, y1;
  Clip(dest, &x0, &y0, &x1, &y1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Samples are summed with colour multiplied by alpha, so the hidden colour of transparent
      // texels does not tint the edges.
      Color sum = Color::Clear();
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const float u = (x + (sx + 0.5f) / samples - dest.x) / dest.width;
          const float v = (y + (sy + 0.5f) / samples - dest.y) / dest.height;
          // A sample outside dest adds nothing but still counts in the divisor below, which
          // softens edges that fall between pixels when several samples are taken.
          if (u < 0 || u > 1 || v < 0 || v > 1) continue;
          Color c = Sample(*texture, uv.x + u * uv.width, uv.y + v * uv.height);
          sum = sum + Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        }
      }
      if (sum.a <= 0) continue;
      const float n = static_cast<float>(samples * samples);
      // Colour is divided by the summed alpha, alpha by the sample count: one opaque red sample
      // among four clear ones' places gives pure red at alpha 0.25.
      Blend(x, y, Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n} * tint, 1.0f);
    }
  }
}

bool ArtCanvas::DrawWord(std::string_view text, const WordLook& look, Rect box) {
  // The default face's bold: the same letters as the interface's labels.
  std::shared_ptr<engine::Font> font = engine::Font::Default();
  if (!font || text.empty() || box.width <= 0 || box.height <= 0) return false;
  engine::TextSettings settings;
  settings.font = font.get();
  settings.style = engine::FontStyle::Bold;
  settings.alignment = engine::TextAnchor::MiddleCenter;
  settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
  settings.rect = {0, 0, box.width, box.height};
  settings.fontSize = std::max(look.fontSize, 4);
  engine::TextLayout layout;
  engine::LayoutText(text, settings, layout);
  // The outline needs space on both sides, the shadow on one.
  const float room = box.width - 2 * look.outline - std::abs(look.shadow.x);
  if (layout.size.x > room && room > 0) {
    // Scales the size by the overflow, then lays the text out again: size 96 at 600 wide in a room
    // of 400 becomes 64. The floor of 4 means a very long word can still exceed its box.
    settings.fontSize = std::max(4, static_cast<int>(settings.fontSize * room / layout.size.x));
    engine::LayoutText(text, settings, layout);
  }
  if (layout.glyphs.empty()) return false;

  Vec2 inkMin{kFar, kFar}, inkMax{-kFar, -kFar};
  for (const engine::LaidGlyph& g : layout.glyphs) {
    inkMin = glm::min(inkMin, g.quad.Min());
    inkMax = glm::max(inkMax, g.quad.Max());
  }
  // Centre the ink with its shadow, not the line box: capitals would otherwise sit low.
  const Vec2 shift = box.Size() * 0.5f - (inkMin + inkMax) * 0.5f - look.shadow * 0.5f;

  // Work on the ink grown by the outline and the shadow, as a coverage grid.
  const float grow = look.outline + std::max(std::abs(look.shadow.x), std::abs(look.shadow.y)) + 2;
  // Moves the ink bounds from layout coordinates to canvas pixels; the grids below cover only this
  // part of the canvas, with cell (0, 0) at pixel (x0, y0).
  const Vec2 inkLo = inkMin + shift + box.Min() - Vec2(grow), inkHi = inkMax + shift + box.Min() + Vec2(grow);
  int x0, y0, x1, y1;
  Clip(Rect::MinMax(inkLo, inkHi), &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return false;
  std::vector<float> ink(static_cast<size_t>(w) * h, 0.0f);
  for (const engine::LaidGlyph& g : layout.glyphs) {
    const engine::Texture2D* atlas = g.atlas ? g.atlas->Texture() : nullptr;
    if (!atlas) continue;
    const Rect uv = g.atlas->UvOf(*g.glyph);
    const Rect q{g.quad.x + shift.x + box.x, g.quad.y + shift.y + box.y, g.quad.width, g.quad.height};
    int gx0, gy0, gx1, gy1;
    Clip(q, &gx0, &gy0, &gx1, &gy1);
    for (int y = std::max(gy0, y0); y < std::min(gy1, y1); ++y) {
      for (int x = std::max(gx0, x0); x < std::min(gx1, x1); ++x) {
        const float u = (x + 0.5f - q.x) / q.width, v = (y + 0.5f - q.y) / q.height;
        const float a = Sample(*atlas, uv.x + u * uv.width, uv.y + v * uv.height).a;
        float& cell = ink[static_cast<size_t>(y - y0) * w + (x - x0)];
        // Neighbouring glyph quads may overlap; taking the larger coverage keeps one glyph's empty
        // margin from erasing another's ink.
        cell = std::max(cell, a);
      }
    }
  }

  // Without an outline the rim is just the ink, and the shadow is cast from it either way.
  std::vector<float> rim(ink);
  if (look.outline > 0) {
    std::vector<uint8_t> inside(ink.size());
    // The distance transform needs a yes or no per cell, so half coverage counts as letter. Taking
    // the larger of ink and rim afterwards keeps the soft pixels.
    for (size_t i = 0; i < ink.size(); ++i) inside[i] = ink[i] >= 0.5f;
    const std::vector<float> dist = SquaredDistance(inside, w, h);
    for (size_t i = 0; i < rim.size(); ++i)
      rim[i] = std::max(ink[i], std::clamp(look.outline + 0.5f - std::sqrt(dist[i]), 0.0f, 1.0f));
  }
  // The shadow lookup reaches past the grid by its offset, so cells outside read as empty.
  auto at = [&](const std::vector<float>& grid, int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : grid[static_cast<size_t>(y) * w + x];
  };
  const int sx = static_cast<int>(std::lround(look.shadow.x)),
            sy = static_cast<int>(std::lround(look.shadow.y));
  // The gradient runs over the ink's own height, not the box's, so the lowest ink gets the bottom
  // colour and the highest the top colour.
  const float inkBottom = inkMin.y + shift.y + box.y, inkHeight = std::max(inkMax.y - inkMin.y, 1.0f);
  for (int y = 0; y < h; ++y) {
    const float t = std::clamp((y + y0 + 0.5f - inkBottom) / inkHeight, 0.0f, 1.0f);
    const Color fill = Mix(look.bottom, look.top, t);
    for (int x = 0; x < w; ++x) {
      // Reading the rim at x - sx moves the shadow by +sx: with an offset of 5, cell 10 shows what
      // the rim has at cell 5.
      const float shade = look.shadowColor.a > 0 ? at(rim, x - sx, y - sy) : 0.0f;
      const float edge = rim[static_cast<size_t>(y) * w + x];
      if (shade <= 0 && edge <= 0) continue;
      // Shadow, outline, fill: each layer must go over the one before, and the outline also lies
      // under the letters so their soft edges blend into it.
      if (shade > 0) Blend(x + x0, y + y0, look.shadowColor, shade);
      if (look.outline > 0) Blend(x + x0, y + y0, look.outlineColor, edge);
      Blend(x + x0, y + y0, fill, ink[static_cast<size_t>(y) * w + x]);
    }
  }
  return true;
}

std::shared_ptr<engine::Sprite> ArtCanvas::ToSprite() const {
  auto texture = std::make_shared<engine::Texture2D>(width_, height_);
  std::span<uint8_t> bytes = texture->Data();
  // Adding 0.5 rounds to the nearest byte instead of down, so 0.5 becomes 128; the clamp stops
  // out-of-range colours from wrapping.
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Color& c = pixels_[i];
    bytes[4 * i] = byte(c.r);
    bytes[4 * i + 1] = byte(c.g);
    bytes[4 * i + 2] = byte(c.b);
    bytes[4 * i + 3] = byte(c.a);
  }
  texture->Apply();
  return std::make_shared<engine::Sprite>(std::move(texture));
}

}  // namespace content::art
