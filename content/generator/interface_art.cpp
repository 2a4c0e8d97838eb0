/*
 * Draws the interface's pictures from signed distance shapes, negative inside, and hands them out
 * as a list of named jobs that paint when they are called. A job makes a canvas, lays down a
 * ground such as a raised box, disc or bubble, and then paints a symbol over it, so the order of
 * the fills decides what covers what. Points have y pointing up; square pictures are drawn in the
 * unit square, wide ones in a frame one unit high. Symbols that take an origin and a scale
 * multiply their offsets and sizes by that scale, which keeps their proportions.
 */
#include "content/generator/interface_art.h"

#include "content/generator/motifs.h"
#include "content/generator/nail_layout.h"
#include "content/generator/stroke_font.h"

namespace contentgen {

using namespace sdf;

namespace {

const Color kInk = Hex("#FFFFFF");

/// A raised pill or rounded box: darker lip below, lighter gloss above.
void RaisedBox(Canvas& c, Vec2 centre, Vec2 half, float radius, Color colour) {
  // The lip is the full box moved down, and the face above it is a little shorter and moved up.
  // With centre.y 0.52 and half.y 0.4 the lip spans 0.08 to 0.88 and the face 0.15 to 0.91, so a
  // strip 0.07 high stays visible at the bottom.
  c.FillShape([=](Vec2 p) { return Box(p, centre + Vec2{0, -0.04f}, half, radius); }, Shade(colour, -0.25f));
  c.FillShapeWith(
      [=](Vec2 p) {
        return Box(p, centre + Vec2{0, 0.01f}, half - Vec2{0, 0.02f}, radius);
      },
      [=](Vec2 p) {
        // The blend factor runs from 0 at the bottom of the box to 1 at its top, so half.y must
        // not be zero.
        return Mix(Shade(colour, -0.05f), Shade(colour, 0.12f), (p.y - centre.y + half.y) / (2 * half.y));
      });
  c.FillShape(
      [=](Vec2 p) {
        // The corner radius equals the half height, which makes the gloss a pill. For half.y 0.4
        // and centre.y 0.52 it spans about 0.59 to 0.81, inside the upper half of the face.
        return Box(p, centre + Vec2{0, half.y * 0.45f}, Vec2{half.x - radius * 0.6f, half.y * 0.28f},
                   half.y * 0.28f);
      },
      Hex("#FFFFFF40"));
}

/// A round icon button: a raised disc with `symbol` drawn over it in white.
Canvas RoundIcon(Color colour, const std::function<void(Canvas&)>& symbol) {
  Canvas c(kIconSize, kIconSize);
  // The darker disc reaches down to 0.01 and the face drawn next only to 0.09; the difference is
  // the visible lower rim.
  c.FillShape([](Vec2 p) { return Circle(p, {0.5f, 0.46f}, 0.45f); }, Shade(colour, -0.28f));
  c.FillShapeWith(
      [](Vec2 p) {
        return Circle(p, {0.5f, 0.52f}, 0.43f);
      },
      [=](Vec2 p) { return Mix(Shade(colour, -0.04f), Shade(colour, 0.14f), p.y); });
  c.FillShape([](Vec2 p) { return Ellipse(p, {0.5f, 0.78f}, {0.26f, 0.1f}); }, Hex("#FFFFFF38"));
  // The symbol comes after the gloss, so the gloss does not tint it.
  symbol(c);
  return c;
}

void House(Canvas& c) {
  c.FillShape(
      [](Vec2 p) {
        // Subtracting 0.02 from a distance grows the shape by that much and rounds its corners.
        // The grown roof reaches down to 0.5 and the walls up to 0.54, so the union leaves no gap.
        float d = Triangle(p, {0.25f, 0.52f}, {0.75f, 0.52f}, {0.5f, 0.76f}) - 0.02f;
        d = std::min(d, Box(p, {0.5f, 0.4f}, {0.17f, 0.14f}, 0.02f));
        // The door starts at 0.25, just below the walls' lower edge at 0.26, so the cut opens at
        // the bottom with no sill left under it.
        return Subtract(d, Box(p, {0.5f, 0.33f}, {0.05f, 0.08f}, 0.015f));
      },
      kInk);
}

void Arrow(Canvas& c) {
  c.FillShape(
      [](Vec2 p) {
        // The shaft runs on to 0.6 while the head starts at 0.55; the overlap joins them in one
        // fill, with no seam between two blended edges.
        return std::min(Segment(p, {0.3f, 0.52f}, {0.6f, 0.52f}, 0.055f),
                        Triangle(p, {0.55f, 0.34f}, {0.55f, 0.7f}, {0.76f, 0.52f}) - 0.02f);
      },
      kInk);
}

void Cross(Canvas& c) {
  c.FillShape(
      [](Vec2 p) {
        return std::min(Segment(p, {0.33f, 0.35f}, {0.67f, 0.69f}, 0.055f),
                        Segment(p, {0.33f, 0.69f}, {0.67f, 0.35f}, 0.055f));
      },
      kInk);
}

// `o` is the middle of the camera's body. The lens is a ring made by painting a disc in the lens
// colour and a smaller one in the body colour over it, so the order of those two fills matters.
void CameraSymbol(Canvas& c, Vec2 o, float s, Color body, Color lens) {
  c.FillShape(
      [=](Vec2 p) {
        return std::min(Box(p, o, Vec2{0.26f, 0.17f} * s, 0.05f * s),
                        Box(p, o + Vec2{-0.06f, 0.18f} * s, Vec2{0.09f, 0.05f} * s, 0.02f * s));
      },
      body);
  c.FillShape([=](Vec2 p) { return Circle(p, o, 0.12f * s); }, lens);
  c.FillShape([=](Vec2 p) { return Circle(p, o, 0.075f * s); }, body);
  c.FillShape([=](Vec2 p) { return Circle(p, o + Vec2{0.18f, 0.1f} * s, 0.025f * s); }, lens);
}

// `o` is the middle of the body's top edge, not of the whole padlock: the body hangs 0.4 * s below
// it and the shackle rises above it. The body is filled after the shackle and legs to hide their
// lower ends.
void Padlock(Canvas& c, Vec2 o, float s, Color body) {
  c.FillShape(
      [=](Vec2 p) {
        // Intersect keeps the larger distance. Above the cut the -1 lets the ring's own distance
        // through, and below it the +1 puts every point outside. The cut lies 0.04 * s under the
        // ring's centre, where the straight legs overlap it.
        return Intersect(Ring(p, o + Vec2{0, 0.06f} * s, 0.16f * s, 0.045f * s),
                         (o.y + 0.02f * s) - p.y < 0 ? -1.0f : 1.0f);
      },
      Shade(body, -0.15f));
  c.FillShape(
      [=](Vec2 p) {
        return Segment(p, o + Vec2{-0.16f, 0.06f} * s, o + Vec2{-0.16f, -0.05f} * s, 0.045f * s);
      },
      Shade(body, -0.15f));
  c.FillShape(
      [=](Vec2 p) {
        return Segment(p, o + Vec2{0.16f, 0.06f} * s, o + Vec2{0.16f, -0.05f} * s, 0.045f * s);
      },
      Shade(body, -0.15f));
  c.FillShapeWith(
      [=](Vec2 p) {
        return Box(p, o + Vec2{0, -0.2f} * s, Vec2{0.27f, 0.2f} * s, 0.06f * s);
      },
      [=](Vec2 p) {
        // Runs from 0 at the body's lower edge, 0.4 * s below the origin, to 1 at its top edge.
        return Mix(Shade(body, -0.1f), Shade(body, 0.15f), (p.y - o.y + 0.4f * s) / (0.4f * s));
      });
  c.FillShape(
      [=](Vec2 p) {
        return std::min(Circle(p, o + Vec2{0, -0.16f} * s, 0.05f * s),
                        Box(p, o + Vec2{0, -0.25f} * s, Vec2{0.02f, 0.06f} * s));
      },
      Shade(body, -0.45f));
}

void Gear(Canvas& c) {
  const Vec2 o{0.5f, 0.52f};
  c.FillShape(
      [=](Vec2 p) {
        const Vec2 d = p - o;
        const float a = std::atan2(d.y, d.x);
        // The cosine has eight peaks round the circle, one per tooth, and the smoothstep flattens
        // them into blocks. The factor on the angle must stay a whole number, or the outline would
        // jump where atan2 wraps from pi to -pi.
        const float teeth = Smoothstep(-0.3f, 0.3f, std::cos(a * 8.0f)) * 0.05f;
        // The radius varies from 0.2 between teeth to 0.25 on them, less the round hole in the
        // middle.
        return Subtract(glm::length(d) - (0.2f + teeth), Circle(p, o, 0.08f));
      },
      kInk);
}

void Replay(Canvas& c) {
  const Vec2 o{0.5f, 0.52f};
  c.FillShape(
      [=](Vec2 p) {
        const Vec2 d = p - o;
        const float a = std::atan2(d.y, d.x);
        // Angles count from the right, so 1.2 to 2.2 radians, about 69 to 126 degrees, opens a gap
        // round the top of the ring. The +1 removes the ring there.
        const float arc = Intersect(Ring(p, o, 0.19f, 0.045f), (a > 1.2f && a < 2.2f) ? 1.0f : -1.0f);
        // The arrowhead is centred on the ring's top, 0.19 above the middle, and points left. It
        // is joined after the cut, since otherwise the gap would remove part of it too.
        return std::min(
            arc, Triangle(p, o + Vec2{-0.02f, 0.29f}, o + Vec2{-0.02f, 0.09f}, o + Vec2{-0.17f, 0.19f}));
      },
      kInk);
}

void PlayFilm(Canvas& c) {
  c.FillShape(
      [](Vec2 p) {
        // The inner box is 0.05 smaller on each side, so the frame has the same width all round.
        return Subtract(Box(p, {0.5f, 0.52f}, {0.24f, 0.17f}, 0.05f),
                        Box(p, {0.5f, 0.52f}, {0.19f, 0.12f}, 0.03f));
      },
      kInk);
  c.FillShape(
      [](Vec2 p) {
        return Triangle(p, {0.45f, 0.43f}, {0.45f, 0.61f}, {0.59f, 0.52f}) - 0.01f;
      },
      kInk);
}

void BrushSymbol(Canvas& c, Vec2 o, float s) {
  // Turns the sample point about `o` instead of the shapes, so the parts below can be laid out
  // upright. Each part must use this same turn to stay in line with the others.
  auto q = [=](Vec2 p) { return Rotate(p, o, 35); };
  c.FillShape(
      [=](Vec2 p) {
        return Box(q(p), o + Vec2{0, 0.16f} * s, Vec2{0.05f, 0.2f} * s, 0.04f * s);
      },
      Hex("#8E5BD6"));
  c.FillShape(
      [=](Vec2 p) {
        return Box(q(p), o + Vec2{0, -0.06f} * s, Vec2{0.065f, 0.04f} * s, 0.01f * s);
      },
      Hex("#D0D3DC"));
  c.FillShape(
      [=](Vec2 p) {
        const Vec2 r = q(p);
        // The ellipse gives the bristles their belly, ending at -0.31, and the triangle draws them
        // out to a tip at -0.36. The smooth union rounds the joint, with a blend width that scales
        // with the symbol.
        return SmoothUnion(
            Ellipse(r, o + Vec2{0, -0.19f} * s, Vec2{0.075f, 0.12f} * s),
            Triangle(r, o + Vec2{-0.07f, -0.12f} * s, o + Vec2{0.07f, -0.12f} * s, o + Vec2{0, -0.36f} * s),
            0.03f * s);
      },
      Hex("#FF5C93"));
  c.FillShape(
      [=](Vec2 p) {
        return Ellipse(q(p), o + Vec2{-0.025f, -0.17f} * s, Vec2{0.015f, 0.06f} * s);
      },
      Hex("#FFFFFF80"));
}

// The bars turn about the shared origin `o`, not about their own middles, so changing an angle
// also moves a bar that lies off the origin. The pivot is painted over both jaws and the lever
// over the pivot.
void ClipperSymbol(Canvas& c, Vec2 o, float s) {
  const Color steel = Hex("#9AA3B5"), dark = Hex("#5D6577");
  c.FillShape(
      [=](Vec2 p) {
        return Box(Rotate(p, o, -8), o + Vec2{0, -0.02f} * s, Vec2{0.34f, 0.05f} * s, 0.05f * s);
      },
      dark);
  c.FillShape(
      [=](Vec2 p) {
        return Box(Rotate(p, o, 10), o + Vec2{0, 0.1f} * s, Vec2{0.34f, 0.05f} * s, 0.05f * s);
      },
      steel);
  c.FillShape([=](Vec2 p) { return Circle(p, o + Vec2{0.2f, 0.04f} * s, 0.045f * s); }, Hex("#E3E7EF"));
  c.FillShape(
      [=](Vec2 p) {
        return Box(Rotate(p, o, 25), o + Vec2{-0.02f, 0.24f} * s, Vec2{0.3f, 0.035f} * s, 0.035f * s);
      },
      Hex("#FF7FA8"));
}

Canvas Bubble(const std::function<void(Canvas&)>& icon) {
  Canvas c(kBubbleSize, kBubbleSize);
  const Vec2 o{0.5f, 0.5f};
  c.Paint(
      [=](Vec2 p) {
        // Distance from the centre as a share of the bubble's radius. The white is 0.25 opaque out
        // to 0.6 of it and rises to 0.7 at the edge, like a thin film seen from the side.
        const float r = glm::length(p - o) / 0.46f;
        return Color{1, 1, 1, 0.25f + 0.45f * Smoothstep(0.6f, 1.0f, r)};
      },
      Bounds::Around(o, 0.5f));
  // Cuts the painted square to a disc. This comes before the icon, so the icon itself is not cut.
  c.Mask([=](Vec2 p) { return Circle(p, o, 0.46f); });
  c.FillShape([=](Vec2 p) { return Ring(p, o, 0.455f, 0.012f); }, Hex("#FFFFFFE0"));
  icon(c);
  // The highlight goes over the icon, which makes the icon look as if it were inside the bubble.
  c.FillShape(
      [=](Vec2 p) {
        return Ellipse(Rotate(p, o + Vec2{-0.2f, 0.22f}, 40), o + Vec2{-0.2f, 0.22f}, {0.06f, 0.13f});
      },
      Hex("#FFFFFFB0"));
  return c;
}

// Gives the frame the canvas's own proportions so that circles stay round: 256 by 96 pixels
// becomes about 2.67 by 1, and 512 by 128 becomes 4 by 1. `draw` gets that width to place things
// from the right edge or the middle.
Canvas Wide(int w, int h, const std::function<void(Canvas&, float)>& draw) {
  Canvas c(w, h);
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  c.SetFrameRect({0, 0}, {aspect, 1});
  draw(c, aspect);
  return c;
}

// `code` ends the picture's name and `label` is the text drawn on it, so the two can differ.
struct Language {
  const char* code;
  const char* label;
  Color colour;
  MotifKind emblem;
};

// Each language gets its own colour and emblem beside its code, so the headers are told apart at a
// glance even without words.
const Language kLanguages[] = {
    {"CNS", "CNS", Hex("#E84855"), MotifKind::Flower}, {"CNT", "CNT", Hex("#C0392B"), MotifKind::Sparkle},
    {"DE", "DE", Hex("#F2A541"), MotifKind::Star},     {"JP", "JP", Hex("#F06292"), MotifKind::Daisy},
    {"KR", "KR", Hex("#5C7CFA"), MotifKind::Moon},     {"RU", "RU", Hex("#3F88C5"), MotifKind::Snowflake},
    {"ES", "ES", Hex("#FF7043"), MotifKind::Sun},      {"EN", "EN", Hex("#8E5BD6"), MotifKind::Heart},
};

Canvas Header(const Language& lang) {
  return Wide(kHeaderWidth, kHeaderHeight, [&](Canvas& c, float w) {
    const Color ribbon = Hex("#FF8FB1"), deep = Hex("#E0577F");
    // Ribbon tails behind, then the band with a stitched edge.
    for (int side = -1; side <= 1; side += 2) {
      const float x = side < 0 ? 0.28f : w - 0.28f;
      c.FillShape(
          [=](Vec2 p) {
            // The notch's base lies 0.01 beyond the tail's outer end, so the cut goes right
            // through the edge. `side` mirrors it: on the left the tail ends at 0.02 and the notch
            // runs from 0.01 in to 0.18.
            return Subtract(
                Box(p, {x, 0.42f}, {0.26f, 0.2f}, 0.02f),
                Triangle(p, {x + 0.27f * side, 0.2f}, {x + 0.27f * side, 0.64f}, {x + 0.1f * side, 0.42f}));
          },
          deep);
    }
    // The band starts at 0.32 from each end and covers the tails' inner parts, so it must be drawn
    // after them.
    RaisedBox(c, {w * 0.5f, 0.52f}, {w * 0.5f - 0.32f, 0.36f}, 0.12f, ribbon);
    c.FillShape(
        [=](Vec2 p) {
          // The absolute value turns the filled box into its outline, 0.008 to either side of the
          // edge.
          const float edge = std::abs(Box(p, {w * 0.5f, 0.53f}, {w * 0.5f - 0.4f, 0.28f}, 0.08f)) - 0.008f;
          // Repeats every 2 / 25 = 0.08 along x and is negative for 0.036 of that, which is one
          // stitch. Adding 100 keeps the value positive, because fmod takes the sign of its first
          // argument.
          const float dash = std::abs(std::fmod(p.x * 25.0f + 100.0f, 2.0f) - 1.0f) - 0.45f;
          // The larger distance keeps what is both on the outline and in a stitch. The factor
          // brings the dash value, which changes 25 times as fast as x, nearer to the scale of a
          // distance.
          return std::max(edge, dash * 0.02f);
        },
        Hex("#FFFFFFB0"));
    // The language badge: a disc in its colour carrying its emblem, and the code beside it.
    const Vec2 badge{0.78f, 0.53f};
    // The white disc stays visible as a rim 0.04 wide round the coloured one.
    c.FillShape([=](Vec2 p) { return Circle(p, badge, 0.27f); }, Hex("#FFFFFF"));
    c.FillShape([=](Vec2 p) { return Circle(p, badge, 0.23f); }, lang.colour);
    Motif(lang.emblem, badge, 0.3f, {Hex("#FFFFFF"), Shade(lang.colour, 0.5f)}).Draw(c);
    DrawText(c, lang.label, {w * 0.5f + 0.3f, 0.53f}, 0.3f, 0.075f, Hex("#FFFFFF"));
    // Four dots for the social buttons below the header.
    for (int i = 0; i < 4; ++i) {
      const Vec2 d{w - 1.15f + 0.2f * i, 0.53f};
      c.FillShape([=](Vec2 p) { return Circle(p, d, 0.06f); }, i % 2 ? Hex("#FFFFFF") : Hex("#FFE3EC"));
    }
  });
}

}  // namespace

// Nothing is painted here; the pictures are made when the jobs run. Their names are the paths
// under which the pictures are known.
std::vector<ArtJob> InterfaceArtJobs() {
  std::vector<ArtJob> jobs;
  jobs.push_back({"Sprites/UI/Button", [] {
                    return Wide(256, 96, [](Canvas& c, float w) {
                      RaisedBox(c, {w * 0.5f, 0.52f}, {w * 0.5f - 0.06f, 0.4f}, 0.36f, Hex("#FF6F9F"));
                    });
                  }});
  jobs.push_back({"Sprites/UI/ButtonAlt", [] {
                    return Wide(256, 96, [](Canvas& c, float w) {
                      RaisedBox(c, {w * 0.5f, 0.52f}, {w * 0.5f - 0.06f, 0.4f}, 0.36f, Hex("#3CC8B4"));
                    });
                  }});
  jobs.push_back(
      {"Sprites/UI/Panel", [] {
         Canvas c(512, 512);
         // The darker box reaches 0.01 past the face at the sides and 0.02 below it, while their
         // tops are level, so the edge reads as a shadow underneath.
         c.FillShape([](Vec2 p) { return Box(p, {0.5f, 0.49f}, {0.48f, 0.48f}, 0.08f); }, Hex("#E48FAE"));
         c.FillShapeWith(
             [](Vec2 p) {
               return Box(p, {0.5f, 0.5f}, {0.47f, 0.47f}, 0.075f);
             },
             [](Vec2 p) { return Mix(Hex("#FFF1F5"), Hex("#FFFBF7"), p.y); });
         c.FillShape(
             [](Vec2 p) {
               return std::abs(Box(p, {0.5f, 0.5f}, {0.44f, 0.44f}, 0.06f)) - 0.004f;
             },
             Hex("#FFB3C8"));
         return c;
       }});
  jobs.push_back({"Sprites/UI/Close", [] { return RoundIcon(Hex("#F25C7A"), Cross); }});
  jobs.push_back({"Sprites/UI/Home", [] { return RoundIcon(Hex("#9B7BEA"), House); }});
  jobs.push_back({"Sprites/UI/Next", [] { return RoundIcon(Hex("#3CC8B4"), Arrow); }});
  jobs.push_back({"Sprites/UI/Camera", [] {
                    return RoundIcon(Hex("#FF6F9F"), [](Canvas& c) {
                      CameraSymbol(c, {0.5f, 0.5f}, 1.0f, Hex("#FFFFFF"), Hex("#FF6F9F"));
                    });
                  }});
  jobs.push_back({"Sprites/UI/Settings", [] { return RoundIcon(Hex("#7C8DB5"), Gear); }});
  jobs.push_back({"Sprites/UI/Replay", [] { return RoundIcon(Hex("#FFB347"), Replay); }});
  jobs.push_back({"Sprites/UI/Video", [] { return RoundIcon(Hex("#4FA3F7"), PlayFilm); }});
  jobs.push_back({"Sprites/UI/Star", [] {
                    Canvas c(kIconSize, kIconSize);
                    Motif(MotifKind::Star, {0.5f, 0.5f}, 0.95f, {Hex("#FFC93C"), Hex("#FFFFFF")}).Draw(c);
                    return c;
                  }});
  jobs.push_back({"Sprites/UI/Like", [] {
                    Canvas c(kIconSize, kIconSize);
                    Motif(MotifKind::Heart, {0.5f, 0.5f}, 0.85f, {Hex("#FF4F81"), Hex("#FFFFFF")}).Draw(c);
                    return c;
                  }});
  jobs.push_back({"Sprites/UI/Lock", [] {
                    Canvas c(kIconSize, kIconSize);
                    // The origin sits above the middle because the body hangs from it: 0.4 * 1.15
                    // = 0.46 puts its lower edge at 0.16.
                    Padlock(c, {0.5f, 0.62f}, 1.15f, Hex("#B9A8D9"));
                    return c;
                  }});
  jobs.push_back({"Sprites/UI/Treasure", [] {
                    Canvas c(kIconSize, kIconSize);
                    // A glow painted first, behind the gift: half opaque within 0.1 of the middle
                    // and fully clear from 0.5 on, so the corners stay transparent.
                    c.Paint([](Vec2 p) {
                      return Color{1, 0.95f, 0.7f,
                                   0.5f * (1 - Smoothstep(0.1f, 0.5f, glm::length(p - Vec2{0.5f, 0.5f})))};
                    });
                    Motif(MotifKind::Gift, {0.5f, 0.5f}, 0.82f, {Hex("#FF6F9F"), Hex("#FFD23F")}).Draw(c);
                    Motif(MotifKind::Sparkle, {0.8f, 0.8f}, 0.22f, {Hex("#FFFFFF"), Hex("#FFE066")}).Draw(c);
                    return c;
                  }});
  jobs.push_back({"Sprites/game_bubble_1", [] {
                    return Bubble([](Canvas& c) { ClipperSymbol(c, {0.5f, 0.48f}, 0.95f); });
                  }});
  jobs.push_back({"Sprites/game_bubble_2", [] {
                    return Bubble([](Canvas& c) { DrawBottle(c, {0.5f, 0.2f}, 0.58f, Hex("#FF5C93")); });
                  }});
  jobs.push_back({"Sprites/game_bubble_3", [] {
                    return Bubble([](Canvas& c) { BrushSymbol(c, {0.5f, 0.5f}, 1.1f); });
                  }});
  jobs.push_back({"Sprites/game_bubble_4", [] {
                    return Bubble([](Canvas& c) {
                      Motif(MotifKind::Gem, {0.5f, 0.5f}, 0.62f, {Hex("#7FD3FF"), Hex("#FFFFFF")}).Draw(c);
                    });
                  }});
  for (const Language& lang : kLanguages) {
    // The job keeps a reference to the table entry and runs after this function has returned. That
    // works because kLanguages has static storage; a local copy of the entry would be gone by
    // then.
    jobs.push_back(
        {std::string("Sprites/SettingLang/Connect_") + lang.code, [&lang] { return Header(lang); }});
  }
  return jobs;
}

}  // namespace contentgen
