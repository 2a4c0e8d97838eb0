/*
 * Draws small pictures such as hearts, cherries and bows as stacks of signed distance shapes,
 * where a negative distance means inside. The constructor has Build add the coloured parts of the
 * chosen kind, then FindBounds gives each part a box, which Draw and Silhouette both rely on. Draw
 * paints the parts in the order they were added, so later ones cover earlier ones, while
 * Silhouette merges them into a single distance. Build places its parts as fractions of the size,
 * measured from the centre with y pointing up.
 */
#include "content/generator/motifs.h"

namespace contentgen {

using namespace sdf;

namespace {

const Color kWhite = Hex("#FFFFFF");
const Color kShine = Hex("#FFFFFFA0");
const Color kLeafGreen = Hex("#4FA25A");
const Color kStemBrown = Hex("#6B4A2B");

}  // namespace

// The order matters: FindBounds measures the parts that Build has added, so a part added after it
// would have no measured box.
Motif::Motif(MotifKind kind, Vec2 c, float size, MotifColors colors) : centre_(c), size_(size) {
  Build(kind, c, size, colors);
  FindBounds();
}

// Each part is evaluated only over its own box. The box comes from sampling the part's distance on
// a coarse grid: a shape with any inside point has a grid sample within 0.71 cells of it, so
// samples closer than a cell (with room for the approximate distances) find every part.
void Motif::FindBounds() {
  // 25 samples per axis, both edges included, make 625 distance evaluations for each part. For an
  // area 48 units square a cell is 2 wide, a sample counts when its distance is below 2.2, and the
  // box found is widened by 3 on every side.
  constexpr int kGrid = 24;
  const Bounds all = Extent();
  const Vec2 cell = (all.max - all.min) / static_cast<float>(kGrid);
  const float h = std::max(cell.x, cell.y);
  for (Part& part : parts_) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int j = 0; j <= kGrid; ++j) {
      for (int i = 0; i <= kGrid; ++i) {
        const Vec2 p = all.min + Vec2{static_cast<float>(i), static_cast<float>(j)} * cell;
        if (part.shape(p) < 1.1f * h) {
          lo = glm::min(lo, p);
          hi = glm::max(hi, p);
        }
      }
    }
    // The margin makes up for the outermost samples stopping short of the true edge. When no
    // sample came close enough, lo stays above hi and the part gets the whole area, which costs
    // time but loses nothing within it. Only the extent is sampled, so a shape that reaches beyond
    // it by more than the margin is cut off.
    part.bounds = lo.x <= hi.x ? Bounds{lo - Vec2{1.5f * h, 1.5f * h}, hi + Vec2{1.5f * h, 1.5f * h}} : all;
  }
}

void Motif::Draw(Canvas& canvas) const {
  for (const Part& part : parts_) {
    if (part.paint) {
      canvas.FillShapeWith(part.shape, part.paint, part.bounds);
    } else {
      canvas.FillShape(part.shape, part.color, part.bounds);
    }
  }
}

// Distance from p to the whole motif, negative inside and never more than reach. A result equal to
// reach says only that nothing was found nearer than that. Highlights and translucent parts count
// towards the outline just as solid ones do.
float Motif::Silhouette(Vec2 p, float reach) const {
  float d = reach;
  for (const Part& part : parts_) {
    const Bounds& b = part.bounds;
    // A part whose box is more than reach away along one axis cannot lower the result, so its
    // shape is not evaluated. With reach 5 and a box ending at x = 10, a point at x = 16 is at
    // least 6 away and the part is skipped.
    if (p.x < b.min.x - reach || p.y < b.min.y - reach || p.x > b.max.x + reach || p.y > b.max.y + reach)
      continue;
    d = std::min(d, part.shape(p));
  }
  return d;
}

// The shapes are kept in parts_ and called after this returns, so the lambdas capture by value; a
// captured reference to c, s or a loop's local would dangle. They use the parameters rather than
// centre_ and size_, so no shape here refers back to the Motif object.
void Motif::Build(MotifKind kind, Vec2 c, float s, MotifColors k) {
  switch (kind) {
    case MotifKind::Heart:
      Add([=](Vec2 p) { return Heart(p, c, s * 0.9f); }, k.main);
      Add(
          [=](Vec2 p) {
            // Turning the sample point about the ellipse's own centre tilts the ellipse without
            // moving it. The tilted petals, leaves and wings below use the same method.
            return Ellipse(Rotate(p, c + Vec2{-0.2f, 0.15f} * s, 35), c + Vec2{-0.2f, 0.15f} * s,
                           Vec2{0.05f, 0.09f} * s);
          },
          kShine);
      break;
    case MotifKind::Star:
      // Subtracting from a distance moves the outline outwards, here by 0.02 s, which also rounds
      // off the star's points.
      Add([=](Vec2 p) { return Star5(p, c, s * 0.5f, 0.42f) - s * 0.02f; }, k.main);
      Add([=](Vec2 p) { return Star5(p, c, s * 0.3f, 0.42f); }, Shade(k.main, 0.35f));
      Add([=](Vec2 p) { return Circle(p, c + Vec2{-0.08f, 0.1f} * s, 0.035f * s); }, kShine);
      break;
    case MotifKind::Sparkle:
      Add([=](Vec2 p) { return Sparkle(p, c, s * 0.48f); }, k.main);
      Add([=](Vec2 p) { return Sparkle(p, c + Vec2{0.3f, 0.3f} * s, s * 0.16f); }, k.second);
      Add([=](Vec2 p) { return Circle(p, c + Vec2{-0.3f, -0.28f} * s, s * 0.05f); }, k.second);
      break;
    case MotifKind::Flower:
      for (int i = 0; i < 5; ++i) {
        // The first petal stands straight up and the others follow in steps of 72 degrees. For i =
        // 1 the angle is 162, which puts the centre at about (-0.21, 0.07) s. The ellipse is
        // taller than it is wide, so the upright petal needs a turn of a - 90 = 0.
        const float a = 90.0f + 72.0f * i;
        const Vec2 pc = c + 0.22f * s * Vec2{std::cos(a * kPi / 180), std::sin(a * kPi / 180)};
        Add([=](Vec2 p) { return Ellipse(Rotate(p, pc, a - 90), pc, Vec2{0.15f, 0.21f} * s); }, k.main);
      }
      // This is a separate loop so that no petal is painted over a neighbour's mark.
      for (int i = 0; i < 5; ++i) {
        const float a = 90.0f + 72.0f * i;
        const Vec2 pc = c + 0.2f * s * Vec2{std::cos(a * kPi / 180), std::sin(a * kPi / 180)};
        Add(
            [=](Vec2 p) {
              return Ellipse(Rotate(p, pc, a - 90), pc, Vec2{0.05f, 0.1f} * s);
            },
            WithAlpha(Shade(k.main, 0.45f), 0.7f));
      }
      Add([=](Vec2 p) { return Circle(p, c, 0.11f * s); }, k.second);
      Add([=](Vec2 p) { return Circle(p, c + Vec2{-0.03f, 0.03f} * s, 0.035f * s); }, kShine);
      break;
    case MotifKind::Daisy:
      for (int i = 0; i < 12; ++i) {
        const float a = 30.0f * i;
        const Vec2 pc = c + 0.26f * s * Vec2{std::cos(a * kPi / 180), std::sin(a * kPi / 180)};
        Add([=](Vec2 p) { return Ellipse(Rotate(p, pc, a - 90), pc, Vec2{0.07f, 0.2f} * s); }, k.main);
      }
      Add([=](Vec2 p) { return Circle(p, c, 0.14f * s); }, k.second);
      Add([=](Vec2 p) { return Circle(p, c + Vec2{0.03f, -0.03f} * s, 0.1f * s); }, Shade(k.second, -0.12f));
      break;
    case MotifKind::Moon:
      Add(
          [=](Vec2 p) {
            // The cutting circle's centre lies 0.17 s to the upper right of the first one's. It
            // reaches 0.17 + 0.3 = 0.47 s that way, past the 0.36 s edge, so the crescent opens
            // there. At the lower left 0.36 - 0.13 = 0.23 s remains.
            return Subtract(Circle(p, c + Vec2{-0.05f, 0} * s, 0.36f * s),
                            Circle(p, c + Vec2{0.1f, 0.08f} * s, 0.3f * s));
          },
          k.main);
      Add([=](Vec2 p) { return Star5(p, c + Vec2{0.2f, -0.22f} * s, 0.1f * s, 0.45f); }, k.second);
      Add([=](Vec2 p) { return Sparkle(p, c + Vec2{0.28f, 0.25f} * s, 0.08f * s); }, k.second);
      break;
    case MotifKind::Cherry: {
      const Vec2 a = c + Vec2{-0.17f, -0.16f} * s, b = c + Vec2{0.16f, -0.21f} * s,
                 top = c + Vec2{0.06f, 0.33f} * s;
      // The stems come before the fruit: each starts 0.14 s above a cherry's centre, inside its
      // 0.17 s radius, so the cherry hides the lower end.
      Add([=](Vec2 p) { return Segment(p, a + Vec2{0, 0.14f} * s, top, 0.018f * s); }, kStemBrown);
      Add([=](Vec2 p) { return Segment(p, b + Vec2{0, 0.14f} * s, top, 0.018f * s); }, kStemBrown);
      Add(
          [=](Vec2 p) {
            const Vec2 lc = top + Vec2{0.13f, 0.02f} * s;
            return Ellipse(Rotate(p, lc, 20), lc, Vec2{0.13f, 0.06f} * s);
          },
          kLeafGreen);
      Add([=](Vec2 p) { return Circle(p, a, 0.17f * s); }, k.main);
      Add([=](Vec2 p) { return Circle(p, b, 0.17f * s); }, Shade(k.main, -0.1f));
      Add([=](Vec2 p) { return Circle(p, a + Vec2{-0.06f, 0.06f} * s, 0.04f * s); }, kShine);
      Add([=](Vec2 p) { return Circle(p, b + Vec2{-0.06f, 0.06f} * s, 0.04f * s); }, kShine);
      break;
    }
    case MotifKind::Strawberry: {
      auto body = [=](Vec2 p) {
        return SmoothUnion(
            Circle(p, c + Vec2{0, 0.06f} * s, 0.28f * s),
            Triangle(p, c + Vec2{-0.25f, 0.0f} * s, c + Vec2{0.25f, 0.0f} * s, c + Vec2{0, -0.42f} * s),
            0.12f * s);
      };
      Add(body, k.main);
      for (int i = 0; i < 9; ++i) {
        // Three rows of three seeds: i % 3 is the column and the integer division i / 3 the row,
        // with the middle row shifted by half a column. For i = 4 that gives x = -0.14 + 0.14 +
        // 0.07 = 0.07 and y = 0.12 - 0.14 = -0.02.
        const Vec2 sc = c + Vec2{-0.14f + 0.14f * (i % 3) + (i / 3 % 2) * 0.07f, 0.12f - 0.14f * (i / 3)} * s;
        Add([=](Vec2 p) { return Ellipse(p, sc, Vec2{0.02f, 0.032f} * s); }, k.second);
      }
      for (int i = 0; i < 5; ++i) {
        const float a = 30.0f + 30.0f * i;
        const Vec2 lc =
            c + Vec2{0, 0.3f} * s + 0.11f * s * Vec2{std::cos(a * kPi / 180), std::sin(a * kPi / 180) * 0.4f};
        Add([=](Vec2 p) { return Ellipse(Rotate(p, lc, a - 90), lc, Vec2{0.05f, 0.11f} * s); }, kLeafGreen);
      }
      break;
    }
    case MotifKind::Bow:
      // Multiplying x by side mirrors one half of the bow onto the other. This also reverses the
      // winding of the corners, so Triangle has to accept both directions. The knot is added after
      // the loop to cover the join.
      for (int side = -1; side <= 1; side += 2) {
        const Vec2 lc = c + Vec2{0.22f * side, 0.06f} * s;
        Add(
            [=](Vec2 p) {
              return Triangle(p, c + Vec2{0.02f * side, -0.02f} * s, c + Vec2{0.44f * side, 0.24f} * s,
                              c + Vec2{0.4f * side, -0.16f} * s) -
                     0.05f * s;
            },
            k.main);
        Add(
            [=](Vec2 p) {
              return Ellipse(Rotate(p, lc, 20.0f * side), lc, Vec2{0.1f, 0.05f} * s);
            },
            WithAlpha(Shade(k.main, -0.25f), 0.6f));
        Add(
            [=](Vec2 p) {
              return Triangle(p, c + Vec2{0.02f * side, -0.05f} * s, c + Vec2{0.22f * side, -0.42f} * s,
                              c + Vec2{0.08f * side, -0.4f} * s) -
                     0.02f * s;
            },
            Shade(k.main, -0.1f));
      }
      Add(
          [=](Vec2 p) {
            return Box(p, c + Vec2{0, 0.01f} * s, Vec2{0.07f, 0.09f} * s, 0.04f * s);
          },
          k.second);
      break;
    case MotifKind::Gem: {
      const Vec2 t0 = c + Vec2{-0.34f, 0.12f} * s, t1 = c + Vec2{-0.18f, 0.3f} * s,
                 t2 = c + Vec2{0.18f, 0.3f} * s, t3 = c + Vec2{0.34f, 0.12f} * s,
                 bot = c + Vec2{0, -0.36f} * s;
      // The pieces overlap a little: shapes that only touch along an edge would leave a seam.
      auto gem = [=](Vec2 p) {
        const float e = 0.004f * s;
        // The lower triangle carries a four-sided top, which is split into two triangles along t0
        // to t2. The facets below are intersected with this outline, so they cannot stick out of
        // it.
        return std::min(
            {Triangle(p, t0, t3, bot) - e, Triangle(p, t0, t1, t2) - e, Triangle(p, t0, t2, t3) - e});
      };
      Add(gem, k.main);
      Add(
          [=](Vec2 p) {
            return Intersect(gem(p), Triangle(p, t0, t3 + Vec2{0, 0.001f}, c + Vec2{-0.1f, 0.12f} * s));
          },
          Shade(k.main, 0.3f));
      Add(
          [=](Vec2 p) {
            return Intersect(gem(p),
                             Triangle(p, c + Vec2{-0.12f, 0.12f} * s, c + Vec2{0.12f, 0.12f} * s, bot));
          },
          Shade(k.main, 0.15f));
      Add(
          [=](Vec2 p) {
            return Intersect(gem(p), Triangle(p, t1, t2, c + Vec2{0, 0.12f} * s));
          },
          Shade(k.main, 0.5f));
      Add([=](Vec2 p) { return Segment(p, t0, t3, 0.008f * s); }, WithAlpha(kWhite, 0.6f));
      Add([=](Vec2 p) { return Sparkle(p, c + Vec2{0.14f, 0.2f} * s, 0.07f * s); }, kWhite);
      break;
    }
    case MotifKind::Rainbow: {
      const Color bands[4] = {Hex("#FF8A8A"), Hex("#FFC46B"), Hex("#9BE08A"), Hex("#8AC6FF")};
      const Vec2 o = c + Vec2{0, -0.16f} * s;
      for (int i = 0; i < 4; ++i) {
        const float r = (0.4f - 0.075f * i) * s;
        // The radii are 0.4, 0.325, 0.25 and 0.175 s. The term o.y - p.y is negative above o, so
        // the intersection keeps the upper half of each ring. The clouds then cover the cut ends.
        Add([=](Vec2 p) { return Intersect(Ring(p, o, r, 0.038f * s), o.y - p.y); }, bands[i]);
      }
      for (int side = -1; side <= 1; side += 2) {
        const Vec2 cc = o + Vec2{0.29f * side, 0.0f} * s;
        Add(
            [=](Vec2 p) {
              return std::min({Circle(p, cc, 0.08f * s), Circle(p, cc + Vec2{0.08f, -0.02f} * s, 0.06f * s),
                               Circle(p, cc + Vec2{-0.08f, -0.02f} * s, 0.06f * s)});
            },
            kWhite);
      }
      break;
    }
    case MotifKind::Leaf: {
      Add(
          [=](Vec2 p) {
            Vec2 q = Rotate(p, c, -35);
            // Two circles of 0.34 s, set 0.2 s to either side, overlap in a pointed lens about
            // 0.28 s wide and 0.55 s high. The veins turn the point by the same -35 degrees about
            // c, which keeps them lined up with the leaf.
            return Intersect(Circle(q, c + Vec2{0.2f, 0} * s, 0.34f * s),
                             Circle(q, c + Vec2{-0.2f, 0} * s, 0.34f * s));
          },
          k.main);
      Add(
          [=](Vec2 p) {
            Vec2 q = Rotate(p, c, -35);
            return Segment(q, c + Vec2{0, -0.38f} * s, c + Vec2{0, 0.22f} * s, 0.012f * s);
          },
          k.second);
      for (int i = 0; i < 3; ++i) {
        for (int side = -1; side <= 1; side += 2) {
          // y is already multiplied by s, so the points below add it without scaling it again.
          const float y = (-0.12f + 0.1f * i) * s;
          Add(
              [=](Vec2 p) {
                Vec2 q = Rotate(p, c, -35);
                return Segment(q, c + Vec2{0, y}, c + Vec2{0.1f * side * s, y + 0.07f * s}, 0.008f * s);
              },
              WithAlpha(k.second, 0.8f));
        }
      }
      break;
    }
    case MotifKind::Butterfly:
      for (int side = -1; side <= 1; side += 2) {
        const Vec2 up = c + Vec2{0.2f * side, 0.12f} * s, lo = c + Vec2{0.15f * side, -0.16f} * s;
        Add([=](Vec2 p) { return Ellipse(Rotate(p, up, -30.0f * side), up, Vec2{0.2f, 0.16f} * s); }, k.main);
        Add(
            [=](Vec2 p) {
              return Ellipse(Rotate(p, lo, 30.0f * side), lo, Vec2{0.13f, 0.11f} * s);
            },
            Shade(k.main, -0.12f));
        Add([=](Vec2 p) { return Circle(p, up + Vec2{0.04f * side, 0.02f} * s, 0.06f * s); }, k.second);
        Add([=](Vec2 p) { return Circle(p, lo + Vec2{0.02f * side, -0.01f} * s, 0.035f * s); }, k.second);
        Add(
            [=](Vec2 p) {
              return Segment(p, c + Vec2{0, 0.2f} * s, c + Vec2{0.12f * side, 0.38f} * s, 0.008f * s);
            },
            Hex("#3A2A3A"));
        Add([=](Vec2 p) { return Circle(p, c + Vec2{0.12f * side, 0.38f} * s, 0.02f * s); }, Hex("#3A2A3A"));
      }
      Add(
          [=](Vec2 p) {
            return Segment(p, c + Vec2{0, -0.24f} * s, c + Vec2{0, 0.2f} * s, 0.03f * s);
          },
          Hex("#3A2A3A"));
      break;
    case MotifKind::Cloud:
      Add(
          [=](Vec2 p) {
            const float d = std::min({Circle(p, c + Vec2{-0.18f, -0.04f} * s, 0.15f * s),
                                      Circle(p, c + Vec2{0.02f, 0.06f} * s, 0.21f * s),
                                      Circle(p, c + Vec2{0.22f, -0.04f} * s, 0.14f * s),
                                      Box(p, c + Vec2{0.02f, -0.1f} * s, Vec2{0.36f, 0.09f} * s, 0.08f * s)});
            return d;
          },
          k.main);
      Add(
          [=](Vec2 p) {
            return Box(p, c + Vec2{0.02f, -0.15f} * s, Vec2{0.3f, 0.025f} * s, 0.025f * s);
          },
          WithAlpha(Shade(k.main, -0.2f), 0.45f));
      Add([=](Vec2 p) { return Circle(p, c + Vec2{-0.03f, 0.14f} * s, 0.06f * s); }, WithAlpha(kWhite, 0.8f));
      break;
    case MotifKind::Sun:
      for (int i = 0; i < 12; ++i) {
        const float a = 30.0f * i * kPi / 180;
        const Vec2 d{std::cos(a), std::sin(a)};
        Add(
            [=](Vec2 p) {
              return Segment(p, c + d * 0.26f * s, c + d * 0.42f * s, (i % 2 ? 0.022f : 0.035f) * s);
            },
            k.second);
      }
      Add([=](Vec2 p) { return Circle(p, c, 0.22f * s); }, k.main);
      Add([=](Vec2 p) { return Circle(p, c + Vec2{-0.07f, 0.07f} * s, 0.06f * s); }, kShine);
      break;
    case MotifKind::Crown: {
      auto crown = [=](Vec2 p) {
        float d = Box(p, c + Vec2{0, -0.2f} * s, Vec2{0.32f, 0.07f} * s, 0.02f * s);
        d = std::min(d, Triangle(p, c + Vec2{-0.32f, -0.14f} * s, c + Vec2{-0.04f, -0.14f} * s,
                                 c + Vec2{-0.3f, 0.22f} * s));
        d = std::min(d, Triangle(p, c + Vec2{0.32f, -0.14f} * s, c + Vec2{0.04f, -0.14f} * s,
                                 c + Vec2{0.3f, 0.22f} * s));
        d = std::min(
            d, Triangle(p, c + Vec2{-0.18f, -0.14f} * s, c + Vec2{0.18f, -0.14f} * s, c + Vec2{0, 0.3f} * s));
        return d;
      };
      Add(crown, k.main);
      for (float x : {-0.3f, 0.0f, 0.3f}) {
        // The balls sit 0.02 s above the crown's tips, which are at 0.3 s in the middle and 0.22 s
        // at the sides. The exact comparison works because x comes straight from the literals in
        // the list.
        const float y = x == 0.0f ? 0.32f : 0.24f;
        Add([=](Vec2 p) { return Circle(p, c + Vec2{x, y} * s, 0.045f * s); }, k.main);
      }
      for (float x : {-0.18f, 0.0f, 0.18f}) {
        Add([=](Vec2 p) { return Circle(p, c + Vec2{x, -0.2f} * s, 0.035f * s); }, k.second);
      }
      Add(
          [=](Vec2 p) {
            return Box(p, c + Vec2{0, -0.25f} * s, Vec2{0.3f, 0.012f} * s);
          },
          WithAlpha(Shade(k.main, -0.3f), 0.6f));
      break;
    }
    default:
      // Kinds without a case above, such as Pumpkin or Snowflake, are passed on. A newly added
      // MotifKind lands here too, and because of the default the compiler does not warn about a
      // missing case.
      BuildThemed(kind, c, s, k);
      break;
  }
}

}  // namespace contentgen
