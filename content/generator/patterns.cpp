// The patterns painted over a nail's base, one per look.
#include "content/generator/nail_painter.h"
#include "content/generator/noise.h"
#include "content/generator/rng.h"

namespace contentgen {

using namespace sdf;

namespace {

/// Distance to the nearest of parallel bands of `period` along s, each `half` wide on each side.
float Bands(float s, float period, float half) {
  // Measures from the middle of the current period, so bands are centred at half periods: with
  // period 0.24 and half 0.05, s = 0.30 gives m = -0.06 and a distance of 0.01, just outside.
  // Using floor keeps the spacing even for negative s.
  const float m = s - period * std::floor(s / period) - 0.5f * period;
  return std::abs(m) - half;
}

}  // namespace

// Paints the look's pattern onto the canvas as it stands, later fills over earlier ones. Shapes
// are signed distances in nail units, negative inside. Several lambdas capture locals by
// reference, so the shapes must not outlive this call.
void NailPainter::PaintPattern(Canvas& c) const {
  const Palette& k = look_.pal;
  const float px = c.PixelSize();
  // Moves repeating patterns by 0.07 per finger, so that their bands do not line up from nail to
  // nail.
  const float phase = 0.07f * static_cast<float>(finger_);
  // Each random use in this method gives Seed its own number (4 to 7); changing one redraws that
  // pattern.
  const Noise noise(static_cast<uint32_t>(Seed(4)));
  auto band = [&](Sdf shape, Color col) { c.FillShape(std::move(shape), col); };

  switch (look_.pattern) {
    case PatternKind::FrenchTip: {
      // A smile line, deeper in the middle, with a fine accent line under it.
      auto tip = [](Vec2 p) {
        // x runs from -1 to 1 across the nail, so the tip is 0.34 deep in the middle and 0.34 -
        // 0.16 = 0.18 at the sides.
        const float x = 2.0f * p.x - 1.0f;
        return (kNailLength - 0.34f + 0.16f * x * x) - p.y;
      };
      band(tip, k.pattern);
      band([&](Vec2 p) { return std::abs(tip(p) - 0.045f) - 0.008f; }, WithAlpha(k.second, 0.9f));
      break;
    }
    case PatternKind::HalfMoon:
      band([](Vec2 p) { return Ellipse(p, {0.5f, -0.02f}, {0.38f, 0.3f}); }, k.pattern);
      band([](Vec2 p) { return Ring(p, {0.5f, -0.02f}, 0.43f, 0.012f); }, WithAlpha(k.pattern, 0.85f));
      break;
    case PatternKind::Stripes:
      band([](Vec2 p) { return std::abs(p.x - 0.5f) - 0.07f; }, k.pattern);
      band([](Vec2 p) { return std::abs(std::abs(p.x - 0.5f) - 0.2f) - 0.025f; }, k.pattern);
      band([](Vec2 p) { return std::abs(std::abs(p.x - 0.5f) - 0.33f) - 0.012f; }, WithAlpha(k.second, 0.9f));
      break;
    case PatternKind::Bands:
      band([&](Vec2 p) { return Bands(p.y + phase, 0.24f, 0.05f); }, WithAlpha(k.pattern, 0.92f));
      // The extra 0.12 is half the period, which puts the thin lines midway between the broad
      // bands.
      band([&](Vec2 p) { return Bands(p.y + phase + 0.12f, 0.24f, 0.01f); }, WithAlpha(k.second, 0.8f));
      break;
    case PatternKind::DiagStripes:
      // The factor 0.7071 (1 / sqrt 2) makes the diagonal sum a true distance, so period and width
      // keep their stated sizes.
      band([&](Vec2 p) { return Bands((p.x + p.y) * 0.7071f + phase, 0.17f, 0.035f); },
           WithAlpha(k.pattern, 0.95f));
      break;
    case PatternKind::Dots: {
      const float cell = 0.2f;
      band(
          [&](Vec2 p) {
            // Odd rows move by half a cell. With phase 0.07, the point (0.35, 0.2) is in row 1,
            // and its dot is centred at (0.4, 0.23). Testing one dot is enough because the radius
            // 0.045 stays within the half cell of 0.1.
            const float row = std::floor((p.y + phase) / cell);
            const float shift = std::fmod(std::abs(row), 2.0f) * 0.5f * cell;
            const float cx = cell * (std::floor((p.x + shift) / cell) + 0.5f) - shift;
            const float cy = cell * (row + 0.5f) - phase;
            return Circle(p, {cx, cy}, 0.045f);
          },
          WithAlpha(k.pattern, 0.95f));
      break;
    }
    case PatternKind::Chevron:
      band(
          [&](Vec2 p) {
            // A triangle wave, 0.25 high at x = 0, 0 at x = 0.25 and 0.25 again at x = 0.5. The 8
            // keeps fmod's argument positive slightly left of the nail.
            const float zig = std::abs(std::fmod(p.x * 4.0f + 8.0f, 2.0f) - 1.0f) * 0.25f;
            return Bands(p.y - zig + phase, 0.28f, 0.04f) * 0.85f;
          },
          WithAlpha(k.pattern, 0.95f));
      break;
    case PatternKind::Checker: {
      const float cell = 0.2f;
      band(
          [&](Vec2 p) {
            const float u = p.x / cell + 0.5f, v = (p.y + phase) / cell;
            // du and dv are the distances to the nearest cell sides. With phase 0.07, the point
            // (0.44, 0.1) gives du = 0.06 and dv = 0.03; its cell indices 2 and 0 have an even
            // sum, so the result is -0.03, inside a filled square.
            const float du = cell * (0.5f - std::abs(u - std::floor(u) - 0.5f));
            const float dv = cell * (0.5f - std::abs(v - std::floor(v) - 0.5f));
            const bool on = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
            return on ? -std::min(du, dv) : std::min(du, dv);
          },
          WithAlpha(k.pattern, 0.85f));
      break;
    }
    case PatternKind::Plaid:
      band([&](Vec2 p) { return Bands(p.x + 0.1f, 0.36f, 0.07f); }, WithAlpha(k.pattern, 0.45f));
      band([&](Vec2 p) { return Bands(p.y + phase, 0.36f, 0.07f); }, WithAlpha(k.pattern, 0.45f));
      band([&](Vec2 p) { return Bands(p.x + 0.28f, 0.36f, 0.008f); }, WithAlpha(k.second, 0.8f));
      band([&](Vec2 p) { return Bands(p.y + phase + 0.18f, 0.36f, 0.008f); }, WithAlpha(k.second, 0.8f));
      break;
    case PatternKind::Waves:
      band(
          [&](Vec2 p) {
            const float w = 0.045f * std::sin(p.x * 2 * kPi * 1.6f + phase * 8);
            // The slope of the wave at this x. Dividing by sqrt(1 + slope²) turns the vertical
            // distance into roughly the perpendicular one, so lines do not thin out where they are
            // steep.
            const float slope = 0.045f * 2 * kPi * 1.6f * std::cos(p.x * 2 * kPi * 1.6f + phase * 8);
            return Bands(p.y - w, 0.26f, 0.022f) / std::sqrt(1 + slope * slope);
          },
          WithAlpha(k.pattern, 0.9f));
      break;
    case PatternKind::Glitter:
      PaintGlitter(c, false);
      break;
    case PatternKind::GlitterFade:
      PaintGlitter(c, true);
      break;
    case PatternKind::Zebra:
      c.Paint([&](Vec2 p) {
        const float t = std::sin((p.y * 5.5f + p.x * 1.3f + noise.Fractal(p * 2.2f, 3) * 2.8f) * kPi);
        // The sine changes by about 17 per unit where it crosses 0.35, before noise, so nine pixel
        // sizes in t soften the edge by only about half a pixel each way.
        const float e = px * 9.0f;
        return WithAlpha(k.pattern, Smoothstep(0.35f - e, 0.35f + e, t));
      });
      break;
    case PatternKind::Leopard: {
      Rng rng(Seed(5));
      for (float y = 0.08f; y < kNailLength; y += 0.2f) {
        for (float x = 0.06f + std::fmod(y * 2.7f, 0.2f) * 0.5f; x < 1.0f; x += 0.22f) {
          // Braces fix the order of the two draws, x before y. Adding or removing a draw in this
          // loop changes all the spots after it.
          const Vec2 at{x + rng.Range(-0.04f, 0.04f), y + rng.Range(-0.04f, 0.04f)};
          const float r = rng.Range(0.045f, 0.06f);
          const float gap = rng.Range(0.0f, 2 * kPi);
          c.FillShape(
              [=](Vec2 p) {
                return Ellipse(p, at, Vec2{r * 0.8f, r * 0.65f});
              },
              WithAlpha(k.second, 0.85f), Bounds::Around(at, 0.1f));
          c.FillShape(
              [=](Vec2 p) {
                const Vec2 d = p - at;
                const float a = std::atan2(d.y, d.x);
                const float cut = std::cos(a - gap);
                // Cuts the ring open where cut exceeds 0.75, about 41 degrees to either side of
                // gap. The ring reaches at most 0.06 + 0.02 = 0.08 from the centre, inside the 0.1
                // bounds.
                return std::max(Ring(p, at, r, 0.014f + 0.006f * cut), cut - 0.75f);
              },
              k.pattern, Bounds::Around(at, 0.1f));
        }
      }
      break;
    }
    case PatternKind::Confetti: {
      Rng rng(Seed(6));
      const Color cols[4] = {k.pattern, k.motif, k.second, k.base2};
      for (int i = 0; i < 46; ++i) {
        const Vec2 at{rng.Value(), rng.Value() * kNailLength};
        // Half a turn covers every position of a rectangle. The angle is drawn for round pieces
        // too, so each piece uses three draws.
        const float angle = rng.Range(0.0f, 180.0f);
        const Color col = cols[i % 4];
        if (i % 3 == 0) {
          c.FillShape([=](Vec2 p) { return Circle(p, at, 0.022f); }, col, Bounds::Around(at, 0.04f));
        } else {
          c.FillShape(
              [=](Vec2 p) {
                return Box(Rotate(p, at, angle), at, {0.035f, 0.012f}, 0.006f);
              },
              col, Bounds::Around(at, 0.05f));
        }
      }
      break;
    }
    case PatternKind::Hearts:
      PaintScatter(c, MotifKind::Heart, 0.1f, 0.22f, k.pattern, k.second);
      break;
    case PatternKind::Stars:
      PaintScatter(c, MotifKind::Star, 0.1f, 0.24f, k.pattern, k.second);
      break;
    case PatternKind::Paws:
      PaintScatter(c, MotifKind::Paw, 0.13f, 0.26f, k.pattern, k.second);
      break;
    case PatternKind::Flowers:
      PaintScatter(c, MotifKind::Flower, 0.14f, 0.26f, k.pattern, k.second);
      break;
    case PatternKind::Web: {
      // A web spun from the upper corner: spokes and concentric threads.
      const Vec2 corner = finger_ % 2 ? Vec2{1.0f, kNailLength} : Vec2{0.0f, kNailLength};
      band(
          [=](Vec2 p) {
            const Vec2 d = p - corner;
            const float r = glm::length(d);
            float a = std::atan2(d.y, d.x);
            const float spoke = kPi / 10.0f;
            // The signed angle to the nearest spoke, at most 9 degrees; times r it approximates
            // the distance to that spoke.
            const float m = a - spoke * std::round(a / spoke);
            const float spokes = std::abs(m) * r - 0.006f;
            // Midway between spokes the sine adds 0.05 * 0.707 = 0.035 to r, so each thread bends
            // towards the corner there.
            const float rings = Bands(r + 0.05f * std::abs(std::sin(m * 5.0f)), 0.16f, 0.005f);
            return std::min(spokes, rings);
          },
          WithAlpha(k.pattern, 0.9f));
      break;
    }
    case PatternKind::SnowDots: {
      Rng rng(Seed(7));
      for (int i = 0; i < 60; ++i) {
        const Vec2 at{rng.Value(), rng.Value() * kNailLength};
        const float r = rng.Range(0.01f, 0.03f);
        c.FillShape([=](Vec2 p) { return Circle(p, at, r); }, WithAlpha(k.pattern, rng.Range(0.6f, 1.0f)),
                    Bounds::Around(at, r * 2));
      }
      break;
    }
    case PatternKind::Rainbow: {
      const Color arcs[5] = {Hex("#FF9AA2"), Hex("#FFC79A"), Hex("#FFF09A"), Hex("#B5EAD7"), Hex("#A0C4FF")};
      for (int i = 0; i < 5; ++i) {
        // Radii fall from 0.62 to 0.32; the outer two exceed 0.5 and run off the nail's sides. The
        // colours are fixed, whatever the palette.
        const float r = 0.62f - 0.075f * i;
        band([=](Vec2 p) { return Ring(p, {0.5f, 0.0f}, r, 0.03f); }, arcs[i]);
      }
      break;
    }
    case PatternKind::Scallop:
      // Lace: scallops hanging from the tip band, a bead under each.
      for (int i = 0; i < 5; ++i) {
        const Vec2 at{0.1f + 0.2f * i, kNailLength - 0.3f};
        // Keeps the ring's half nearer the cuticle. Centres 0.2 apart with radius 0.1 make
        // neighbours meet and fill the width from 0 to 1.
        band([=](Vec2 p) { return Intersect(Ring(p, at, 0.1f, 0.012f), p.y - at.y); },
             WithAlpha(k.pattern, 0.95f));
        band([=](Vec2 p) { return Circle(p, at + Vec2{0, -0.15f}, 0.02f); }, WithAlpha(k.motif, 0.95f));
      }
      band([](Vec2 p) { return (kNailLength - 0.3f) - p.y; }, WithAlpha(k.pattern, 0.55f));
      break;
    case PatternKind::Calico:
      c.Paint([&](Vec2 p) {
        // The offset samples the second field elsewhere, so the two kinds of patch do not
        // coincide.
        const float a = noise.Fractal(p * 3.2f, 3), b = noise.Fractal(p * 3.0f + Vec2{11, 5}, 3);
        const float e = px * 6.0f;
        const float orange = Smoothstep(0.58f - e, 0.58f + e, a);
        const float black = Smoothstep(0.64f - e, 0.64f + e, b) * (1.0f - orange);
        // Orange takes precedence, as black was scaled by what orange leaves. The small floor
        // avoids 0 / 0 where neither patch is present.
        Color col = Mix(k.pattern, Hex("#2B2230"), black / std::max(orange + black, 1e-4f));
        return WithAlpha(col, std::max(orange, black));
      });
      break;
    case PatternKind::Tiger:
      c.Paint([&](Vec2 p) {
        const float edge = std::min(p.x, 1.0f - p.x);
        const float t = std::sin((p.y * 4.5f + noise.Fractal(p * 3.0f, 2) * 1.4f) * kPi);
        // Stripes grow in from both sides. Paint needs t above 0.1, where reach is below 0.255, so
        // the middle of the nail stays bare.
        const float reach = 0.42f - 0.3f * (t * 0.5f + 0.5f);
        const float e = px * 2.0f;
        return WithAlpha(k.pattern,
                         Smoothstep(edge - e, edge + e, reach) * Smoothstep(0.1f, 0.4f, t) * 0.95f);
      });
      break;
    case PatternKind::CandyCorn:
      // Covers y from 0.48 to about 0.93; the next fill takes the rest up to the free edge, and
      // the cuticle end keeps what was there.
      band([](Vec2 p) { return std::max(kNailLength * 0.36f - p.y, p.y - kNailLength * 0.7f); }, k.pattern);
      band([](Vec2 p) { return kNailLength * 0.7f - p.y; }, k.second);
      break;
  }
}

}  // namespace contentgen
