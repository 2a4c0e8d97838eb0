/*
 * Sets the interface straight into the resting picture of one screen, with no motion played. A
 * table pairs element names with a shown place and, for most, a parked one; a tall screen shifts
 * only the shown places in it. Staging first parks or hides the screens' elements, then brings
 * back what the requested one needs, so nothing shown by an earlier call lingers. The canvas
 * layout runs last, over the final places.
 */
#include "content/scenes/interface_stage.h"

#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace content {

using namespace engine;

// Rows are looked up by name. A row whose parked place is nullopt never leaves its spot, so it has
// to be hidden by alpha instead.
const std::vector<Motion>& Motions() {
  // The shown and parked places the screen state machine moves the elements between.
  static const std::vector<Motion> motions = {
      {"UI_Setting", {-100, -100}, Vec2{-100, 200}, TallRule::Up},
      {"UI_Book", {0, 0}, Vec2{182, 0}, TallRule::None, "UI_BookBtn"},
      {"UI_LikeNumBG", {156, -101}, Vec2{156, 200}, TallRule::Up},
      {"UI_SettingBG", {-540, 0}, Vec2{540, 0}, TallRule::None},
      {"UI_ColorBtn1", {-74.5f, 46}, Vec2{74.5f, 46}, TallRule::None},
      {"UI_ColorBtn2", {-74.5f, -93}, Vec2{74.5f, -93}, TallRule::None},
      {"UI_ColorBtn3", {-74.5f, -233}, Vec2{74.5f, -233}, TallRule::None},
      {"UI_Title", {0, -386}, std::nullopt, TallRule::Up},
      {"UIText_StartBtn", {-4, -154}, std::nullopt, TallRule::DownStart},
      {"UI_Level", {0, -118}, Vec2{0, 260}, TallRule::Up},
      {"UI_ResetBtn", {-105, -105}, Vec2{-105, 260}, TallRule::Up},
      {"UI_HomeBtn", {105, -105}, Vec2{105, 260}, TallRule::Up},
      {"UI_NextFingerBtn", {0, 310}, Vec2{0, -300}, TallRule::Down},
      {"UI_ShotBtn", {0, 340}, Vec2{0, -300}, TallRule::Down},
      {"UI_TryAgainBtn", {0, 335}, Vec2{0, -300}, TallRule::Down},
      {"UI_NextLevelBtn", {376, 310}, Vec2{376, -300}, TallRule::Down},
      {"UI_LikeNumX2Btn", {0, 310}, Vec2{0, -300}, TallRule::Down},
      {"UI_FinishBG", {0, 0}, Vec2{-2000, 0}, TallRule::None, "", true},
  };
  return motions;
}

// The bound is inclusive: 1080x2160 gives exactly 0.5 and so 90, while 1080x1920 gives 0.5625 and
// so 0. The casts keep the division from truncating to whole numbers.
float TallOffset(int width, int height) {
  return static_cast<float>(width) / static_cast<float>(height) <= 0.5f ? 90.0f : 0.0f;
}

// Up lowers y and Down raises it: with offset 90, UI_Setting goes from y -100 to -190 and
// UI_ShotBtn from 340 to 430.
Vec2 ShownPlace(const Motion& m, float offset) {
  switch (m.rule) {
    case TallRule::Up:
      return m.in - Vec2{0, offset};
    case TallRule::Down:
      return m.in + Vec2{0, offset};
    case TallRule::DownStart:
      // With offset 90 the shift is 126, taking UIText_StartBtn from y -154 to -28.
      return m.in + Vec2{0, 1.4f * offset};
    case TallRule::None:
      break;
  }
  return m.in;
}

namespace {

// Writes back the colour it read, so the tint survives; `g` must not be null.
void SetAlpha(Graphic* g, float alpha) {
  Color c = g->GetColor();
  c.a = alpha;
  g->SetColor(c);
}

}  // namespace

void StageInterface(LiveInterface& ui_, InterfaceStage stage, float offset_) {
  // A name that finds no element, or one without a RectTransform, is skipped silently.
  auto Place = [&](std::string_view name, Vec2 position) {
    if (GameObject* object = FindInterfaceElement(ui_, name)) {
      if (RectTransform* rect = RectTransform::Of(object->GetTransform())) rect->SetAnchoredPosition(position);
    }
  };
  // Parked places ignore the tall-screen offset.
  auto park = [&](const char* name) {
    for (const Motion& m : Motions())
      if (std::string_view(m.name) == name && m.out) Place(name, *m.out);
  };
  auto show = [&](const char* name) {
    for (const Motion& m : Motions())
      if (std::string_view(m.name) == name) Place(name, ShownPlace(m, offset_));
  };
  const float w = ui_.MainCanvas->GetRect().width;

  // As the start-up leaves the interface: the logo faded, every screen parked.
  SetAlpha(ui_.LOGO.Get(), 0);
  SetAlpha(ui_.LOGO_BG.Get(), 0);
  for (const char* n :
       {"UI_Setting", "UI_Book", "UI_LikeNumBG", "UI_SettingBG", "UI_ColorBtn1", "UI_ColorBtn2",
        "UI_ColorBtn3", "UI_Level", "UI_HomeBtn", "UI_ResetBtn", "UI_NextFingerBtn", "UI_ShotBtn",
        "UI_TryAgainBtn", "UI_FinishBG", "UI_NextLevelBtn", "UI_LikeNumX2Btn"})
    park(n);
  // These two have no parked place, so `park` could not move them away.
  SetAlpha(ui_.UI_Title.Get(), 0);
  SetAlpha(ui_.UIText_StartBtn.Get(), 0);
  ui_.UIText_StartBtn->SetEnabled(false);
  Place("BookPanel", {w, 0});
  Place("UI_SpecialBtnGroup", Vec2{0, 16} + Vec2{0, offset_});
  SetAlpha(ui_.UI_Tips.Get(), 0);
  for (auto& tag : ui_.UI_LevelTag) tag->SetEnabled(false);
  // The design bubble and the wheel, moved down once on tall screens, then parked small.
  Place("UI_BigBubble", Vec2{200, -400 - offset_});
  // Absolute places, so repeated staging does not add the offset up: 90 gives y -490 each time.
  Place("UI_BubbleBundle", Vec2{200, -400 - offset_});
  ui_.UI_BigBubble->GetTransform()->SetLocalScale({0.4f, 0.4f, 1});
  SetAlpha(ui_.UI_BigBubble.Get(), 0);
  SetAlpha(ui_.UI_PreImg.Get(), 0);
  ui_.UI_BubbleBundle->GetTransform()->SetLocalScale({0.4f, 0.4f, 1});
  ui_.UI_BubbleBundle->GetTransform()->SetLocalEulerAngles({0, 0, 350});
  for (auto& b : ui_.UI_Bubble) SetAlpha(b.Get(), 0);
  ui_.FailedBG->SetEnabled(false);
  ui_.UI_BrokenFinger->SetEnabled(false);
  ui_.UI_Ouch->SetEnabled(false);
  SetAlpha(ui_.UI_BigLike.Get(), 0);
  SetAlpha(ui_.UI_EndWord.Get(), 0);
  SetAlpha(ui_.WhileScreen.Get(), 0);

  switch (stage) {
    case InterfaceStage::Menu:
      for (const char* n : {"UI_Setting", "UI_Title", "UI_Book", "UI_LikeNumBG", "UI_ColorBtn1",
                            "UI_ColorBtn2", "UI_ColorBtn3", "UIText_StartBtn"})
        show(n);
      SetAlpha(ui_.UI_Title.Get(), 1);
      SetAlpha(ui_.UIText_StartBtn.Get(), 1);
      ui_.UIText_StartBtn->SetEnabled(true);
      break;
    // Failure shares the play screen's set-up and parts from it only at the test further down.
    case InterfaceStage::Failure:
    case InterfaceStage::Play: {
      for (const char* n : {"UI_Level", "UI_HomeBtn", "UI_ResetBtn"}) show(n);
      ui_.UI_BigBubble->GetTransform()->SetLocalScale({1, 1, 1});
      SetAlpha(ui_.UI_BigBubble.Get(), 1);
      SetAlpha(ui_.UI_PreImg.Get(), 1);
      ui_.UI_BubbleBundle->GetTransform()->SetLocalScale({1, 1, 1});
      ui_.UI_BubbleBundle->GetTransform()->SetLocalEulerAngles({0, 0, 146});  // on the second step
      const float angles[4] = {180, 146, 112, 78};
      for (int i = 0; i < 3; ++i) {  // a finger of three steps, as the wheel shows them
        // Distance from the wheel's turn of 146: 34, 0 and 34 degrees for the three bubbles. The
        // fourth stays at alpha 0.
        const float d = std::abs(angles[i] - 146);
        // The centred bubble gets scale 0.38 and alpha 1; its neighbours, 34 degrees off, about
        // 0.29 and 0.694.
        const float s = (1 - d * 0.007f) * 0.38f;
        ui_.UI_Bubble[i]->GetTransform()->SetLocalScale({s, s, 1});
        SetAlpha(ui_.UI_Bubble[i].Get(), 1 - d * 0.009f);
      }
      // Index 1 is the second step, matching the wheel's turn.
      ui_.UI_LevelTag[1]->SetEnabled(true);
      if (stage == InterfaceStage::Play) {
        SetAlpha(ui_.UI_Tips.Get(), 1);
      } else {
        ui_.FailedBG->SetEnabled(true);
        ui_.UI_BrokenFinger->SetEnabled(true);
        ui_.UI_Ouch->SetEnabled(true);
        show("UI_TryAgainBtn");
      }
      break;
    }
    case InterfaceStage::Finish:
      // Both buttons follow the Down rule from y 310, so they stay level with each other.
      for (const char* n : {"UI_FinishBG", "UI_LikeNumBG", "UI_LikeNumX2Btn", "UI_NextLevelBtn"}) show(n);
      SetAlpha(ui_.UI_EndWord.Get(), 1);
      break;
  }
  // Must follow all the moves and scales above, or the layout would be computed from stale places.
  if (Canvas* canvas = ui_.canvas.Get()) canvas->UpdateLayout();
}

}  // namespace content
