/*
 * Copies sprites onto an ArtCanvas, letters words on it and turns the finished canvas into a
 * sprite. DrawWord lays the text out, shrinks it if it is too wide, gathers the glyphs into a
 * coverage grid, widens that grid through a distance transform for the outline, and blends shadow,
 * outline and fill in that order. Coordinates have y upwards, and pixels are sampled at their
 * centres. The atlas glyphs and the sprites are both read through Sample.
 */
#include "content/interface/interface_art_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace content::art {

namespace {

// Finite rather than infinity, because intersect subtracts one far value from another and infinity
// would give NaN.
constexpr float kFar = 1e20f;

// Felzenszwalb and Huttenlocher's squared distance transform along one line
// (https://cs.brown.edu/people/pfelzens/dt/): f holds 0 inside and kFar outside.
void DistanceLine(const float* f, int n, float* out, std::vector<int>& v, std::vector<float>& z) {
  // v[k] is the cell where the k-th parabola of the lower envelope stands, and it is the lowest
  // from z[k] to z[k + 1]. Both buffers come from the caller so that they are reused from line to
  // line.
  v.assign(n, 0);
  z.assign(n + 1, 0);
  auto intersect = [&](int q, int r) {
    // Where the parabolas standing at q and r cross: with both f values 0, cells 0 and 2 meet at 4
    // / 4 = 1, midway. q and r must differ; here r is always an earlier cell.
    return ((f[q] + static_cast<float>(q) * q) - (f[r] + static_cast<float>(r) * r)) / (2.0f * (q - r));
  };
  int k = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1; q < n; ++q) {
    // z[0] is below any intersection (the far value is at most halved), so k never goes below 0.
    float s = intersect(q, v[k]);
    while (s <= z[k]) s = intersect(q, v[--k]);
    // Parabolas that the new one hides completely have been dropped by now; the new one rules from
    // s onwards.
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kFar;
  }
  // The second pass reads the envelope from left to right, so k only moves forward and the whole
  // line takes linear time.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const float d = static_cast<float>(q - v[k]);
    // A cell three steps from the nearest inside cell gets 9; a line with no inside cell stays at
    // about kFar.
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
  // Squared distances add up by axis, so columns and then rows suffice: an inside cell 4 down and
  // 3 across gives 16 after the first pass and 16 + 9 = 25 after the second.
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) line[y] = grid[static_cast<size_t>(y) * w + x];
    DistanceLine(line.data(), h, result.data(), v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = result[y];
  }
  for (int y = 0; y < h; ++y) {
    // The output needs its own buffer, since DistanceLine still reads its input while writing.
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
  // The half moves from texel edges to texel centres: with 4 texels, u = 0.5 gives 1.5, an even
  // blend of texels 1 and 2.
  const float fx = std::clamp(u * w - 0.5f, 0.0f, w - 1.0f), fy = std::clamp(v * h - 0.5f, 0.0f, h - 1.0f);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  // At the last column or row the neighbour is the texel itself, so the read stays within the
  // data.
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
      Color sum = Color::Clear();
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Sample points sit in the middle of equal parts of the pixel, at 0.25 and 0.75 for two
          // samples.
          const float u = (x + (sx + 0.5f) / samples - dest.x) / dest.width;
          const float v = (y + (sy + 0.5f) / samples - dest.y) / dest.height;
          // Points outside the sprite add nothing but still count in the average below, which
          // softens edges that fall within a pixel.
          if (u < 0 || u > 1 || v < 0 || v > 1) continue;
          Color c = Sample(*texture, uv.x + u * uv.width, uv.y + v * uv.height);
          // Colours are weighted by alpha so that the hidden colour of transparent texels does not
          // bleed into the edges.
          sum = sum + Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        }
      }
      if (sum.a <= 0) continue;
      const float n = static_cast<float>(samples * samples);
      // The weighted colour is divided by the alpha sum and the alpha by the sample count: one
      // opaque sample in four keeps its full colour at alpha 0.25.
      Blend(x, y, Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n} * tint, 1.0f);
    }
  }
}

// Returns false when nothing was drawn: no font, an empty text or box, no glyphs, or ink wholly
// off the canvas.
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
  // The width left for letters after the outline on both sides and the sideways shadow.
  const float room = box.width - 2 * look.outline - std::abs(look.shadow.x);
  if (layout.size.x > room && room > 0) {
    // Scales the font by the overshoot: size 100, laid out 500 wide with room for 400, becomes 80.
    // Width alone is fitted, not height, and 4 is the smallest size.
    settings.fontSize = std::max(4, static_cast<int>(settings.fontSize * room / layout.size.x));
    engine::LayoutText(text, settings, layout);
  }
  if (layout.glyphs.empty()) return false;

  // The bounds start inside out, so the first glyph sets them.
  Vec2 inkMin{kFar, kFar}, inkMax{-kFar, -kFar};
  for (const engine::LaidGlyph& g : layout.glyphs) {
    inkMin = glm::min(inkMin, g.quad.Min());
    inkMax = glm::max(inkMax, g.quad.Max());
  }
  // Centre the ink with its shadow, not the line box: capitals would otherwise sit low.
  const Vec2 shift = box.Size() * 0.5f - (inkMin + inkMax) * 0.5f - look.shadow * 0.5f;

  // Work on the ink grown by the outline and the shadow, as a coverage grid.
  const float grow = look.outline + std::max(std::abs(look.shadow.x), std::abs(look.shadow.y)) + 2;
  // Layout positions are relative to the box, so its corner is added to reach canvas coordinates.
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
        // The maximum, not the sum, keeps coverage within 0 to 1 where glyph quads overlap.
        cell = std::max(cell, a);
      }
    }
  }

  // Starts as the plain ink, so a word without an outline still casts a shadow of its letters.
  std::vector<float> rim(ink);
  if (look.outline > 0) {
    std::vector<uint8_t> inside(ink.size());
    for (size_t i = 0; i < ink.size(); ++i) inside[i] = ink[i] >= 0.5f;
    const std::vector<float> dist = SquaredDistance(inside, w, h);
    // The half pixel softens the rim: for an outline of 4, cells 3 away get 1, cells 4 away 0.5
    // and cells 5 away 0. The ink's own coverage is the lower bound.
    for (size_t i = 0; i < rim.size(); ++i)
      rim[i] = std::max(ink[i], std::clamp(look.outline + 0.5f - std::sqrt(dist[i]), 0.0f, 1.0f));
  }
  // Reads as empty outside the grid, because the shadow lookup is shifted and can leave it.
  auto at = [&](const std::vector<float>& grid, int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : grid[static_cast<size_t>(y) * w + x];
  };
  const int sx = static_cast<int>(std::lround(look.shadow.x)),
            sy = static_cast<int>(std::lround(look.shadow.y));
  // The gradient spans the ink rather than the box, so the letters show the full range from bottom
  // to top colour. The floor of 1 avoids dividing by zero.
  const float inkBottom = inkMin.y + shift.y + box.y, inkHeight = std::max(inkMax.y - inkMin.y, 1.0f);
  for (int y = 0; y < h; ++y) {
    const float t = std::clamp((y + y0 + 0.5f - inkBottom) / inkHeight, 0.0f, 1.0f);
    const Color fill = Mix(look.bottom, look.top, t);
    for (int x = 0; x < w; ++x) {
      // Looks back by the offset: a pixel is in shadow if the rim covers the place the shadow is
      // cast from.
      const float shade = look.shadowColor.a > 0 ? at(rim, x - sx, y - sy) : 0.0f;
      const float edge = rim[static_cast<size_t>(y) * w + x];
      if (shade <= 0 && edge <= 0) continue;
      if (shade > 0) Blend(x + x0, y + y0, look.shadowColor, shade);
      if (look.outline > 0) Blend(x + x0, y + y0, look.outlineColor, edge);
      Blend(x + x0, y + y0, fill, ink[static_cast<size_t>(y) * w + x]);
    }
  }
  return true;
}

// Makes a new texture on every call; sharing is left to the caller, as Cached does.
std::shared_ptr<engine::Sprite> ArtCanvas::ToSprite() const {
  auto texture = std::make_shared<engine::Texture2D>(Width(), Height());
  const std::vector<uint8_t> bytes = ToBytes();
  std::copy(bytes.begin(), bytes.end(), texture->Data().begin());
  texture->Apply();
  return std::make_shared<engine::Sprite>(std::move(texture));
}

}  // namespace content::art
