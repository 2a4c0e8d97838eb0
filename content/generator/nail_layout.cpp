/*
 * Paints finished nails and polish bottles onto a canvas the caller supplies, back to front, so
 * the order of the calls decides what lies on top. A nail is drawn by mapping each canvas point
 * back into the design's own space, where one mapping serves outline, shadow and colour lookup.
 * The row of five repeats that with a table of places, and the bottle is a stack of rounded boxes
 * sized by its height.
 */
#include "content/generator/nail_layout.h"

#include "content/generator/nail_space.h"

namespace contentgen {

using namespace sdf;

void DrawNail(Canvas& canvas, const Canvas& design, Vec2 centre, float width, float degrees) {
  const float length = width / kNailAspect;
  const float px = canvas.PixelSize();
  auto local = [=](Vec2 p) {
    // Undoes the nail's turn, then scales so that its width is 1 and its centre falls at (0.5, 0.5
    // kNailLength). Both axes are divided by width, so the shape is not stretched.
    const Vec2 q = Rotate(p, centre, degrees);
    return Vec2{(q.x - centre.x) / width + 0.5f, (q.y - centre.y) / width + 0.5f * kNailLength};
  };
  auto outline = [=](Vec2 p) { return NailOutline(local(p)) * width; };
  const Bounds b = Bounds::Around(centre, 0.6f * length + 3 * px);
  canvas.Paint(
      [=](Vec2 p) {
        // Sampling up and to the left moves the shadow down and right, by 0.048 and 0.072 of the
        // width. The shift precedes the turn in local, so shadows fall the same way at any angle.
        const float d = outline(p + Vec2{-0.012f, 0.018f} * width * 4.0f);
        return Color{0.2f, 0.1f, 0.15f, 0.22f * std::clamp(0.5f - d / (px * 5), 0.0f, 1.0f)};
      },
      b);
  canvas.FillShapeWith(
      outline,
      [&](Vec2 p) {
        const Vec2 n = local(p);
        const Color s = design.Sample(n.x, n.y / kNailLength);
        // Dividing by alpha recovers the full colour of a translucent sample. The threshold avoids
        // dividing by zero, and a bare spot turns white.
        Color c = s.a > 1e-4f ? Color{s.r / s.a, s.g / s.a, s.b / s.a, 1} : Color{1, 1, 1, 1};
        // Gloss: a soft highlight down the left side and a darker rim.
        const float gloss = Smoothstep(0.1f, 0.2f, n.x) * (1 - Smoothstep(0.26f, 0.36f, n.x)) *
                            Smoothstep(0.2f, 0.45f, n.y) * (1 - Smoothstep(0.95f, 1.15f, n.y));
        c = Mix(c, Color{1, 1, 1, 1}, 0.35f * gloss);
        // The rim darkens over the last three pixels inside the outline.
        const float rim = Smoothstep(-3.0f * px, 0.0f, outline(p));
        return Shade(c, -0.18f * rim);
      },
      b);
}

void DrawFiveNails(Canvas& canvas, const std::array<Canvas, 5>& designs) {
  struct Spot {
    Vec2 centre;
    float width;
    float degrees;
  };
  // Fingertips seen from above: the middle finger highest, the thumb low and turned in.
  static const Spot kSpots[5] = {{{0.13f, 0.47f}, 0.17f, 12},
                                 {{0.33f, 0.58f}, 0.19f, 5},
                                 {{0.545f, 0.62f}, 0.2f, 0},
                                 {{0.755f, 0.555f}, 0.195f, -6},
                                 {{0.75f, 0.2f}, 0.225f, -48}};
  for (int i = 0; i < 5; ++i)
    DrawNail(canvas, designs[i], kSpots[i].centre, kSpots[i].width, kSpots[i].degrees);
}

void DrawBottle(Canvas& canvas, Vec2 base, float h, Color polish) {
  const Vec2 body = base + Vec2{0, 0.3f * h};
  const Bounds b = Bounds::Around(base + Vec2{0, 0.5f * h}, 0.6f * h);
  canvas.FillShape(
      [=](Vec2 p) {
        return Box(p, base + Vec2{0, 0.78f * h}, Vec2{0.1f, 0.22f} * h, 0.04f * h);
      },
      Hex("#2E2A33"), b);
  canvas.FillShape(
      [=](Vec2 p) {
        return Box(p, base + Vec2{0, 0.58f * h}, Vec2{0.14f, 0.05f} * h, 0.02f * h);
      },
      Hex("#FFFFFFB0"), b);
  canvas.FillShape(
      [=](Vec2 p) {
        return Box(p, body, Vec2{0.28f, 0.3f} * h, 0.1f * h);
      },
      Hex("#FFFFFFC8"), b);
  canvas.FillShapeWith(
      [=](Vec2 p) {
        return Box(p, body + Vec2{0, -0.02f * h}, Vec2{0.24f, 0.25f} * h, 0.08f * h);
      },
      [=](Vec2 p) {
        // The blend is 0 at the glass's top edge and 1 at its bottom, 0.6 h lower, so the polish
        // darkens downwards.
        return Mix(Shade(polish, 0.12f), Shade(polish, -0.15f), (body.y + 0.3f * h - p.y) / (0.6f * h));
      },
      b);
  canvas.FillShape(
      [=](Vec2 p) {
        return Box(p, body + Vec2{-0.14f, 0.04f} * h, Vec2{0.035f, 0.16f} * h, 0.03f * h);
      },
      Hex("#FFFFFF70"), b);
}

}  // namespace contentgen
