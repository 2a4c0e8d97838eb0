// The settings panel: a card on the right-hand 1080 units of the canvas (the width its In and Out
// places slide it by), so it fills a phone and stands a little right of centre on a tablet. Sound
// and vibration switches, the privacy button, the language header over the publisher's social
// buttons, and the website and rating buttons.
#include <algorithm>
#include <cmath>

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_widgets.h"
#include "content/live/interface_sections.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace content::sections {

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
  for (float r : {16.0f, 28.0f}) {
    c.Fill(
        c.Bounds(),
        [&](Vec2 p) {
          const Vec2 d = p - (o + Vec2{6, 0});
          const float arc = std::abs(glm::length(d) - r) - 3;
          return std::max(arc, std::abs(std::atan2(d.y, d.x)) > 0.8f ? 100.0f : -100.0f);
        },
        ink);
  }
}

void PhoneSymbol(art::ArtCanvas& c, Vec2 o, Color ink) {
  c.Fill(
      c.Bounds(),
      [&](Vec2 p) {
        return std::abs(art::sdf::Box(p, o, {13, 22}, 5)) - 3;
      },
      ink);
  c.Fill(
      c.Bounds(),
      [&](Vec2 p) {
        return art::sdf::Circle(p, o + Vec2{0, -14}, 2.5f);
      },
      ink);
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

std::shared_ptr<Sprite> RowIcon(const char* key, Symbol symbol, Color face, Color deep) {
  return art::Cached(key, [&] {
    art::ArtCanvas c(96, 96);
    art::DrawPlate(c, c.Bounds(), art::PillLook(face, deep));
    symbol(c, {48, 52}, palette::kWhite);
    return c.ToSprite();
  });
}

std::shared_ptr<Sprite> VeilArt() {
  return art::Cached("SettingVeil", [] {
    art::ArtCanvas c(256, 4);
    Color dim = palette::kBackdrop;
    c.FillWith(
        c.Bounds(), [](Vec2) { return -1.0f; },
        [&](Vec2 p) {
          Color out = dim;
          out.a *= std::clamp(p.x / 90.0f, 0.0f, 1.0f) * 0.8f;
          return out;
        });
    return c.ToSprite();
  });
}

/// A round button of a social page: the brand colour with its mark.
Button* SocialButton(const char* name, Transform* parent, float x, Color brand, const char* letter,
                     Symbol symbol) {
  const std::string key = std::string("Social/") + name;
  auto sprite = art::Cached(key, [&] {
    art::ArtCanvas c(130, 130);
    art::DrawPlate(c, c.Bounds(), art::PillLook(brand, Color::Lerp(brand, Color::Black(), 0.3f)));
    if (symbol) symbol(c, {65, 70}, palette::kWhite);
    if (letter)
      c.DrawWord(letter, art::ButtonWord(74, Color::Lerp(brand, Color::Black(), 0.3f)), {20, 22, 90, 96});
    return c.ToSprite();
  });
  RectTransform* rect = ui::Element(name, parent, anchor::kCentre, {x, -220}, {130, 130});
  return ui::AddButton(ui::AddImage(rect, sprite));
}

Toggle* SettingRow(const char* rowName, const char* toggleName, const char* caption, Transform* card, float y,
                   std::shared_ptr<Sprite> icon) {
  RectTransform* row = ui::Element(rowName, card, anchor::kCentre, {0, y}, {780, 140});
  ui::AddSlicedImage(row, art::Plate(draw::BadgePlate(140)), Color::White(), false);
  ui::AddImage(ui::Element("Icon", row, anchor::kLeft, {76, 4}, {96, 96}), std::move(icon), Color::White(),
               false);
  ui::TextStyle style;
  style.size = 50;
  style.colour = palette::kPlum;
  style.alignment = TextAnchor::MiddleLeft;
  ui::AddLabel("Label", row, caption, style, {148, 6}, {260, 0});
  // The switch: the off look is the toggle's own picture, the on look its check mark over it.
  const Vec2 size{210, 96};
  RectTransform* rect = ui::Element(toggleName, row, anchor::kRight, {-135, 4}, size);
  Image* off = ui::AddImage(rect, nullptr, palette::kInvisible);
  widgets::SwitchLook("Off", rect, size, false, false);
  Image* on = widgets::SwitchLook("On", rect, size, true, false);
  auto* toggle = rect->GetGameObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(off);
  toggle->SetCheckmark(on);
  toggle->SetIsOn(true, false);
  return toggle;
}

}  // namespace

void BuildSettingsPanel(LiveInterface& ui, Transform* canvas) {
  // The right 1080 units of the canvas, full height, taking touches so that the menu behind the
  // card does not react while the panel is open. Its veil fades in from its left edge: on a
  // tablet the panel covers only the right of the screen, and a hard edge there would look torn.
  RectTransform* panel =
      ui::Element("UI_SettingBG", canvas, anchor::kRight, InPlace("UI_SettingBG"), {1080, 0});
  panel->SetAnchorMin({1, 0});
  panel->SetAnchorMax({1, 1});
  ui.UI_SettingBG = ui::AddImage(panel, VeilArt(), Color::White(), true);

  Image* cardImage = widgets::Card("SettingCard", panel, anchor::kCentre, {0, 0}, {920, 1380});
  Transform* card = cardImage->GetTransform();
  widgets::Ribbon("SettingRibbon", card, {0, 6}, {700, 170}, "Settings");
  Image* close = widgets::IconButton("SettingCloseBtn", card, anchor::kTopRight, {-40, -40}, 116,
                                     "Sprites/UI/Close", palette::kRose);
  ui.SettingCloseBtn = close->GetComponent<Button>();

  ui.SoundToggle = SettingRow("SoundRow", "SoundToggle", "Sound", card, 460,
                              RowIcon("SoundIcon", SpeakerSymbol, palette::kRose, palette::kRoseDeep));
  ui.VibrationToggle =
      SettingRow("VibrationRow", "VibrationToggle", "Vibration", card, 300,
                 RowIcon("VibrationIcon", PhoneSymbol, palette::kLilac, palette::kLilacDeep));

  widgets::PillStyle privacy{palette::kLilac, palette::kLilacDeep, "Privacy", 50, "Sprites/UI/Lock", true};
  Image* privacyBtn =
      widgets::PillButton("PrivacyButton", card, anchor::kCentre, {0, 140}, {560, 130}, privacy);
  ui.PrivacyButton = privacyBtn->GetComponent<Button>();
  ui.GDPRBtnObj = privacyBtn->GetGameObject();

  // The language header sits over the social buttons; the panel's start-up puts the picture of
  // the system's language here at its own pixel size (512 x 128).
  RectTransform* header = ui::Element("SettingLang", card, anchor::kCentre, {0, -45}, {512, 128});
  ui.SettingLang = ui::AddImage(header, art::Icon("Sprites/SettingLang/Connect_EN", palette::kRose),
                                Color::White(), false);

  ui.FacebookButton = SocialButton("FacebookButton", card, -255, palette::kFacebook, "f", nullptr);
  ui.YutoButton = SocialButton("YutoButton", card, -85, palette::kYoutube, "\u25b6", nullptr);
  ui.InsButton = SocialButton("InsButton", card, 85, palette::kInstagram, nullptr, CameraOutline);
  ui.TwitterButton = SocialButton("TwitterButton", card, 255, palette::kTwitter, "t", nullptr);

  widgets::PillStyle website{palette::kMint, palette::kMintDeep, "More games", 48, "Sprites/UI/Home"};
  ui.CorvaneButton =
      widgets::PillButton("CorvaneButton", card, anchor::kCentre, {0, -390}, {560, 124}, website)
          ->GetComponent<Button>();
  widgets::PillStyle rate{palette::kGold, palette::kGoldDeep, "Rate us", 48, "Sprites/UI/Star", true};
  ui.CommentButton = widgets::PillButton("CommentButton", card, anchor::kCentre, {0, -535}, {560, 124}, rate)
                         ->GetComponent<Button>();
}

}  // namespace content::sections
