// The main menu, around the hand in the middle of the screen: the like badge (top left) and the
// settings button (top right), the title under them, the book button over the column of skin
// swatches on the right edge, and the breathing start button in the lower quarter.
#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_widgets.h"
#include "content/live/interface_sections.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shared/oscillating_effects.h"

namespace content::sections {

using namespace engine;
namespace anchor = ui::anchor;

namespace {

// The start button hangs from a point a quarter up the screen, so it keeps the same place under
// the hand on every phone; its shown place is from there.
constexpr Vec2 kStartAnchor{0.5f, 0.25f};
// The skin swatches' shown places on the right edge are 139 apart: room for a 112-unit swatch in
// its 134-unit ring, which their x of -74.5 keeps inside the 149 units that parking moves them by.
// They stand below the thumb's and the index finger's nails, beside the hand rather than over it.

std::shared_ptr<Sprite> TitleArt() {
  return art::Cached("Title", [] {
    art::ArtCanvas c(900, 330);
    c.DrawWord("Nail Art", art::BannerWord(150), {20, 110, 860, 215});
    art::DrawPlate(c, {260, 12, 380, 100}, art::PillLook(palette::kLilac, palette::kLilacDeep));
    c.DrawWord("SALON", art::ButtonWord(58, palette::kLilacDeep), {290, 24, 320, 86});
    if (auto star = art::Icon("Sprites/UI/Star", palette::kGold)) {
      c.DrawSprite(*star, {18, 214, 84, 84});
      c.DrawSprite(*star, {806, 186, 66, 66});
      c.DrawSprite(*star, {754, 270, 40, 40});
    }
    return c.ToSprite();
  });
}

std::shared_ptr<Sprite> StartArt() {
  return art::Cached("StartButton", [] {
    art::ArtCanvas c(580, 180);
    art::DrawPlate(c, c.Bounds(), art::PillLook(palette::kRose, palette::kRoseDeep));
    c.DrawWord("PLAY", art::ButtonWord(104, palette::kRoseDeep), {60, 16, 460, 158});
    return c.ToSprite();
  });
}

std::shared_ptr<Sprite> BookArt() {
  return art::Cached("BookButton", [] {
    art::ArtCanvas c(140, 140);
    // Pages peeking out on the right, then the cover with a star.
    c.Fill(
        c.Bounds(),
        [](Vec2 p) {
          return art::sdf::Box(p, {78, 66}, {50, 58}, 14);
        },
        palette::kWhite);
    c.Fill(
        c.Bounds(),
        [](Vec2 p) {
          return art::sdf::Box(p, {78, 66}, {50, 58}, 14) + 3;
        },
        palette::kPageEdge);
    art::PlateLook cover = art::PillLook(palette::kLilac, palette::kLilacDeep);
    cover.radius = 20;
    art::DrawPlate(c, {12, 8, 106, 126}, cover);
    c.Fill(
        c.Bounds(),
        [](Vec2 p) {
          return art::sdf::Box(p, {26, 72}, {5, 54}, 3);
        },
        palette::WhiteAlpha(90));
    if (auto star = art::Icon("Sprites/UI/Star", palette::kGold)) c.DrawSprite(*star, {30, 36, 78, 78});
    return c.ToSprite();
  });
}

std::shared_ptr<Sprite> SwatchArt(int skin) {
  const Color tone = palette::kSkinTones[skin];
  art::PlateLook look = art::PillLook(tone, Color::Lerp(tone, Color::Black(), 0.3f));
  // A flat disc: a lip under it would peek out below the selection ring as a stray oval.
  look.lip = 0;
  look.border = 7;
  look.borderColor = palette::kWhite;
  return art::Disc("Skin" + std::to_string(skin + 1), 112, look);
}

std::shared_ptr<Sprite> ConsentTipArt() {
  return art::Cached("ConsentTip", [] {
    art::ArtCanvas c(90, 90);
    art::DrawPlate(c, c.Bounds(), art::PillLook(palette::kLilac, palette::kLilacDeep));
    if (auto lock = art::Icon("Sprites/UI/Lock", palette::kLilac)) c.DrawSprite(*lock, {12, 12, 66, 66});
    return c.ToSprite();
  });
}

void BuildLikeBadge(LiveInterface& ui, Transform* canvas) {
  RectTransform* badge =
      ui::Element("UI_LikeNumBG", canvas, anchor::kTopLeft, InPlace("UI_LikeNumBG"), {290, 100});
  ui.UI_LikeNumBG = ui::AddSlicedImage(badge, art::Plate(draw::BadgePlate(100)), Color::White(), false);
  RectTransform* heart = ui::Element("LikeIcon", badge, anchor::kLeft, {54, 5}, {78, 78});
  ui::AddImage(heart, art::Icon("Sprites/UI/Like", palette::kRose), Color::White(), false);
  ui::TextStyle style;
  style.size = 50;
  style.colour = palette::kPlum;
  ui.UIText_LikeNum = ui::AddLabel("UIText_LikeNum", badge, "0", style, {96, 6}, {18, 0});
}

void BuildSkinButtons(LiveInterface& ui, Transform* canvas) {
  auto ring = art::Ring("SkinRing", 134, 8, palette::kRose);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    RectTransform* rect =
        ui::Element("UI_ColorBtn" + n, canvas, anchor::kRight, InPlace("UI_ColorBtn" + n), {112, 112});
    Ref<Image>& swatch = *UIElements::ColorButtonsOf(ui)[i];
    swatch = ui::AddImage(rect, SwatchArt(i));
    ui::AddButton(swatch.Get());
    RectTransform* mark = ui::Element("UI_ColorBtnS" + n, rect, anchor::kCentre, {0, 0}, {134, 134});
    *UIElements::ColorMarksOf(ui)[i] = ui::AddImage(mark, ring, {1, 1, 1, i == 0 ? 1.0f : 0.0f}, false);
  }
}

void BuildBookStrip(LiveInterface& ui, Transform* canvas, float canvasWidth) {
  // The strip covers the canvas and draws nothing itself; it carries the book button at its right
  // edge (within the 182 units that park it off screen) and the book panel one canvas width to the
  // right, which the strip's move to (-w, 0) brings over the screen.
  RectTransform* strip = ui::Stretch("UI_Book", canvas);
  ui.UI_Book = strip;
  RectTransform* button = ui::Element("UI_BookBtn", strip, anchor::kRight, {-74.5f, 232}, {140, 140});
  ui.UI_BookBtn = ui::AddImage(button, BookArt());
  ui::AddButton(ui.UI_BookBtn.Get());
  widgets::Caption("BookLabel", button, "Book", 32, palette::kLilacDeep, 88, {140, 40});

  RectTransform* panel = ui::Stretch("BookPanel", strip);
  panel->SetAnchoredPosition({canvasWidth, 0});
  ui.BookPanel = panel;
  BuildBook(ui, panel);
}

}  // namespace

void BuildMenu(LiveInterface& ui, Transform* canvas, float canvasWidth) {
  RectTransform* title = ui::Element("UI_Title", canvas, anchor::kTop, InPlace("UI_Title"), {900, 330});
  ui.UI_Title = ui::AddImage(title, TitleArt(), Color::White(), false);

  RectTransform* start =
      ui::Element("UIText_StartBtn", canvas, kStartAnchor, InPlace("UIText_StartBtn"), {580, 180});
  ui.UIText_StartBtn = ui::AddImage(start, StartArt());
  ui::AddButton(ui.UIText_StartBtn.Get());
  start->GetGameObject()->AddComponent<UIBreathEffect>([](UIBreathEffect& e) { e.Intensity = 4; });
  // The level a press starts, under the button; the interface writes it and fades it with the
  // button.
  ui::TextStyle level;
  level.size = 44;
  level.colour = palette::kPlum;
  ui.UIText_StartLevel =
      ui::AddText(ui::Element("UIText_StartLevel", start, anchor::kCentre, {0, -128}, {460, 60}), "Level 1", level);

  BuildSkinButtons(ui, canvas);

  ui.UI_Setting = widgets::IconButton("UI_Setting", canvas, anchor::kTopRight, InPlace("UI_Setting"), 130,
                                      "Sprites/UI/Settings", palette::kLilac);
  // The consent tip hangs under the settings button and leaves with it; the advertising front
  // shows it when the player's consent is incomplete.
  RectTransform* tip =
      ui::Element("GDPRTipObj", ui.UI_Setting->GetTransform(), anchor::kCentre, {0, -138}, {90, 90});
  ui::AddButton(ui::AddImage(tip, ConsentTipArt()));
  tip->GetGameObject()->SetActive(false);
  ui.GDPRTipObj = tip->GetGameObject();

  BuildLikeBadge(ui, canvas);
  BuildBookStrip(ui, canvas, canvasWidth);
}

}  // namespace content::sections
