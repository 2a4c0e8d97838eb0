/*
 * Defines the looks of pills, cards and badges, and paints a look as stacked rounded boxes.
 * DrawPlate works from back to front, lip, border, face, then gloss, and each layer relies on the
 * next to cover the part that should not show.
 */
#include "content/draw/plate.h"

#include <algorithm>
#include <cmath>

#include "content/draw/palette.h"

namespace content::draw {

Color Shade(Color c, float t) {
  const Color target = t >= 0 ? Color::White() : Color::Black();
  Color out = Color::Lerp(c, target, std::abs(t));
  // Lerp moves alpha towards the target's as well, so it is put back.
  out.a = c.a;
  return out;
}

// Gloss keeps its default of true here, unlike in the other two looks.
PlateLook PillLook(Color face, Color deep) {
  PlateLook look;
  look.top = Shade(face, 0.14f);
  look.bottom = face;
  look.radius = 1000;  // clamped to half the height: a pill
  look.border = 4;
  look.borderColor = Shade(face, 0.35f);
  look.lip = 10;
  look.lipColor = deep;
  return look;
}

PlateLook CardLook() {
  PlateLook look;
  look.top = palette::kCream;
  look.bottom = palette::kCreamDeep;
  look.radius = 56;
  look.border = 8;
  look.borderColor = palette::kPanelBorder;
  look.lip = 14;
  look.lipColor = palette::kCardLip;
  look.gloss = false;
  return look;
}

PlateLook BadgeLook() {
  PlateLook look;
  look.top = palette::kWhite;
  look.bottom = palette::kCream;
  look.radius = 1000;
  look.border = 5;
  look.borderColor = palette::kBlushDeep;
  look.lip = 6;
  look.lipColor = palette::kBadgeLip;
  look.gloss = false;
  return look;
}

void DrawPlate(ArtCanvas& canvas, Rect area, const PlateLook& look) {
  const float lip = std::min(look.lip, area.height * 0.3f);
  const Rect body{area.x, area.y + lip, area.width, area.height - lip};
  // A pill 150 tall with a lip of 10 has a body of 140, so its radius of 1000 becomes 70 if it is
  // at least as wide.
  const float radius = std::min(look.radius, std::min(body.width, body.height) * 0.5f);
  if (lip > 0) {
    canvas.FillBox({body.Center().x, body.Center().y - lip}, body.Size() * 0.5f, radius, look.lipColor);
  }
  if (look.border > 0) canvas.FillBox(body.Center(), body.Size() * 0.5f, radius, look.borderColor);
  const Vec2 half = body.Size() * 0.5f - Vec2(look.border);
  // The smaller radius keeps the face's corners concentric with the border's: 70 - 4 = 66.
  canvas.FillBox(body.Center(), half, std::max(radius - look.border, 0.0f), look.bottom, look.top, body.y,
                 body.YMax());
  if (look.gloss) {
    // A soft highlight across the upper part of the face.
    const float inner = std::max(radius - look.border, 0.0f);
    // The band is inset by 0.55 of the inner radius but keeps at least 60% of the face's width:
    // with inner 66, a half width of 80 would leave 43.7, so 48 is used.
    const Vec2 glossHalf{std::max(half.x - inner * 0.55f, half.x * 0.6f), half.y * 0.24f};
    canvas.FillBox(body.Center() + Vec2{0, half.y * 0.5f}, glossHalf, glossHalf.y, palette::WhiteAlpha(64));
  }
}

}  // namespace content::draw
