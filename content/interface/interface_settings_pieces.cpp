/*
 * Draws small symbols from signed distance shapes, bakes them onto round plates as cached sprites,
 * and assembles these into switch rows and social buttons. A symbol is a plain function taking a
 * canvas, a centre and an ink, so RowIcon and SocialButton can draw the plate first and then call
 * whichever symbol they were given. In the distance functions a negative value is inside the
 * shape; std::min joins shapes and std::max intersects them. The sprites are shared by key, while
 * the scene objects are made anew on each call.
 */
#include "content/interface/interface_settings_pieces.h"

#include <algorithm>
#include <cmath>

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace content::settings {

using namespace engine;
namespace anchor = ui::anchor;

namespace {

using Symbol = void (*)(art::ArtCanvas&, Vec2 centre, Color ink);

void SpeakerSymbol(art::ArtCanvas& c, Vec2 o, Color ink) {
  c.Fill(
      c.Bounds(),
      [&](Vec2 p) {
        return art::sdf::Box(p, o + Vec2{-18, 0}, {10, 12}, 3);
      },
      ink);
  c.Fill(
      c.Bounds(),
      [&](Vec2 p) {
        return art::sdf::Triangle(p, o + Vec2{-14, 0}, o + Vec2{6, 24}, o + Vec2{6, -24});
      },
      ink);
  // Two sound waves, at radii 16 and 28 around a point 6 pixels right of the centre.
  for (float r : {16.0f, 28.0f}) {
    c.Fill(
        c.Bounds(),
        [&](Vec2 p) {
          const Vec2 d = p - (o + Vec2{6, 0});
          // Distance to a ring 6 pixels thick: at radius 16, a point 18 away gives |18 - 16| - 3 =
          // -1, which is inside.
          const float arc = std::abs(glm::length(d) - r) - 3;
          // Keeps only the part of the ring within 0.8 radians of the rightward direction. Beyond
          // that the large positive value wins the max, so a point straight above (about 1.57
          // radians) stays empty.
          return std::max(arc, std::abs(std::atan2(d.y, d.x)) > 0.8f ? 100.0f : -100.0f);
        },
        ink);
  }
}

void PhoneSymbol(art::ArtCanvas& c, Vec2 o, Color ink) {
  c.Fill(
      c.Bounds(),
      [&](Vec2 p) {
        // Taking the absolute distance to the box and subtracting 3 leaves a 6 pixel outline that
        // straddles the box's edge.
        return std::abs(art::sdf::Box(p, o, {13, 22}, 5)) - 3;
      },
      ink);
  c.Fill(
      c.Bounds(),
      [&](Vec2 p) {
        return art::sdf::Circle(p, o + Vec2{0, -14}, 2.5f);
      },
      ink);
  // A zigzag on either side of the phone; multiplying the x offsets by side mirrors it, so the
  // bends point outwards at the right and the left alike.
  for (int side = -1; side <= 1; side += 2) {
    const Vec2 base = o + Vec2{side * 26.0f, 0};
    c.Fill(
        c.Bounds(),
        [&](Vec2 p) {
          return std::min({art::sdf::Segment(p, base + Vec2{0, 14}, base + Vec2{side * 5.0f, 5}, 2.5f),
                           art::sdf::Segment(p, base + Vec2{side * 5.0f, 5}, base + Vec2{0, -5}, 2.5f),
                           art::sdf::Segment(p, base + Vec2{0, -5}, base + Vec2{side * 5.0f, -14}, 2.5f)});
        },
        ink);
  }
}

// The frame, the lens ring and the dot must not run together: the ring reaches 16 pixels from the
// centre, while the dot at (19, 19) starts about 23 away and ends 3 short of the frame's inner
// edge.
void CameraOutline(art::ArtCanvas& c, Vec2 o, Color ink) {
  c.Fill(
      c.Bounds(),
      [&](Vec2 p) {
        return std::abs(art::sdf::Box(p, o, {30, 30}, 10)) - 4;
      },
      ink);
  c.Fill(
      c.Bounds(), [&](Vec2 p) { return std::abs(art::sdf::Circle(p, o, 12)) - 4; }, ink);
  c.Fill(
      c.Bounds(),
      [&](Vec2 p) {
        return art::sdf::Circle(p, o + Vec2{19, 19}, 4);
      },
      ink);
}

// Relaxed tools: a heart that a slip of the clippers does not break.
void HeartSymbol(art::ArtCanvas& c, Vec2 o, Color ink) {
  c.Fill(
      c.Bounds(), [&](Vec2 p) { return art::sdf::Heart(p, o + Vec2{0, -3}, 32); }, ink);
}

// The key alone identifies the cached picture; the symbol and colours are not part of it, so a key
// must stay tied to one combination of them.
std::shared_ptr<Sprite> RowIcon(const char* key, Symbol symbol, Color face, Color deep) {
  return art::Cached(key, [&] {
    art::ArtCanvas c(96, 96);
    art::DrawPlate(c, c.Bounds(), art::PillLook(face, deep));
    // Four pixels above the middle of the 96 pixel canvas, because the plate's face sits above its
    // lip.
    symbol(c, {48, 52}, palette::kWhite);
    return c.ToSprite();
  });
}

/// A round button of a social page: the brand colour with its mark.
Button* SocialButton(const char* name, Transform* parent, Vec2 at, Color brand, const char* letter,
                     Symbol symbol) {
  // The name doubles as the cache key, so two buttons with different looks need different names.
  const std::string key = std::string("Social/") + name;
  auto sprite = art::Cached(key, [&] {
    art::ArtCanvas c(130, 130);
    art::DrawPlate(c, c.Bounds(), art::PillLook(brand, Color::Lerp(brand, Color::Black(), 0.3f)));
    if (symbol) symbol(c, {65, 70}, palette::kWhite);
    // A null letter must not reach DrawWord, whose string_view cannot be built from a null
    // pointer. The box is centred on (65, 70), the same point the symbol is drawn at.
    if (letter)
      c.DrawWord(letter, art::ButtonWord(74, Color::Lerp(brand, Color::Black(), 0.3f)), {20, 22, 90, 96});
    return c.ToSprite();
  });
  RectTransform* rect = ui::Element(name, parent, anchor::kCentre, at, {130, 130});
  return ui::AddButton(ui::AddImage(rect, sprite));
}

}  // namespace

Toggle* SwitchRow(const char* rowName, const char* toggleName, const char* caption, Transform* parent,
                  Vec2 position, RowSymbol symbol) {
  RectTransform* row = ui::Element(rowName, parent, anchor::kCentre, position, {780, 140});
  ui::AddSlicedImage(row, art::Plate(draw::BadgePlate(140)), Color::White(), false);
  // Stays null for a symbol the switch does not handle, and AddImage would then show a plain white
  // square; a new RowSymbol needs its own case and its own key.
  std::shared_ptr<Sprite> icon;
  switch (symbol) {
    case RowSymbol::Sound:
      icon = RowIcon("SoundIcon", SpeakerSymbol, palette::kRose, palette::kRoseDeep);
      break;
    case RowSymbol::Vibration:
      icon = RowIcon("VibrationIcon", PhoneSymbol, palette::kLilac, palette::kLilacDeep);
      break;
    case RowSymbol::Relaxed:
      icon = RowIcon("RelaxedIcon", HeartSymbol, palette::kMint, palette::kMintDeep);
      break;
  }
  // Centred 76 units from the row's left, the icon spans 28 to 124, which leaves 24 units before
  // the caption starts at 148.
  ui::AddImage(ui::Element("Icon", row, anchor::kLeft, {76, 4}, {96, 96}), std::move(icon), Color::White(),
               false);
  ui::TextStyle style;
  style.size = 50;
  style.colour = palette::kPlum;
  style.alignment = TextAnchor::MiddleLeft;
  // As wide as the gap between the icon and the switch, so that "Relaxed tools" fits as well.
  ui::AddLabel("Label", row, caption, style, {148, 6}, {380, 0});
  // The switch: the off look is the toggle's own picture, the on look its check mark over it.
  const Vec2 size{210, 96};
  // The centre lies 135 units in from the right of the 780 wide row, so the switch spans 540 to
  // 750.
  RectTransform* rect = ui::Element(toggleName, row, anchor::kRight, {-135, 4}, size);
  // This image has no sprite and an invisible colour; it is the touch target over the whole
  // switch, as both looks below are made with raycast off.
  Image* off = ui::AddImage(rect, nullptr, palette::kInvisible);
  // The off look is made before the on look so that it lies underneath: it is covered while the
  // check mark shows and seen when the mark is hidden.
  widgets::SwitchLook("Off", rect, size, false, false);
  Image* on = widgets::SwitchLook("On", rect, size, true, false);
  auto* toggle = rect->GetGameObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(off);
  toggle->SetCheckmark(on);
  toggle->SetIsOn(true, false);
  return toggle;
}

SocialButtons SocialRow(Transform* parent, Vec2 position, float spacing) {
  // Slots are counted from the middle of the row, so four buttons sit at -1.5 to 1.5: a spacing of
  // 160 puts them at -240, -80, 80 and 240. A spacing under 130 makes them overlap.
  const auto at = [&](float slot) { return position + Vec2{slot * spacing, 0}; };
  SocialButtons b;
  b.facebook = SocialButton("FacebookButton", parent, at(-1.5f), palette::kFacebook, "f", nullptr);
  b.youtube = SocialButton("YutoButton", parent, at(-0.5f), palette::kYoutube, "\u25b6", nullptr);
  b.instagram = SocialButton("InsButton", parent, at(0.5f), palette::kInstagram, nullptr, CameraOutline);
  b.twitter = SocialButton("TwitterButton", parent, at(1.5f), palette::kTwitter, "t", nullptr);
  return b;
}

}  // namespace content::settings
