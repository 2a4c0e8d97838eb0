/*
 * Paints the skins, stamps, masks, theme pages and particles in code and hands them out as named
 * jobs. SurfaceArtJobs only pairs each asset path with a function; a picture is painted when its
 * job is called. The painters work in coordinates from 0 to 1 with y pointing up, and build a
 * picture from back to front, so the order of the fills decides what covers what. Random variation
 * comes from fixed seeds, so a job does not depend on which others ran before it.
 */
#include "content/generator/surface_art.h"

#include "content/generator/motifs.h"
#include "content/generator/noise.h"
#include "content/generator/rng.h"

namespace contentgen {

using namespace sdf;

namespace {

// Skin that tiles, because the hand's texture coordinates may wrap: blotches of a rosier tone,
// a fine grain and sparse pores, all on periodic noise.
Canvas Skin(Color tone, uint32_t seed) {
  Canvas c(kSkinSize, kSkinSize);
  // Each second argument here is repeated as the scale of p below (4, 32, 160). A width of 1 then
  // crosses exactly one period, which is what makes opposite edges meet; change the two together.
  const Noise blotch(seed, 4), grain(seed + 7, 32), pores(seed + 13, 160);
  const Color rosy = Mix(tone, Hex("#D9736B"), 0.22f);
  const Color warm = Shade(tone, 0.06f);
  c.Paint([&](Vec2 p) {
    const float b = blotch.Fractal(p * 4.0f, 3);
    const float g = grain.Fractal(p * 32.0f, 2);
    const float pore = Smoothstep(0.78f, 0.9f, pores.Value(p * 160.0f));
    // The blotches stay faint: at most 0.6 of the way to a tone that is itself 0.22 of the way to
    // the rose, about 13% in all.
    Color col = Mix(warm, rosy, Smoothstep(0.35f, 0.8f, b) * 0.6f);
    col = Shade(col, (g - 0.5f) * 0.06f);
    return Shade(col, -0.045f * pore);
  });
  return c;
}

// White throughout, with the shape in the alpha alone: solid within 0.15 of the centre and fading
// to nothing at 0.5, so the square's edges leave no mark.
Canvas SoftStamp() {
  Canvas c(kStampSize, kStampSize);
  c.Paint([](Vec2 p) {
    const float r = glm::length(p - Vec2{0.5f, 0.5f}) / 0.5f;
    return Color{1, 1, 1, 1.0f - Smoothstep(0.3f, 1.0f, r)};
  });
  return c;
}

Canvas FullStamp() {
  Canvas c(64, 64);
  c.Fill(Color::White());
  return c;
}

Canvas PreviewMask(char shape) {
  Canvas c(kMaskSize, kMaskSize);
  const Vec2 o{0.5f, 0.5f};
  Sdf mask;
  switch (shape) {
    case 'B':
      mask = [=](Vec2 p) { return Box(p, o, {0.47f, 0.47f}, 0.14f); };
      break;
    case 'C':
      mask = [=](Vec2 p) { return Circle(p, o, 0.48f); };
      break;
    default:
      // A scalloped badge: a circle with twelve soft bumps.
      mask = [=](Vec2 p) {
        const Vec2 d = p - o;
        const float a = std::atan2(d.y, d.x);
        // Twelve waves of the cosine move the edge between 0.425 and 0.475. This is the gap along
        // the radius rather than the true distance, close enough while the bumps are shallow.
        return glm::length(d) - (0.45f + 0.025f * std::cos(a * 12.0f));
      };
      break;
  }
  c.FillShape(mask, Color::White());
  return c;
}

// The look of one theme page: a gradient from bottom to top, an accent for the frame, a large hero
// motif and two kinds of small motif around it. The second small kind uses scatterColors with main
// and second exchanged.
struct Theme {
  Color top, bottom, accent;
  MotifKind hero, scatter, scatter2;
  MotifColors heroColors, scatterColors;
};

Theme ThemeLook(int k) {
  switch (k) {
    case 1:
      return {Hex("#5B3A8E"),
              Hex("#1E1035"),
              Hex("#FFB347"),
              MotifKind::Pumpkin,
              MotifKind::Bat,
              MotifKind::Star,
              {Hex("#FF8C1A"), Hex("#3B1F0E")},
              {Hex("#140A20"), Hex("#FFE66D")}};
    case 2:
      return {Hex("#D7263D"),
              Hex("#7A0F1E"),
              Hex("#F2C14E"),
              MotifKind::Tree,
              MotifKind::Snowflake,
              MotifKind::Star,
              {Hex("#2E8B57"), Hex("#E63946")},
              {Hex("#FFFFFF"), Hex("#F2C14E")}};
    case 3:
      return {Hex("#FFC2D4"),
              Hex("#F27BA0"),
              Hex("#FFFFFF"),
              MotifKind::CatFace,
              MotifKind::Paw,
              MotifKind::Fish,
              {Hex("#F6A04D"), Hex("#FF8FAB")},
              {Hex("#FFFFFF"), Hex("#FFE0EA")}};
    // Theme 4, and also the answer for any number outside 1 to 3.
    default:
      return {Hex("#CFF3DA"),
              Hex("#7FCB98"),
              Hex("#FFFFFF"),
              MotifKind::Bunny,
              MotifKind::Carrot,
              MotifKind::Egg,
              {Hex("#FFFFFF"), Hex("#FFB3C7")},
              {Hex("#FF8A1F"), Hex("#FFE066")}};
  }
}

Canvas ThemePage(int k, bool light) {
  Canvas c(kThemePageSize, kThemePageSize);
  const Theme t = ThemeLook(k);
  auto card = [](Vec2 p) { return Box(p, {0.5f, 0.5f}, {0.47f, 0.47f}, 0.1f); };
  c.FillShapeWith(card, [&](Vec2 p) { return Mix(t.bottom, t.top, Smoothstep(0.0f, 1.0f, p.y)); });
  c.FillShape([&](Vec2 p) { return Circle(p, {0.5f, 0.46f}, 0.33f); }, WithAlpha(Shade(t.top, 0.5f), 0.35f));
  // Seeded by the theme alone, so the locked page and its "_Light" twin get motifs of the same
  // sizes and differ in colour only.
  Rng rng("theme page", static_cast<uint64_t>(k));
  const Vec2 spots[6] = {{0.17f, 0.8f},  {0.83f, 0.78f}, {0.14f, 0.22f},
                         {0.86f, 0.24f}, {0.5f, 0.88f},  {0.3f, 0.1f}};
  for (int i = 0; i < 6; ++i) {
    const float s = rng.Range(0.13f, 0.18f);
    // Even spots take the first kind and odd spots the second. In theme 2 the snowflakes are white
    // with gold and the stars gold with white.
    const MotifColors swapped{t.scatterColors.second, t.scatterColors.main};
    Motif(i % 2 ? t.scatter2 : t.scatter, spots[i], s, i % 2 ? swapped : t.scatterColors).Draw(c);
  }
  Motif(t.hero, {0.5f, 0.47f}, 0.52f, t.heroColors).Draw(c);
  // Taking the absolute value turns the card into a band along its edge, lying 0.007 to 0.023
  // inside it.
  c.FillShape([&](Vec2 p) { return std::abs(card(p) + 0.015f) - 0.008f; }, WithAlpha(t.accent, 0.9f));
  if (!light) {
    // The locked look: the same page, greyed and dimmed.
    c.Recolor([](Color s) { return Shade(Desaturate(s, 0.8f), -0.35f); });
  }
  return c;
}

Canvas Particle(int kind) {
  Canvas c(kParticleSize, kParticleSize);
  const Vec2 o{0.5f, 0.5f};
  // A faint white glow behind the motif, gone by 0.5 from the centre so that it is not cut off at
  // the sprite's sides.
  c.Paint([&](Vec2 p) {
    const float r = glm::length(p - o);
    return Color{1, 1, 1, 0.35f * (1.0f - Smoothstep(0.1f, 0.5f, r))};
  });
  switch (kind) {
    case 0:
      Motif(MotifKind::Heart, o, 0.8f, {Hex("#FF4F81"), Hex("#FFFFFF")}).Draw(c);
      break;
    case 1:
      Motif(MotifKind::Flower, o, 0.95f, {Hex("#FF9EC4"), Hex("#FFE066")}).Draw(c);
      break;
    default: {
      c.FillShape([&](Vec2 p) { return Circle(p, o, 0.4f); }, Hex("#FFD23F"));
      c.FillShape([&](Vec2 p) { return Circle(p, o + Vec2{-0.08f, 0.1f}, 0.22f); }, Hex("#FFE680"));
      for (int side = -1; side <= 1; side += 2) {
        c.FillShape(
            [&](Vec2 p) {
              // Keeps the part of the ring above its centre, which makes each eye a smiling arch.
              return Intersect(Ring(p, o + Vec2{0.14f * side, 0.06f}, 0.06f, 0.018f), o.y + 0.06f - p.y);
            },
            Hex("#5A3A1A"));
        c.FillShape(
            [&](Vec2 p) {
              return Circle(p, o + Vec2{0.24f * side, -0.06f}, 0.055f);
            },
            Hex("#FF8FA3B0"));
      }
      c.FillShape(
          [&](Vec2 p) {
            // The lower half of a disc: an open, laughing mouth with a flat top at y 0.44.
            return Intersect(Circle(p, o + Vec2{0, -0.06f}, 0.2f), p.y - (o.y - 0.06f));
          },
          Hex("#5A3A1A"));
      c.FillShape(
          [&](Vec2 p) {
            // The tongue is clipped to a circle 0.01 smaller than the mouth's, which leaves a thin
            // dark rim beneath it.
            return Intersect(
                Intersect(Circle(p, o + Vec2{0, -0.24f}, 0.09f), Circle(p, o + Vec2{0, -0.06f}, 0.19f)),
                p.y - (o.y - 0.07f));
          },
          Hex("#FF6F7F"));
      break;
    }
  }
  return c;
}

}  // namespace

std::vector<ArtJob> SurfaceArtJobs() {
  std::vector<ArtJob> jobs;
  const Color tones[3] = {Hex("#F6D5C3"), Hex("#DDA684"), Hex("#98603F")};
  for (int i = 0; i < 3; ++i) {
    // The job runs after this loop has ended, so it holds copies of tones and i; references would
    // dangle. Seeds 11, 12 and 13, with their offsets of 7 and 13, never coincide between skins.
    jobs.push_back({"Textrue/Skin" + std::to_string(i + 1),
                    [=] { return Skin(tones[i], 11u + static_cast<uint32_t>(i)); }});
  }
  jobs.push_back({"Textrue/BrushTextrue", SoftStamp});
  jobs.push_back({"Textrue/BrushAll", FullStamp});
  for (char shape : {'B', 'C', 'D'}) {
    jobs.push_back(
        {std::string("Sprites/PreMaskImg/PreMaskImg") + shape, [=] { return PreviewMask(shape); }});
  }
  for (int k = 1; k <= 4; ++k) {
    const std::string base = "SpecialPage/Special_0" + std::to_string(k);
    jobs.push_back({base, [=] { return ThemePage(k, false); }});
    jobs.push_back({base + "_Light", [=] { return ThemePage(k, true); }});
  }
  jobs.push_back({"Sprites/Particles/Like", [] { return Particle(0); }});
  jobs.push_back({"Sprites/Particles/Flower", [] { return Particle(1); }});
  jobs.push_back({"Sprites/Particles/Emoji", [] { return Particle(2); }});
  return jobs;
}

}  // namespace contentgen
