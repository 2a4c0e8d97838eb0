// The animal motifs: cats and rabbits, and the things they love.
#include "content/generator/motifs.h"

namespace contentgen {

using namespace sdf;

namespace {

// The eight-digit colour below carries its alpha in the last two digits: B0 is 176 of 255, about
// 0.69, so the fill under a shine still shows through.
const Color kWhite = Hex("#FFFFFF");
const Color kShine = Hex("#FFFFFFB0");
const Color kInk = Hex("#2B2230");
const Color kBlush = Hex("#FF9EB5");
const Color kLeafGreen = Hex("#5BAA4A");

}  // namespace

// Appends the parts of one animal motif in painting order, back to front, since a later part
// covers an earlier one. Offsets and radii are fractions of s measured from c, with y pointing up,
// so a motif scales and moves as a whole. The shapes capture by copy because they stay in parts_
// and run long after this call has returned; capturing c, s or a loop variable by reference would
// leave them dangling.
void Motif::BuildAnimal(MotifKind kind, Vec2 c, float s, MotifColors k) {
  switch (kind) {
    case MotifKind::Paw:
      Add(
          [=](Vec2 p) {
            // The two ellipses are blended over 0.05 s, so the pad reads as one soft form without
            // a crease where they meet.
            return SmoothUnion(Ellipse(p, c + Vec2{0, -0.12f} * s, Vec2{0.2f, 0.15f} * s),
                               Ellipse(p, c + Vec2{0, -0.2f} * s, Vec2{0.14f, 0.1f} * s), 0.05f * s);
          },
          k.main);
      for (int i = 0; i < 4; ++i) {
        // The four toes sit at 150, 110, 70 and 30 degrees on an arc of radius 0.27 s around a
        // point slightly below the centre.
        const float a = (150.0f - 40.0f * i) * kPi / 180;
        const Vec2 tc = c + Vec2{0, -0.06f} * s + Vec2{std::cos(a) * 0.27f, std::sin(a) * 0.27f} * s;
        Add(
            [=](Vec2 p) {
              // Turning the sample point about the toe's own centre tilts the ellipse without
              // moving it. The angles 60, 20, -20 and -60 make the left and right toes mirror
              // images.
              return Ellipse(Rotate(p, tc, (60.0f - 40.0f * i)), tc, Vec2{0.065f, 0.085f} * s);
            },
            k.main);
      }
      Add(
          [=](Vec2 p) {
            return Ellipse(p, c + Vec2{-0.06f, -0.08f} * s, Vec2{0.05f, 0.03f} * s);
          },
          WithAlpha(kWhite, 0.35f));
      break;
    case MotifKind::CatFace: {
      const Color head = k.main;
      // Eyes, whiskers and mouth share this colour. A head with luma under 0.3 gets pale yellow
      // instead of dark ink, or the face would vanish into the fur.
      const Color ink = Luma(head) < 0.3f ? Hex("#FFE08A") : kInk;
      for (int side = -1; side <= 1; side += 2) {
        Add(
            [=](Vec2 p) {
              // Subtracting 0.02 s from the distance grows the ear outwards and rounds its
              // corners. Multiplying x by side mirrors the ear but also reverses the order of its
              // corners, so Triangle has to cope with both windings.
              return Triangle(p, c + Vec2{0.08f * side, 0.12f} * s, c + Vec2{0.3f * side, 0.06f} * s,
                              c + Vec2{0.26f * side, 0.38f} * s) -
                     0.02f * s;
            },
            head);
        Add(
            [=](Vec2 p) {
              return Triangle(p, c + Vec2{0.14f * side, 0.14f} * s, c + Vec2{0.25f * side, 0.11f} * s,
                              c + Vec2{0.24f * side, 0.28f} * s);
            },
            kBlush);
      }
      // The head must follow the ears to hide their bases: at x = 0.25 s its upper edge lies near
      // y = 0.14 s, above the inner ear's corner at 0.11 s.
      Add([=](Vec2 p) { return Ellipse(p, c + Vec2{0, -0.02f} * s, Vec2{0.32f, 0.26f} * s); }, head);
      for (int side = -1; side <= 1; side += 2) {
        const Vec2 e = c + Vec2{0.12f * side, 0.02f} * s;
        Add([=](Vec2 p) { return Ellipse(p, e, Vec2{0.045f, 0.06f} * s); }, ink);
        // The highlight is shifted left on both eyes rather than mirrored, so the light seems to
        // come from one side.
        Add([=](Vec2 p) { return Circle(p, e + Vec2{-0.015f, 0.022f} * s, 0.015f * s); }, kWhite);
        for (int w = 0; w < 2; ++w) {
          // y is already multiplied by s, which is why the points below scale x by hand and not
          // the whole vector. The upper whisker rises from -0.08 to -0.06, the lower one droops
          // from -0.13 to -0.14.
          const float y = (-0.08f - 0.05f * w) * s;
          Add(
              [=](Vec2 p) {
                return Segment(p, c + Vec2{0.13f * side * s, y},
                               c + Vec2{0.36f * side * s, y + (0.02f - 0.03f * w) * s}, 0.008f * s);
              },
              WithAlpha(ink, 0.8f));
        }
        Add(
            [=](Vec2 p) {
              return Circle(p, c + Vec2{0.2f * side, -0.09f} * s, 0.04f * s);
            },
            WithAlpha(kBlush, 0.6f));
      }
      Add(
          [=](Vec2 p) {
            return Triangle(p, c + Vec2{-0.035f, -0.06f} * s, c + Vec2{0.035f, -0.06f} * s,
                            c + Vec2{0, -0.1f} * s) -
                   0.008f * s;
          },
          k.second);
      Add(
          [=](Vec2 p) {
            // The second operand is negative below the ring's centre, so the intersection keeps
            // the lower half of the ring. With centres 0.03 s either side of the middle and the
            // same radius, the two halves meet under the nose.
            const float l = Intersect(Ring(p, c + Vec2{-0.03f, -0.12f} * s, 0.03f * s, 0.007f * s),
                                      p.y - (c.y - 0.12f * s));
            const float r = Intersect(Ring(p, c + Vec2{0.03f, -0.12f} * s, 0.03f * s, 0.007f * s),
                                      p.y - (c.y - 0.12f * s));
            return std::min(l, r);
          },
          ink);
      break;
    }
    case MotifKind::Fish:
      Add(
          [=](Vec2 p) {
            // The tail starts at x = 0.14 s while the body reaches 0.22 s, so the body painted
            // next hides the joint.
            return Triangle(p, c + Vec2{0.14f, 0} * s, c + Vec2{0.4f, 0.16f} * s,
                            c + Vec2{0.4f, -0.16f} * s) -
                   0.02f * s;
          },
          k.second);
      Add([=](Vec2 p) { return Ellipse(p, c + Vec2{-0.06f, 0} * s, Vec2{0.28f, 0.17f} * s); }, k.main);
      AddPainted(
          [=](Vec2 p) {
            // Stripes repeat every 0.1 s and are 0.03 s wide, centred where the remainder is 0.05
            // s. Adding 1 keeps the value positive for points less than one unit left of the
            // centre; without it the absolute value would mirror the pattern there. The ellipse
            // repeats the body's, so the two must change together.
            return Intersect(
                Ellipse(p, c + Vec2{-0.06f, 0} * s, Vec2{0.28f, 0.17f} * s),
                std::abs(std::fmod(std::abs(p.x - c.x + 1.0f), 0.1f * s) - 0.05f * s) - 0.015f * s);
          },
          [=](Vec2) { return WithAlpha(k.second, 0.6f); });
      Add([=](Vec2 p) { return Circle(p, c + Vec2{-0.2f, 0.04f} * s, 0.035f * s); }, kInk);
      Add([=](Vec2 p) { return Circle(p, c + Vec2{-0.21f, 0.05f} * s, 0.012f * s); }, kWhite);
      break;
    case MotifKind::Yarn:
      Add(
          [=](Vec2 p) {
            // The loose end begins about 0.28 s from the centre, inside the ball's 0.3 s radius,
            // and is painted first so that it seems to come out from behind.
            const Vec2 a = c + Vec2{0.2f, -0.2f} * s;
            return std::min(Segment(p, a, a + Vec2{0.12f, -0.05f} * s, 0.012f * s),
                            Segment(p, a + Vec2{0.12f, -0.05f} * s, a + Vec2{0.2f, 0.04f} * s, 0.012f * s));
          },
          k.main);
      Add([=](Vec2 p) { return Circle(p, c, 0.3f * s); }, k.main);
      for (int i = 0; i < 4; ++i) {
        // As i grows the centre moves right and down while the radius grows from 0.3 s to 0.45 s,
        // which spreads the strands across the ball. Clipping them to 0.29 s leaves a thin rim of
        // the main colour.
        const Vec2 o = c + Vec2{-0.3f + 0.09f * i, 0.32f - 0.05f * i} * s;
        const float r = (0.3f + 0.05f * i) * s;
        Add([=](Vec2 p) { return Intersect(Ring(p, o, r, 0.01f * s), Circle(p, c, 0.29f * s)); }, k.second);
      }
      for (int i = 0; i < 3; ++i) {
        // A second family of arcs, centred to the right, crosses the first so that the ball looks
        // wound in two directions.
        const Vec2 o = c + Vec2{0.34f, 0.1f - 0.1f * i} * s;
        const float r = (0.22f + 0.04f * i) * s;
        Add([=](Vec2 p) { return Intersect(Ring(p, o, r, 0.01f * s), Circle(p, c, 0.29f * s)); },
            WithAlpha(k.second, 0.8f));
      }
      break;
    case MotifKind::Bunny: {
      const Color fur = k.main;
      for (int side = -1; side <= 1; side += 2) {
        const Vec2 ec = c + Vec2{0.1f * side, 0.26f} * s;
        Add([=](Vec2 p) { return Ellipse(Rotate(p, ec, -10.0f * side), ec, Vec2{0.075f, 0.2f} * s); }, fur);
        Add(
            [=](Vec2 p) {
              // The inner ear turns about ec, the outer ear's centre, and not its own slightly
              // lower one, so both keep the same axis.
              return Ellipse(Rotate(p, ec, -10.0f * side), ec + Vec2{0, -0.01f} * s, Vec2{0.035f, 0.14f} * s);
            },
            k.second);
      }
      // The head's top at 0.1 s covers the lower ends of the ears, which is why it is added after
      // them.
      Add([=](Vec2 p) { return Ellipse(p, c + Vec2{0, -0.12f} * s, Vec2{0.26f, 0.22f} * s); }, fur);
      for (int side = -1; side <= 1; side += 2) {
        Add(
            [=](Vec2 p) {
              return Ellipse(p, c + Vec2{0.1f * side, -0.08f} * s, Vec2{0.03f, 0.045f} * s);
            },
            kInk);
        Add(
            [=](Vec2 p) {
              return Circle(p, c + Vec2{(0.09f * side - 0.008f) * s, -0.065f * s}, 0.012f * s);
            },
            kWhite);
        Add(
            [=](Vec2 p) {
              return Circle(p, c + Vec2{0.17f * side, -0.17f} * s, 0.04f * s);
            },
            WithAlpha(kBlush, 0.65f));
      }
      Add([=](Vec2 p) { return Ellipse(p, c + Vec2{0, -0.15f} * s, Vec2{0.03f, 0.022f} * s); }, k.second);
      Add(
          [=](Vec2 p) {
            // Both strokes start at y = -0.17 s, just within the nose's lower edge at -0.172 s, so
            // no gap shows between nose and mouth.
            return std::min(Segment(p, c + Vec2{0, -0.17f} * s, c + Vec2{-0.03f, -0.21f} * s, 0.007f * s),
                            Segment(p, c + Vec2{0, -0.17f} * s, c + Vec2{0.03f, -0.21f} * s, 0.007f * s));
          },
          kInk);
      break;
    }
    case MotifKind::Carrot: {
      // A white carrot reads as a radish: a near-white motif colour gives way to orange.
      const Color root = Luma(k.main) > 0.85f ? Hex("#FF8A1F") : k.main;
      for (int i = -1; i <= 1; ++i) {
        // The leaves come before the root, which then covers their lower ends.
        const Vec2 lc = c + Vec2{0.06f + 0.07f * i, 0.3f} * s;
        Add(
            [=](Vec2 p) {
              return Ellipse(Rotate(p, lc, -25.0f * i - 20), lc, Vec2{0.04f, 0.12f} * s);
            },
            kLeafGreen);
      }
      Add(
          [=](Vec2 p) {
            // The sample point is turned, so the root can be described upright. The grooves below
            // use the same turn about c and would slide off the root if the angles differed.
            Vec2 q = Rotate(p, c, 25);
            return Triangle(q, c + Vec2{-0.13f, 0.24f} * s, c + Vec2{0.13f, 0.24f} * s,
                            c + Vec2{0, -0.42f} * s) -
                   0.04f * s;
          },
          root);
      for (int i = 0; i < 3; ++i) {
        // The grooves sit at 0.1, -0.03 and -0.16 s. Their left ends move in from -0.1 to -0.04 s
        // to follow the root's taper.
        const float y = (0.1f - 0.13f * i) * s;
        Add(
            [=](Vec2 p) {
              Vec2 q = Rotate(p, c, 25);
              return Segment(q, c + Vec2{-0.1f * s + 0.03f * i * s, y},
                             c + Vec2{-0.02f * s + 0.01f * i * s, y - 0.015f * s}, 0.01f * s);
            },
            WithAlpha(Shade(root, -0.35f), 0.8f));
      }
      break;
    }
    case MotifKind::Egg:
      Add([=](Vec2 p) { return Egg(p, c, 0.33f * s); }, k.main);
      AddPainted(
          [=](Vec2 p) {
            // A triangle wave of height 0.06 s and period 0.2 s: it is 0.06 s at x = 0 and 0 at x
            // = 0.1 s. The band's middle therefore swings between 0.04 s and -0.02 s around the
            // centre line. Dividing by s first keeps the number of teeth the same at any size.
            const float zig = std::abs(std::fmod(std::abs(p.x - c.x) / s * 10.0f, 2.0f) - 1.0f) * 0.06f * s;
            return Intersect(Egg(p, c, 0.33f * s), std::abs(p.y - c.y - zig + 0.02f * s) - 0.035f * s);
          },
          [=](Vec2) { return k.second; });
      for (int i = 0; i < 5; ++i) {
        const Vec2 dc = c + Vec2{-0.16f + 0.08f * i, 0.16f} * s;
        // Dots are clipped to the egg's own shape, so one near the side cannot stick out of the
        // shell.
        Add([=](Vec2 p) { return Intersect(Circle(p, dc, 0.022f * s), Egg(p, c, 0.33f * s)); }, kWhite);
      }
      for (int i = 0; i < 4; ++i) {
        const Vec2 dc = c + Vec2{-0.13f + 0.087f * i, -0.17f} * s;
        Add([=](Vec2 p) { return Intersect(Circle(p, dc, 0.026f * s), Egg(p, c, 0.33f * s)); },
            Shade(k.second, 0.4f));
      }
      // The shine comes last, so it lies over the band and the dots as well as the shell.
      Add(
          [=](Vec2 p) {
            return Ellipse(Rotate(p, c + Vec2{-0.14f, 0.12f} * s, 25), c + Vec2{-0.14f, 0.12f} * s,
                           Vec2{0.03f, 0.08f} * s);
          },
          kShine);
      break;
    default:
      // Every kind is handled by one of the three builders; an unknown one draws nothing.
      break;
  }
}

}  // namespace contentgen
