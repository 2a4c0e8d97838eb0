/*
 * Paints small round icons (a coin, a share button, a marker and three skin swatches) and lists
 * them as named jobs. Each painter starts from a canvas of its own and stacks fills from back to
 * front in coordinates from 0 to 1, y pointing up. The canvas is returned to whoever runs the job,
 * so the painters share no state beyond their size.
 */
#include "content/generator/view_art.h"

#include "content/draw/palette.h"
#include "content/generator/colors.h"
#include "content/generator/motifs.h"
#include "content/generator/nail_layout.h"

namespace contentgen {

using namespace sdf;

namespace {

constexpr int kSize = 128;

Canvas Coin() {
  Canvas c(kSize, kSize);
  const Vec2 o{0.5f, 0.5f};
  // Set lower than the face, this darker disc shows as a rim about 0.035 thick at the bottom and
  // is hidden at the top.
  c.FillShape([=](Vec2 p) { return Circle(p, o + Vec2{0, -0.025f}, 0.44f); }, Hex("#D98A14"));
  c.FillShapeWith([=](Vec2 p) { return Circle(p, o, 0.43f); },
                  [](Vec2 p) { return Mix(Hex("#F2A93B"), Hex("#FFE07A"), p.y); });
  c.FillShape([=](Vec2 p) { return Ring(p, o, 0.32f, 0.025f); }, Hex("#E3961EC0"));
  Motif(MotifKind::Star, o, 0.42f, {Hex("#FFF4C2"), Hex("#E8961E")}).Draw(c);
  // Rotate turns the sample point about the coin's centre, so the shine is carried round the coin
  // as well as tilted.
  c.FillShape([=](Vec2 p) { return Ellipse(Rotate(p, o, 35), o + Vec2{-0.16f, 0.2f}, {0.06f, 0.14f}); },
              Hex("#FFFFFF90"));
  return c;
}

Canvas Share() {
  Canvas c(kSize, kSize);
  const Color face = Hex("#9B7BEA");
  // The same raised look as the coin, with a deeper lip: about 0.08 at the bottom.
  c.FillShape([](Vec2 p) { return Circle(p, {0.5f, 0.46f}, 0.45f); }, Shade(face, -0.28f));
  c.FillShapeWith([](Vec2 p) { return Circle(p, {0.5f, 0.52f}, 0.43f); },
                  [=](Vec2 p) { return Mix(Shade(face, -0.04f), Shade(face, 0.14f), p.y); });
  // Three joined dots: the sign of sharing.
  const Vec2 a{0.36f, 0.52f}, b{0.64f, 0.68f}, d{0.64f, 0.36f};
  // The minimum of two distances is the union of the bars, so they are filled as one shape. The
  // dots come afterwards and cover the bars' ends.
  c.FillShape([=](Vec2 p) { return std::min(Segment(p, a, b, 0.03f), Segment(p, a, d, 0.03f)); }, Hex("#FFFFFF"));
  for (Vec2 q : {a, b, d}) c.FillShape([=](Vec2 p) { return Circle(p, q, 0.085f); }, Hex("#FFFFFF"));
  return c;
}

Canvas Marker() {
  Canvas c(kSize, kSize);
  c.Paint([](Vec2 p) {
    // Solid out to about 0.37 from the centre, then fading to clear at 0.48, just inside the
    // canvas.
    const float r = glm::length(p - Vec2{0.5f, 0.5f}) / 0.48f;
    return Color{1, 1, 1, 1 - Smoothstep(0.78f, 1.0f, r)};
  });
  return c;
}

// A fingertip with its nail in the skin's tone.
Canvas Skin(Color tone) {
  Canvas c(kSize, kSize);
  c.FillShape([](Vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.47f); }, Hex("#FFFFFF"));
  // A darker, slightly wider finger beneath the real one leaves an outline at the sides and the
  // bottom.
  c.FillShape([](Vec2 p) { return Box(p, {0.5f, 0.36f}, {0.2f, 0.3f}, 0.19f); }, Shade(tone, -0.12f));
  c.FillShape([](Vec2 p) { return Box(p, {0.5f, 0.38f}, {0.18f, 0.29f}, 0.17f); }, tone);
  c.FillShape([](Vec2 p) { return Box(p, {0.5f, 0.56f}, {0.1f, 0.12f}, 0.09f); }, Hex("#FF8FB1"));
  c.FillShape([](Vec2 p) { return Ellipse(p, {0.47f, 0.6f}, {0.03f, 0.06f}); }, Hex("#FFFFFFA0"));
  c.FillShape([](Vec2 p) { return Ring(p, {0.5f, 0.5f}, 0.46f, 0.015f); }, Hex("#F48FB1"));
  return c;
}

}  // namespace

std::vector<ArtJob> ViewArtJobs() {
  std::vector<ArtJob> jobs = {
      {"Sprites/UI2/Coin", Coin},
      {"Sprites/UI2/Share", Share},
      {"Sprites/UI2/Marker", Marker},
  };
  for (int i = 0; i < 3; ++i) {
    jobs.push_back({"Sprites/UI2/Skin" + std::to_string(i + 1),
                    [i] { return Skin(content::palette::kSkinTones[i]); }});
  }
  return jobs;
}

}  // namespace contentgen
