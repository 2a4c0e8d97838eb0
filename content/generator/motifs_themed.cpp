// The seasonal motifs: Halloween and Christmas.
#include "content/generator/motifs.h"

namespace contentgen {

using namespace sdf;

namespace {

const Color kWhite = Hex("#FFFFFF");
// These constants are local to this file. The animal motifs have their own kShine with a different
// alpha, so a change here does not reach them.
const Color kShine = Hex("#FFFFFFA0");
const Color kNight = Hex("#2A1F33");
const Color kLeafGreen = Hex("#3E8E4E");
const Color kGold = Hex("#F2C14E");

}  // namespace

// Appends the parts of a Halloween or Christmas motif back to front and passes other kinds on to
// BuildAnimal. As there, lengths are fractions of s around c and the shapes capture by copy
// because they outlive the call. Silhouette takes the union of the parts, so anything that sticks
// out, even a translucent part, also pushes out a sticker's border.
void Motif::BuildThemed(MotifKind kind, Vec2 c, float s, MotifColors k) {
  switch (kind) {
    case MotifKind::Pumpkin: {
      Add(
          [=](Vec2 p) {
            // The turn is about the motif's centre and not the stem's, so it moves the stem
            // sideways as well as tilting it. The lobes added next cover its foot.
            return Box(Rotate(p, c, -12), c + Vec2{0.02f, 0.27f} * s, Vec2{0.035f, 0.08f} * s, 0.02f * s);
          },
          Hex("#5E7D2E"));
      Add(
          [=](Vec2 p) {
            // The side lobes are darker and lie under the middle one, whose edges then read as the
            // pumpkin's ribs.
            return Ellipse(p, c + Vec2{-0.17f, 0} * s, Vec2{0.2f, 0.25f} * s);
          },
          Shade(k.main, -0.12f));
      Add(
          [=](Vec2 p) {
            return Ellipse(p, c + Vec2{0.17f, 0} * s, Vec2{0.2f, 0.25f} * s);
          },
          Shade(k.main, -0.12f));
      Add([=](Vec2 p) { return Ellipse(p, c, Vec2{0.2f, 0.27f} * s); }, k.main);
      // A jack-o'-lantern face: two triangle eyes, a small nose and a grin with two teeth.
      for (int side = -1; side <= 1; side += 2) {
        Add(
            [=](Vec2 p) {
              return Triangle(p, c + Vec2{0.05f * side, 0.03f} * s, c + Vec2{0.16f * side, 0.03f} * s,
                              c + Vec2{0.105f * side, 0.14f} * s);
            },
            k.second);
      }
      Add(
          [=](Vec2 p) {
            return Triangle(p, c + Vec2{-0.03f, -0.03f} * s, c + Vec2{0.03f, -0.03f} * s,
                            c + Vec2{0, 0.01f} * s);
          },
          k.second);
      Add(
          [=](Vec2 p) {
            // The grin is worked out in units of s. Its upper edge is the parabola -0.07 + 1.2 x²,
            // and its lower edge runs 0.07 below. At the middle it spans -0.14 to -0.07; at x =
            // 0.17 the upper edge has risen to about -0.035, which curls the corners up.
            const float x = (p.x - c.x) / s, y = (p.y - c.y) / s;
            const float top = -0.07f + 1.2f * x * x;
            // The largest of the three terms is negative just where all the limits hold. y - top
            // is a vertical gap, which overstates the true distance where the curve slopes, by up
            // to about 8 percent within the grin; the factor 0.7 scales it down below that.
            float d = std::max({y - top, (top - 0.07f) - y, std::abs(x) - 0.17f}) * s * 0.7f;
            for (float tx : {-0.06f, 0.06f}) {
              // Each tooth follows the curve: at tx = 0.06 the lip is at about -0.066 and the box
              // reaches from -0.091 to -0.031, so it bites a notch down from the upper edge.
              d = Subtract(
                  d, Box(p, c + Vec2{tx, -0.075f + 1.2f * tx * tx + 0.01f} * s, Vec2{0.022f, 0.03f} * s));
            }
            return d;
          },
          k.second);
      Add(
          [=](Vec2 p) {
            return Ellipse(p, c + Vec2{-0.08f, 0.16f} * s, Vec2{0.035f, 0.06f} * s);
          },
          WithAlpha(kWhite, 0.35f));
      break;
    }
    case MotifKind::Bat: {
      // Wings rising to their tips, with a scalloped trailing edge.
      auto wings = [=](Vec2 p) {
        // Taking the absolute value of x mirrors the plane, so describing the right wing draws
        // both. q is already relative to c, and the points below must not add c again.
        Vec2 q{std::abs(p.x - c.x), p.y - c.y};
        // Three triangles make up the wing, with shared edges. Growing each by 0.01 s lets them
        // overlap, so no hairline shows along the seams.
        float d =
            Triangle(q, Vec2{0.0f, 0.1f} * s, Vec2{0.48f, 0.3f} * s, Vec2{0.4f, -0.14f} * s) - 0.01f * s;
        d = std::min(d, Triangle(q, Vec2{0.0f, 0.1f} * s, Vec2{0.4f, -0.14f} * s, Vec2{0.03f, -0.14f} * s) -
                            0.01f * s);
        d = std::min(
            d, Triangle(q, Vec2{0.0f, 0.1f} * s, Vec2{0.2f, 0.2f} * s, Vec2{0.48f, 0.3f} * s) - 0.01f * s);
        // The circles' tops reach about -0.112, -0.096 and -0.081 s, above the wing's lower edge,
        // and so cut three scallops. The cuts have to follow the unions, or a triangle added later
        // would fill them in again.
        for (float x : {0.11f, 0.24f, 0.37f})
          d = Subtract(d, Circle(q, Vec2{x, -0.2f + x * 0.12f} * s, 0.075f * s));
        return d;
      };
      Add(wings, k.main);
      Add([=](Vec2 p) { return Ellipse(p, c + Vec2{0, -0.02f} * s, Vec2{0.075f, 0.13f} * s); }, k.main);
      Add(
          [=](Vec2 p) {
            // The ears are joined to the head in one part, their bases sunk into the circle so
            // that the outline stays closed.
            float d = Circle(p, c + Vec2{0, 0.12f} * s, 0.08f * s);
            d = std::min(d, Triangle(p, c + Vec2{-0.075f, 0.14f} * s, c + Vec2{-0.02f, 0.18f} * s,
                                     c + Vec2{-0.065f, 0.27f} * s));
            d = std::min(d, Triangle(p, c + Vec2{0.075f, 0.14f} * s, c + Vec2{0.02f, 0.18f} * s,
                                     c + Vec2{0.065f, 0.27f} * s));
            return d;
          },
          k.main);
      Add(
          [=](Vec2 p) {
            return std::min(Circle(p, c + Vec2{-0.032f, 0.13f} * s, 0.017f * s),
                            Circle(p, c + Vec2{0.032f, 0.13f} * s, 0.017f * s));
          },
          k.second);
      break;
    }
    case MotifKind::Spider: {
      const Vec2 body = c + Vec2{0, -0.08f} * s;
      Add(
          [=](Vec2 p) {
            // The thread ends at the body's centre and is painted first, so the body hides its
            // lower end.
            return Segment(p, c + Vec2{0, 0.5f} * s, body, 0.008f * s);
          },
          WithAlpha(k.second, 0.9f));
      for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
          // The legs leave at -40, -13, 14 and 41 degrees. side multiplies x alone, which mirrors
          // them to the left.
          const float a = (-40.0f + 27.0f * i) * kPi / 180;
          // The knee is lifted by 0.06 s and the foot lowered by as much, so the leg bends. For
          // the top right leg the knee is near (0.13, 0.17) s and the foot near (0.18, 0.07) s
          // from the body.
          const Vec2 knee = body + Vec2{0.17f * side * std::cos(a), 0.17f * std::sin(a) + 0.06f} * s;
          const Vec2 foot = body + Vec2{0.27f * side * std::cos(a * 1.2f), 0.2f * std::sin(a) - 0.06f} * s;
          Add(
              [=](Vec2 p) {
                return std::min(Segment(p, body, knee, 0.014f * s), Segment(p, knee, foot, 0.011f * s));
              },
              k.main);
        }
      }
      Add(
          [=](Vec2 p) {
            // The circles' centres are 0.12 s apart, less than the sum of their radii, so body and
            // head join. They are added after the legs to cover where those start.
            return std::min(Circle(p, body, 0.12f * s), Circle(p, body + Vec2{0, 0.12f} * s, 0.07f * s));
          },
          k.main);
      Add(
          [=](Vec2 p) {
            return std::min(Circle(p, body + Vec2{-0.03f, 0.13f} * s, 0.018f * s),
                            Circle(p, body + Vec2{0.03f, 0.13f} * s, 0.018f * s));
          },
          Hex("#E84855"));
      break;
    }
    case MotifKind::Ghost: {
      auto ghost = [=](Vec2 p) {
        // The box is as wide as the circle and its top edge passes through the circle's centre, so
        // the dome runs straight into the sides without a step.
        float d = std::min(Circle(p, c + Vec2{0, 0.08f} * s, 0.24f * s),
                           Box(p, c + Vec2{0, -0.1f} * s, Vec2{0.24f, 0.18f} * s));
        for (int i = 0; i < 3; ++i)
          d = Subtract(d, Circle(p, c + Vec2{-0.16f + 0.16f * i, -0.3f} * s, 0.065f * s));
        return d;
      };
      Add(ghost, k.main);
      Add(
          [=](Vec2 p) {
            return std::min(Ellipse(p, c + Vec2{-0.08f, 0.1f} * s, Vec2{0.04f, 0.06f} * s),
                            Ellipse(p, c + Vec2{0.08f, 0.1f} * s, Vec2{0.04f, 0.06f} * s));
          },
          kNight);
      Add([=](Vec2 p) { return Ellipse(p, c + Vec2{0, -0.02f} * s, Vec2{0.035f, 0.045f} * s); }, kNight);
      Add(
          [=](Vec2 p) {
            return std::min(Circle(p, c + Vec2{-0.15f, 0.02f} * s, 0.03f * s),
                            Circle(p, c + Vec2{0.15f, 0.02f} * s, 0.03f * s));
          },
          WithAlpha(k.second, 0.7f));
      break;
    }
    case MotifKind::CandyCorn: {
      const Vec2 a = c + Vec2{-0.24f, -0.28f} * s, b = c + Vec2{0.24f, -0.28f} * s,
                 t = c + Vec2{0, 0.36f} * s;
      // Growing the triangle by 0.05 s rounds its corners, so the sweet reaches about 0.29 s to
      // each side and 0.41 s above the centre.
      auto corn = [=](Vec2 p) { return Triangle(p, a, b, t) - 0.05f * s; };
      Add(corn, Hex("#FFD23F"));
      Add([=](Vec2 p) { return Intersect(corn(p), p.y - (c.y - 0.1f * s)); }, Hex("#FF8C1A"));
      Add([=](Vec2 p) { return Intersect(corn(p), p.y - (c.y + 0.13f * s)); }, Hex("#FFF8EE"));
      Add(
          [=](Vec2 p) {
            return Ellipse(p, c + Vec2{-0.07f, 0.0f} * s, Vec2{0.025f, 0.1f} * s);
          },
          WithAlpha(kWhite, 0.4f));
      break;
    }
    case MotifKind::Snowflake:
      for (int i = 0; i < 6; ++i) {
        // The first arm points straight up and the others follow every 60 degrees. d runs along
        // the arm, and n is d turned by a right angle.
        const float a = (90.0f + 60.0f * i) * kPi / 180;
        const Vec2 d{std::cos(a), std::sin(a)};
        const Vec2 n{-d.y, d.x};
        Add(
            [=](Vec2 p) {
              float r = Segment(p, c, c + d * 0.42f * s, 0.026f * s);
              for (float t : {0.2f, 0.32f}) {
                // Twigs leave the arm at 45 degrees: d and n are perpendicular unit vectors, so
                // 0.7071 brings their sum back to length 1. The twig at 0.2 is 0.168 s long and
                // the one at 0.32 is 0.084 s, so they shorten towards the tip.
                const Vec2 base = c + d * t * s;
                const float len = (0.44f - t) * 0.7f * s;
                r = std::min(r, Segment(p, base, base + (d + n) * 0.7071f * len, 0.018f * s));
                r = std::min(r, Segment(p, base, base + (d - n) * 0.7071f * len, 0.018f * s));
              }
              return r;
            },
            k.main);
      }
      // The hexagon is painted after the arms to cover the point where they meet.
      Add([=](Vec2 p) { return Polygon(p, c, 0.09f * s, 6); }, k.main);
      Add([=](Vec2 p) { return Polygon(p, c, 0.045f * s, 6); }, k.second);
      break;
    case MotifKind::Tree: {
      Add([=](Vec2 p) { return Box(p, c + Vec2{0, -0.36f} * s, Vec2{0.05f, 0.07f} * s); }, Hex("#7A4E2D"));
      // Each row holds a tier's base height, half width and tip height in units of s, from the
      // bottom up. A base must lie below the tip of the tier under it, as -0.12 does below -0.02,
      // or the tree would fall into separate pieces.
      const float tiers[3][3] = {{-0.3f, 0.36f, -0.02f}, {-0.12f, 0.29f, 0.16f}, {0.05f, 0.21f, 0.34f}};
      for (const auto& t : tiers) {
        const float y0 = t[0], w = t[1], y1 = t[2];
        Add(
            [=](Vec2 p) {
              return Triangle(p, c + Vec2{-w, y0} * s, c + Vec2{w, y0} * s, c + Vec2{0, y1} * s) - 0.015f * s;
            },
            k.main);
      }
      const Vec2 balls[5] = {
          {-0.15f, -0.24f}, {0.12f, -0.2f}, {-0.07f, -0.05f}, {0.1f, 0.02f}, {-0.02f, 0.14f}};
      for (int i = 0; i < 5; ++i) {
        const Vec2 bc = c + balls[i] * s;
        // Odd places in the list are gold and even ones take the second colour, so reordering the
        // balls also recolours them.
        Add([=](Vec2 p) { return Circle(p, bc, 0.032f * s); }, i % 2 ? kGold : k.second);
      }
      Add([=](Vec2 p) { return Star5(p, c + Vec2{0, 0.38f} * s, 0.09f * s, 0.45f); }, kGold);
      break;
    }
    case MotifKind::CandyCane: {
      const Vec2 hook = c + Vec2{-0.12f, 0.22f} * s;
      const float r = 0.15f * s, w = 0.07f * s;
      auto cane = [=](Vec2 p) {
        // The second operand is negative above the hook's centre, so just the upper half of the
        // ring is kept. The stem and the short tip start where it ends, at r to the right and
        // left, and share w with it. r and w already include s, so these vectors are not scaled
        // again.
        const float arcTop = Intersect(Ring(p, hook, r, w), hook.y - p.y);
        const float stem = Segment(p, hook + Vec2{r, 0}, hook + Vec2{r, -0.56f * s}, w);
        const float tip = Segment(p, hook + Vec2{-r, 0}, hook + Vec2{-r, -0.07f * s}, w);
        return std::min({arcTop, stem, tip});
      };
      const Color red = k.main, white = Hex("#FFFDF8");
      AddPainted(cane, [=](Vec2 p) {
        // Lines of equal x + y are diagonals, so the colour changes in slanting stripes, one pair
        // for each 0.11 s of that sum. floor rounds down for negative values too: t = -0.25 gives
        // f = 0.75 and white, where a cast to int would give a negative fraction and upset the
        // order.
        const float t = (p.x + p.y) / (0.11f * s);
        const float f = t - std::floor(t);
        return f < 0.5f ? red : white;
      });
      Add(
          [=](Vec2 p) {
            return Segment(p, hook + Vec2{r - 0.025f * s, -0.05f * s}, hook + Vec2{r - 0.025f * s, -0.5f * s},
                           0.012f * s);
          },
          WithAlpha(kWhite, 0.45f));
      break;
    }
    case MotifKind::Gift:
      Add([=](Vec2 p) { return Box(p, c + Vec2{0, -0.1f} * s, Vec2{0.28f, 0.22f} * s, 0.02f * s); }, k.main);
      Add(
          [=](Vec2 p) {
            // The lid is wider than the box and overlaps its top edge, and the darker shade sets
            // it apart. The ribbons come later because they run over both.
            return Box(p, c + Vec2{0, 0.14f} * s, Vec2{0.32f, 0.06f} * s, 0.02f * s);
          },
          Shade(k.main, -0.1f));
      Add([=](Vec2 p) { return Box(p, c + Vec2{0, -0.04f} * s, Vec2{0.05f, 0.26f} * s); }, k.second);
      Add(
          [=](Vec2 p) {
            return Box(p, c + Vec2{0, -0.1f} * s, Vec2{0.28f, 0.04f} * s);
          },
          WithAlpha(k.second, 0.85f));
      for (int side = -1; side <= 1; side += 2) {
        const Vec2 lc = c + Vec2{0.1f * side, 0.27f} * s;
        Add([=](Vec2 p) { return Ring(Rotate(p, lc, -25.0f * side), lc, 0.07f * s, 0.025f * s); }, k.second);
      }
      // The knot goes on last, over the place where the two loops come together.
      Add([=](Vec2 p) { return Circle(p, c + Vec2{0, 0.22f} * s, 0.04f * s); }, k.second);
      break;
    case MotifKind::Ornament:
      Add([=](Vec2 p) { return Ring(p, c + Vec2{0, 0.36f} * s, 0.04f * s, 0.012f * s); }, kGold);
      // The cap overlaps the ring above it, and the ball painted next covers the cap's lower edge,
      // so the three look joined.
      Add([=](Vec2 p) { return Box(p, c + Vec2{0, 0.28f} * s, Vec2{0.08f, 0.05f} * s, 0.015f * s); }, kGold);
      Add([=](Vec2 p) { return Circle(p, c + Vec2{0, -0.04f} * s, 0.3f * s); }, k.main);
      AddPainted(
          [=](Vec2 p) {
            // The band's middle follows a sine of height 0.03 s. A full wave takes 2π / 40, about
            // 0.157 s, so nearly four fit across the ball. Intersecting with the ball's circle
            // keeps the band inside it, and both circles must stay the same.
            return Intersect(
                Circle(p, c + Vec2{0, -0.04f} * s, 0.3f * s),
                std::abs(p.y - (c.y - 0.04f * s) - 0.03f * s * std::sin((p.x - c.x) / s * 40)) - 0.035f * s);
          },
          [=](Vec2) { return k.second; });
      Add(
          [=](Vec2 p) {
            return Ellipse(Rotate(p, c + Vec2{-0.12f, 0.08f} * s, 40), c + Vec2{-0.12f, 0.08f} * s,
                           Vec2{0.05f, 0.1f} * s);
          },
          kShine);
      break;
    default:
      BuildAnimal(kind, c, s, k);
      break;
  }
}

}  // namespace contentgen
