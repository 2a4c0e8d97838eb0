/*
 * Composes the layout helpers with plates and drawn pictures into finished widgets. Pills, cards
 * and the notice stretch a sliced plate, while Ribbon and SwitchLook draw their whole picture,
 * lettering included, at the requested size and keep it under a cache key. Whatever changes such a
 * picture has to be in its key, or two different looks would share one sprite. Children are made
 * from back to front, since later ones draw over earlier ones, and decorations turn raycasts off
 * so that presses reach the graphic below.
 */
#include "content/interface/interface_widgets.h"

#include <fmt/format.h>

#include <cmath>

#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "content/draw/interface_plates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shared/notice_line.h"

namespace content::widgets {

using namespace engine;
using ui::TextStyle;

namespace {

// Rounds to whole units, so sizes such as 209.6 by 96 and 210 by 96 both give "210x96" and share a
// picture.
std::string SizeKey(Vec2 size) {
  return fmt::format("{}x{}", static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

}  // namespace

NoticeLine* Notice(Transform* canvas) {
  // High on the screen: the buttons that may ask for it sit in the lower half.
  // 960 of the 1080 units: the longest line ("Watch to the end to get the reward") keeps clear of
  // the pill's round ends.
  RectTransform* pill = ui::Element("NoticeLine", canvas, {0.5f, 0.78f}, {0, 0}, {960, 110});
  ui::AddSlicedImage(pill, art::Plate(draw::PillPlate(palette::kPlum, palette::kPlumSoft, 110)), Color::White(),
                     false);
  TextStyle style;
  style.size = 42;
  style.colour = palette::kSnow;
  Text* text = ui::AddLabel("NoticeText", pill, "", style, {50, 0}, {50, 0});
  CanvasGroup* group = pill->GetGameObject()->AddComponent<CanvasGroup>();
  // Over the screens but never in the way of a press.
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  // The callback hands over the label and the group, so both must have been made before this
  // point.
  return pill->GetGameObject()->AddComponent<NoticeLine>([&](NoticeLine& n) {
    n.Line = text;
    n.Group = group;
  });
}

std::string HexKey(Color c) {
  // Clamping keeps each channel at two digits: an unclamped 1.2 would become 306, or "132". A
  // value of 0.5 rounds to 128 and prints as "80". Alpha is left out, so colours that differ only
  // in alpha get the same key.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

void Caption(std::string name, Transform* button, std::string_view text, int size, Color colour, float below,
             Vec2 box) {
  ui::TextStyle style;
  style.size = size;
  style.colour = colour;
  // The pivot is the box's centre, so `below` reaches to the middle of the caption and not to its
  // top edge.
  RectTransform* label = ui::Element(std::move(name), button, ui::anchor::kCentre, {0, -below}, box);
  ui::AddText(label, std::string(text), style);
}

Image* IconButton(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, float size,
                  std::string_view icon, Color fallback) {
  RectTransform* rect = ui::Element(std::move(name), parent, anchorPoint, position, {size, size});
  Image* image = ui::AddImage(rect, art::Icon(icon, fallback));
  ui::AddButton(image);
  return image;
}

Image* PillButton(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size,
                  const PillStyle& pill) {
  RectTransform* rect = ui::Element(std::move(name), parent, anchorPoint, position, size);
  Image* image = ui::AddSlicedImage(rect, art::Plate(draw::PillPlate(pill.face, pill.deep, size.y)));
  ui::AddButton(image);
  // The face sits above the lip, so captions are centred a little high.
  const float lip = 10;
  // Left inset of the caption without an icon, repeated on the right so that the text stays
  // centred. For a pill 120 high it is 36; with an icon it becomes 24 + 86.4 = 110.4, just past
  // the picture, while the right side stays at 36.
  float left = size.y * 0.3f;
  if (!pill.icon.empty()) {
    const float iconSize = size.y * 0.72f;
    RectTransform* iconRect = ui::Element(
        "Icon", rect, ui::anchor::kLeft, {size.y * 0.2f + iconSize * 0.5f, lip * 0.5f}, {iconSize, iconSize});
    if (pill.iconBacking) {
      art::PlateLook coin = art::PillLook(palette::kWhite, pill.deep);
      coin.lip = 5;
      // The coin's face, size and lip are fixed here, so the deep colour is the only thing its key
      // has to tell apart.
      ui::AddImage(iconRect, art::Disc("IconCoin/" + HexKey(pill.deep), 96, coin), Color::White(), false);
      // From here iconRect is a smaller child of the coin, so the picture added below lands on top
      // of the coin instead of on the same object.
      iconRect = ui::Element("Picture", iconRect, ui::anchor::kCentre, {0, 2}, Vec2(iconSize * 0.72f));
    }
    ui::AddImage(iconRect, art::Icon(pill.icon, pill.deep), Color::White(), false);
    left = size.y * 0.2f + iconSize;
  }
  TextStyle style;
  style.size = pill.fontSize;
  style.colour = palette::kSnow;
  // The bottom inset of 10 against 0 at the top raises the caption's centre by 5 units, the same
  // lift the icon gets.
  ShadowLabel("Label", rect, pill.label, style, pill.deep, {left, lip},
              {pill.icon.empty() ? left : size.y * 0.3f, 0});
  return image;
}

Image* Card(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size) {
  RectTransform* rect = ui::Element(std::move(name), parent, anchorPoint, position, size);
  return ui::AddSlicedImage(rect, art::Plate(draw::CardPlate()));
}

Image* Ribbon(std::string name, Transform* parent, Vec2 position, Vec2 size, std::string_view text) {
  RectTransform* rect = ui::Element(std::move(name), parent, ui::anchor::kTop, position, size);
  // The word is part of the picture, so it belongs in the key along with the size; the colours are
  // fixed and need no part.
  const std::string key = "Ribbon/" + std::string(text) + "/" + SizeKey(size);
  auto sprite = art::Cached(key, [&] {
    art::ArtCanvas c(static_cast<int>(size.x), static_cast<int>(size.y));
    const float w = size.x, h = size.y, tail = h * 0.55f;
    // Folded tails behind the band, then the band, then the word.
    for (int side = -1; side <= 1; side += 2) {
      const float x = side < 0 ? tail * 0.5f : w - tail * 0.5f;
      // The middle of the tail's outer edge, from which the swallowtail notch is cut inwards. It
      // is at 42% of the height while the band is centred at 50%, so the tails hang a little
      // lower.
      const Vec2 notch{side < 0 ? 0.0f : w, h * 0.42f};
      c.Fill(
          {x - tail * 0.5f - 2, 0, tail + 4, h},
          [&](Vec2 p) {
            const float band = art::sdf::Box(p, {x, h * 0.42f}, {tail * 0.5f, h * 0.3f}, 4);
            const float cut = art::sdf::Triangle(p, notch + Vec2{0, -h * 0.34f}, notch + Vec2{0, h * 0.34f},
                                                 notch + Vec2{-side * tail * 0.45f, 0});
            // Subtracts the triangle from the tail: a point inside both has a negative cut, so
            // -cut is positive and leaves it unpainted.
            return std::max(band, -cut);
          },
          palette::kRoseDeep);
    }
    art::PlateLook band = art::PillLook(palette::kRose, palette::kRoseDeep);
    band.radius = 18;
    // Drawn after the tails to hide their inner ends. With a height of 100 a tail is 55 wide and
    // the band starts at 33, covering the last 22 pixels.
    art::DrawPlate(c, {tail * 0.6f, h * 0.08f, w - tail * 1.2f, h * 0.84f}, band);
    c.DrawWord(text, art::ButtonWord(static_cast<int>(h * 0.42f), palette::kRoseDeep),
               {tail * 0.8f, h * 0.16f, w - tail * 1.6f, h * 0.76f});
    return c.ToSprite();
  });
  return ui::AddImage(rect, sprite, Color::White(), false);
}

Text* ShadowLabel(std::string name, Transform* parent, std::string text, const TextStyle& style, Color shadow,
                  Vec2 insetMin, Vec2 insetMax) {
  TextStyle under = style;
  // Only the shadow's red, green and blue are used; its own alpha is replaced by 0.55.
  under.colour = {shadow.r, shadow.g, shadow.b, 0.55f};
  // The drop grows with the font but never falls below 2 units: size 52 gives 3.12, and size 20
  // gives 2 rather than 1.2.
  const float drop = std::max(2.0f, style.size * 0.06f);
  // Lowering one inset and raising the other by the same amount moves the box down without
  // resizing it. The shadow is made first to lie under the label, and takes copies of the name and
  // text because the next line moves them away.
  ui::AddLabel(name + "Shadow", parent, text, under, insetMin + Vec2{0, -drop}, insetMax + Vec2{0, drop});
  return ui::AddLabel(std::move(name), parent, std::move(text), style, insetMin, insetMax);
}

Image* Backdrop(std::string name, Transform* parent) {
  return ui::AddImage(ui::Stretch(std::move(name), parent), nullptr, palette::kBackdrop, true);
}

Image* SwitchLook(std::string name, Transform* parent, Vec2 size, bool on, bool raycast) {
  RectTransform* rect = ui::Element(std::move(name), parent, ui::anchor::kCentre, {0, 0}, size);
  // The colours, knob side and word all follow from `on`, so that flag and the size are enough for
  // the key.
  const std::string key = std::string(on ? "SwitchOn/" : "SwitchOff/") + SizeKey(size);
  auto sprite = art::Cached(key, [&] {
    art::ArtCanvas c(static_cast<int>(size.x), static_cast<int>(size.y));
    const Color face = on ? palette::kRose : palette::kGrey,
                deep = on ? palette::kRoseDeep : palette::kGreyDeep;
    art::DrawPlate(c, c.Bounds(), art::PillLook(face, deep));
    const float knob = size.y * 0.72f, lip = 10;
    // The knob sits half a height in from its end and is raised by half the lip: at 210 by 96 its
    // centre is (162, 53) when on and (48, 53) when off.
    const Vec2 centre{on ? size.x - size.y * 0.5f : size.y * 0.5f, (size.y + lip) * 0.5f};
    art::PlateLook disc = art::PillLook(palette::kWhite, palette::kKnobLip);
    disc.lip = 5;
    art::DrawPlate(c, {centre.x - knob * 0.5f, centre.y - knob * 0.5f, knob, knob}, disc);
    // Places the word on the side the knob leaves free. At 210 by 96 the box is 90 wide, from 28.8
    // when on (the knob starts at 127.4) and from 91.2 when off (the knob ends at 82.6). The size
    // must be wider than 1.25 times its height, or no width remains for the word.
    const float wordLeft = on ? size.y * 0.3f : size.y * 0.95f;
    c.DrawWord(on ? "ON" : "OFF", art::ButtonWord(static_cast<int>(size.y * 0.36f), deep),
               {wordLeft, lip, size.x - size.y * 1.25f, size.y - lip});
    return c.ToSprite();
  });
  return ui::AddImage(rect, sprite, Color::White(), raycast);
}

}  // namespace content::widgets
