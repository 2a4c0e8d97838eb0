// The daily reward (a card of nine day boxes, today's lit, the collected ones ticked) and the
// offline reward (a heart in sun rays with the amount). Each offers a breathing double-by-video
// button and, later, a quiet plain collect button under it. Both panels start hidden.
#include <fmt/format.h>

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_widgets.h"
#include "content/live/interface_sections.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/ui/rotate_always.h"
#include "game/shared/number_text.h"
#include "game/shared/oscillating_effects.h"

namespace content::sections {

using namespace engine;
namespace anchor = ui::anchor;

namespace {

constexpr Vec2 kDayBox{270, 290};
constexpr Vec2 kDayMark{300, 340};  // the lit mark reaches past its box, for its "today" tag
constexpr float kDayPitchX = 290, kDayPitchY = 305, kDayTopRow = 380;

art::PlateLook DayBoxLook() {
  art::PlateLook look = art::BadgeLook();
  look.radius = 36;
  return look;
}

std::shared_ptr<Sprite> LitMarkArt() {
  return art::Cached("DayLit", [] {
    art::ArtCanvas c(static_cast<int>(kDayMark.x), static_cast<int>(kDayMark.y));
    const Vec2 o = c.Bounds().Center(), half = kDayBox * 0.5f;
    const Rect around{o.x - half.x - 14, o.y - half.y - 14, kDayBox.x + 28, kDayBox.y + 28};
    c.FillWith(
        around, [&](Vec2 p) { return std::abs(art::sdf::Box(p, o, half - Vec2(2), 36)) - 12; },
        [&](Vec2 p) {
          const float d = std::abs(art::sdf::Box(p, o, half - Vec2(2), 36));
          Color g = palette::kGold;
          g.a = std::clamp(1.3f - d / 12, 0.0f, 1.0f);
          return g;
        });
    c.FillWith(
        around, [&](Vec2 p) { return std::abs(art::sdf::Box(p, o, half - Vec2(2), 36)) - 5; },
        [](Vec2) { return palette::kGoldDeep; });
    // A "today" tag across the top edge.
    const float top = o.y + half.y;
    art::DrawPlate(c, {o.x - 85, top - 26, 170, 52}, art::PillLook(palette::kGold, palette::kGoldDeep));
    c.DrawWord("TODAY", art::ButtonWord(30, palette::kGoldDeep), {o.x - 76, top - 18, 152, 42});
    return c.ToSprite();
  });
}

std::shared_ptr<Sprite> DoneMarkArt() {
  return art::Cached("DayDone", [] {
    art::ArtCanvas c(static_cast<int>(kDayBox.x), static_cast<int>(kDayBox.y));
    const Vec2 o = c.Bounds().Center(), half = kDayBox * 0.5f;
    c.FillBox(o + Vec2{0, 3}, half - Vec2(6, 9), 32, palette::WhiteAlpha(170));
    art::DrawPlate(c, {o.x - 56, o.y - 50, 112, 112}, art::PillLook(palette::kMint, palette::kMintDeep));
    c.Fill(
        {o.x - 40, o.y - 24, 80, 66},
        [&](Vec2 p) {
          return std::min(art::sdf::Segment(p, o + Vec2{-28, 10}, o + Vec2{-8, -12}, 9),
                          art::sdf::Segment(p, o + Vec2{-8, -12}, o + Vec2{30, 30}, 9));
        },
        palette::kWhite);
    return c.ToSprite();
  });
}

Image* QuietButton(std::string name, Transform* parent, Vec2 position, std::string_view text) {
  RectTransform* rect = ui::Element(std::move(name), parent, anchor::kCentre, position, {380, 90});
  Image* image = ui::AddSlicedImage(rect, art::Plate(draw::BadgePlate(90)));
  ui::AddButton(image);
  ui::TextStyle style;
  style.size = 40;
  style.colour = palette::kPlumSoft;
  ui::AddLabel("Label", rect, std::string(text), style, {0, 6}, {0, 0});
  return image;
}

void BuildDailyPanel(LiveInterface& ui, Transform* canvas) {
  Image* backdrop = widgets::Backdrop("UI_DailyModel", canvas);
  ui.UI_DailyModel = backdrop->GetGameObject();
  Image* card = widgets::Card("DailyCard", backdrop->GetTransform(), anchor::kCentre, {0, 10}, {960, 1480});
  Transform* body = card->GetTransform();
  widgets::Ribbon("DailyRibbon", body, {0, 6}, {780, 170}, "Daily Reward");
  ui::TextStyle sub;
  sub.size = 38;
  sub.colour = palette::kPlumSoft;
  sub.bold = false;
  ui::AddText(ui::Element("DailySubtitle", body, anchor::kTop, {0, -165}, {860, 60}),
              "Come back every day for more likes!", sub);

  auto box = art::Plate("DayBox", kDayBox, DayBoxLook());
  auto heart = art::Icon("Sprites/UI/Like", palette::kRose);
  auto lit = LitMarkArt();
  auto done = DoneMarkArt();
  for (int n = 1; n <= 9; ++n) {
    const int row = (n - 1) / 3, column = (n - 1) % 3;
    const Vec2 at{(column - 1) * kDayPitchX, kDayTopRow - row * kDayPitchY};
    RectTransform* day = ui::Element("Day" + std::to_string(n), body, anchor::kCentre, at, kDayBox);
    ui::AddImage(day, box, Color::White(), false);
    ui::TextStyle label;
    label.size = 36;
    label.colour = palette::kPlumSoft;
    ui::AddText(ui::Element("DayLabel", day, anchor::kTop, {0, -54}, {240, 44}), fmt::format("Day {}", n),
                label);
    ui::AddImage(ui::Element("DayHeart", day, anchor::kCentre, {0, 4}, {104, 104}), heart, Color::White(),
                 false);
    ui::TextStyle amount;
    amount.size = 44;
    amount.colour = palette::kRoseDeep;
    ui::AddText(ui::Element("DayAmount", day, anchor::kBottom, {0, 52}, {240, 50}),
                number_text::Grouped(500 * (n + 1)), amount);
    RectTransform* litRect = ui::Element(fmt::format("UI_D{}_L", n), day, anchor::kCentre, {0, 0}, kDayMark);
    ui.UI_D_L[n - 1] = ui::AddImage(litRect, lit, Color::White(), false);
    ui.UI_D_L[n - 1]->SetEnabled(n == 1);
    RectTransform* doneRect = ui::Element(fmt::format("UI_D{}_D", n), day, anchor::kCentre, {0, 0}, kDayBox);
    ui.UI_D_D[n - 1] = ui::AddImage(doneRect, done, Color::White(), false);
    ui.UI_D_D[n - 1]->SetEnabled(false);
  }

  widgets::PillStyle twice{palette::kSky, palette::kSkyDeep, "Claim x2", 56, "Sprites/UI/Video"};
  ui.UI_DRDoubleBtn =
      widgets::PillButton("UI_DRDoubleBtn", body, anchor::kCentre, {0, -490}, {540, 150}, twice);
  ui.UI_DRDoubleBtn->GetGameObject()->AddComponent<UIBreathEffect>();
  ui.UI_DRGetBtn = QuietButton("UI_DRGetBtn", body, {0, -640}, "Just claim");
  ui.UI_DRGetBtn->GetGameObject()->SetActive(false);
  backdrop->GetGameObject()->SetActive(false);
}

void BuildOfflinePanel(LiveInterface& ui, Transform* canvas) {
  Image* backdrop = widgets::Backdrop("UI_OfflineModel", canvas);
  ui.UI_OfflineModel = backdrop->GetGameObject();
  Image* card = widgets::Card("OfflineCard", backdrop->GetTransform(), anchor::kCentre, {0, 0}, {900, 1160});
  Transform* body = card->GetTransform();
  widgets::Ribbon("OfflineRibbon", body, {0, 6}, {760, 170}, "Welcome back!");
  ui::TextStyle sub;
  sub.size = 40;
  sub.colour = palette::kPlumSoft;
  sub.bold = false;
  sub.wrap = true;
  ui::AddText(ui::Element("OfflineText", body, anchor::kTop, {0, -200}, {760, 110}),
              "While you were away, your salon earned", sub);

  RectTransform* rays = ui::Element("OfflineRays", body, anchor::kCentre, {0, 70}, {620, 620});
  ui::AddImage(rays, art::Rays("OfflineRays", 620, 14, palette::kRewardRays), Color::White(), false);
  rays->GetGameObject()->AddComponent<RotateAlways>([](RotateAlways& r) { r.TimeCircle = 14; });
  ui::AddImage(ui::Element("OfflineHeart", body, anchor::kCentre, {0, 70}, {300, 300}),
               art::BigHeart("OfflineHeart", 300), Color::White(), false);

  ui::TextStyle amount;
  amount.size = 84;
  amount.colour = palette::kRoseDeep;
  ui.UIText_ORCanGet = ui::AddText(
      ui::Element("UIText_ORCanGet", body, anchor::kCentre, {0, -170}, {700, 110}), "\u00d7 104", amount);

  widgets::PillStyle twice{palette::kSky, palette::kSkyDeep, "Claim x2", 56, "Sprites/UI/Video"};
  ui.UI_ORDoubleBtn =
      widgets::PillButton("UI_ORDoubleBtn", body, anchor::kCentre, {0, -330}, {540, 150}, twice);
  ui.UI_ORDoubleBtn->GetGameObject()->AddComponent<UIBreathEffect>();
  ui.UI_ORGetBtn = QuietButton("UI_ORGetBtn", body, {0, -480}, "Just claim");
  ui.UI_ORGetBtn->GetGameObject()->SetActive(false);
  backdrop->GetGameObject()->SetActive(false);
}

}  // namespace

void BuildRewardPanels(LiveInterface& ui, Transform* canvas) {
  BuildDailyPanel(ui, canvas);
  BuildOfflinePanel(ui, canvas);
}

}  // namespace content::sections
