/*
 * Paints one nail's artwork as separate nail-space canvases: a base coat, a pattern, a top
 * decoration and a sticker. Colours and styles come from the look, and randomness from seeds
 * derived from the level and finger, so painting the same nail again gives the same picture. The
 * scatter and glitter helpers draw over a canvas they are given. The methods change no members, so
 * the layers can be made in any order.
 */
#include "content/generator/nail_painter.h"

#include "content/generator/noise.h"
#include "content/generator/rng.h"

namespace contentgen {

using namespace sdf;

NailPainter::NailPainter(const Look& look, int level, int finger)
    : look_(look), level_(level), finger_(finger) {}

// Gives each use of randomness its own stream: 1 for the base's noise, 2 for the scatter, 3 for
// the glitter. Level 2, finger 3 and purpose 1 mix in 2000006 + 23757 + 104729 = 2128492. Changing
// a factor or a purpose number changes the pictures.
uint64_t NailPainter::Seed(uint64_t purpose) const {
  return Rng::Hash("nail") ^
         (static_cast<uint64_t>(level_) * 1000003ull + finger_ * 7919ull + purpose * 104729ull);
}

Canvas NailPainter::Base() const {
  Canvas c = NailCanvas();
  const Palette& k = look_.pal;
  const Noise noise(static_cast<uint32_t>(Seed(1)));
  const float px = c.PixelSize();
  c.Paint([&](Vec2 p) -> Color {
    const float t = p.y / kNailLength;
    switch (look_.base) {
      case BaseStyle::Solid:
        // A faint gloss towards the free edge keeps a flat colour from looking printed.
        return Mix(Shade(k.base, -0.03f), Shade(k.base, 0.05f), Smoothstep(0.1f, 0.95f, t));
      case BaseStyle::Gradient:
        return Mix(k.base, k.base2, Smoothstep(0.12f, 0.92f, t));
      case BaseStyle::Ombre: {
        // The noise shifts the blend point unevenly, as a sponge would: a value of 0.9 moves it by
        // 0.4 * 0.22 = 0.088 of the length.
        const float sponge = (noise.Fractal(p * 9.0f, 3) - 0.5f) * 0.22f;
        return Mix(k.base, k.base2, Smoothstep(0.25f, 0.85f, t + sponge));
      }
      case BaseStyle::Radial: {
        // Shrinking y before measuring stretches the glow along the nail.
        const float r = glm::length((p - kNailCentre) * Vec2{1.0f, 0.8f});
        return Mix(k.base2, k.base, Smoothstep(0.05f, 0.7f, r));
      }
      case BaseStyle::Marble: {
        const float warp = noise.Fractal(p * 2.5f, 4) * 6.0f;
        // Veins lie where the sine crosses zero, and the warp bends those otherwise straight
        // lines. v under 0.12 fades from full vein to none.
        const float v = std::abs(std::sin((p.x * 2.2f + p.y * 1.4f + warp) * kPi));
        const float vein = 1.0f - Smoothstep(0.0f, 0.12f, v);
        const float cloud = noise.Fractal(p * 4.0f + Vec2{7, 3}, 3);
        Color base = Mix(k.base, Mix(k.base, k.base2, 0.35f), cloud);
        return Mix(base, k.base2, vein * 0.85f);
      }
      case BaseStyle::Shimmer: {
        const float grain = noise.Value(p * 180.0f);
        const float sheen = Smoothstep(0.0f, 1.0f, t);
        Color base = Mix(k.base2, k.base, 0.5f + 0.5f * sheen);
        return Shade(base, (grain - 0.5f) * 0.28f);
      }
      case BaseStyle::Split: {
        // (0.8, 0.6) has length 1, so d is a true distance to the slanting line through the nail's
        // middle, and its edge can be softened by the pixel size.
        const float d = (p.x - 0.5f) * 0.8f + (p.y - kNailLength * 0.5f) * 0.6f;
        return Mix(k.base, k.base2, Coverage(-d, px));
      }
    }
    return k.base;
  });
  return c;
}

Canvas NailPainter::Pattern() const {
  Canvas c = NailCanvas();
  PaintPattern(c);
  return c;
}

Canvas NailPainter::Top() const {
  Canvas c = NailCanvas();
  const Palette& k = look_.pal;
  if (look_.IsAccent(finger_)) {
    const float size = finger_ == 5 ? 0.98f : 0.88f;
    Motif(look_.motif, kNailCentre, size, {k.motif, k.second}).Draw(c);
  } else {
    // A small echo of the motif by the cuticle, with two studs beside it.
    const Vec2 at{0.5f, 0.3f};
    Motif(look_.motif, at, 0.24f, {k.motif, k.second}).Draw(c);
    for (int side = -1; side <= 1; side += 2) {
      const Vec2 stud = at + Vec2{0.2f * side, -0.03f};
      c.FillShape([=](Vec2 p) { return Circle(p, stud, 0.032f); }, k.second, Bounds::Around(stud, 0.05f));
      c.FillShape(
          [=](Vec2 p) {
            return Circle(p, stud + Vec2{-0.01f, 0.01f}, 0.011f);
          },
          Hex("#FFFFFFC0"), Bounds::Around(stud, 0.05f));
    }
  }
  return c;
}

Canvas NailPainter::Decal() const {
  Canvas c = NailCanvas();
  const Palette& k = look_.pal;
  const Motif motif(look_.decal, kNailCentre, 0.62f, {k.motif, k.second});
  const Bounds b = Bounds::Around(kNailCentre, 0.5f);
  const float border = 0.035f;
  const float px = c.PixelSize();
  // Silhouette is exact just below reach. The shadow fades out 3 pixels beyond the border and the
  // limit lies 8 beyond it, so stopping early there cannot show.
  const float reach = border + px * 8;
  // A sticker: a soft shadow, a die-cut border, then the picture.
  c.Paint(
      [&](Vec2 p) {
        const float d = motif.Silhouette(p + Vec2{-0.012f, 0.02f}, reach) - border;
        return Color{0.1f, 0.05f, 0.1f, 0.3f * std::clamp(0.5f - d / (px * 6), 0.0f, 1.0f)};
      },
      b);
  // A white die-cut edge, tinted when the motif itself is white so that the edge still shows.
  const Color edge =
      Luma(k.motif) > 0.85f ? Mix(Shade(k.base2, -0.15f), Hex("#FFFFFF"), 0.3f) : Hex("#FFFFFF");
  c.FillShape([&](Vec2 p) { return motif.Silhouette(p, reach) - border; }, edge, b);
  motif.Draw(c);
  return c;
}

void NailPainter::PaintScatter(Canvas& c, MotifKind kind, float size, float cell, Color main,
                               Color second) const {
  Rng rng(Seed(2));
  // The extra column and row cover the far edges. With a cell of 0.25 the columns start at 0 and
  // end at 1. cell must be above zero.
  const int cols = static_cast<int>(std::ceil(1.0f / cell)) + 1;
  const int rows = static_cast<int>(std::ceil(kNailLength / cell)) + 1;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      // Odd rows move by half a cell, and the jitter of up to a fifth of a cell hides the grid.
      const float x = (i + (j % 2) * 0.5f) * cell + rng.Range(-0.2f, 0.2f) * cell;
      const float y = (j + 0.3f) * cell + rng.Range(-0.2f, 0.2f) * cell;
      // The size is drawn before the outline test, so a skipped motif uses up as many random
      // numbers as a painted one and later ones keep their places.
      const float s = size * rng.Range(0.8f, 1.15f);
      if (NailOutline({x, y}) > -0.04f) continue;  // keep the scatter on the nail
      Motif(kind, {x, y}, s, {main, second}).Draw(c);
    }
  }
}

void NailPainter::PaintGlitter(Canvas& c, bool fade) const {
  Rng rng(Seed(3));
  const Palette& k = look_.pal;
  const int count = fade ? 420 : 200;
  for (int i = 0; i < count; ++i) {
    const float x = rng.Value(), y = rng.Value() * kNailLength;
    // With fade, nothing much survives in the first quarter of the length, and the chance rises to
    // 1 at the far end. More specks are tried to make up for those dropped.
    const float keep = fade ? Smoothstep(0.25f, 1.0f, y / kNailLength) : 1.0f;
    const float roll = rng.Value();
    const float r = rng.Range(0.006f, 0.017f);
    const float a = rng.Range(0.55f, 1.0f);
    if (roll > keep) continue;
    const Vec2 at{x, y};
    const Color col = i % 5 == 0 ? k.second : k.pattern;
    // Every seventeenth try is a sparkle, with a wider box to hold its longer points.
    if (i % 17 == 0) {
      c.FillShape([=](Vec2 p) { return Sparkle(p, at, r * 2.6f); }, WithAlpha(col, a),
                  Bounds::Around(at, r * 3));
    } else {
      c.FillShape([=](Vec2 p) { return Circle(p, at, r); }, WithAlpha(col, a), Bounds::Around(at, r * 2));
    }
  }
}

}  // namespace contentgen
