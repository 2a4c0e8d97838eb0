#include "content/live/interface_stage.h"

#include <cassert>
#include <string_view>

#include "content/live/interface_sections.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/state/bubble_wheel.h"

namespace content {

using namespace engine;

const std::vector<Motion>& Motions() {
  static const std::vector<Motion> motions = [] {
    const PanelLayout layout;
    std::vector<Motion> rows;
    for (const PanelMotion& p : kPanelMotions) {
      if (p.element == "UI_SpecialBtnGroup") continue;
      const Vec3 in = layout.*p.in;
      Motion m{p.element.data(), {in.x, in.y}, std::nullopt, p.rule};
      if (p.out) m.out = Vec2{(layout.*p.out).x, (layout.*p.out).y};
      // The book strip is mostly its panel, parked to its right: what shows is its button. The
      // finish background's rays reach past the screen by design.
      if (p.element == "UI_Book") m.probe = "UI_BookBtn";
      if (p.element == "UI_FinishBG") m.ownOnly = true;
      rows.push_back(m);
    }
    return rows;
  }();
  return motions;
}

Vec2 ShownPlace(const Motion& m, float offset) {
  const Vec3 shown = TallShifted({m.in.x, m.in.y, 0}, m.rule, offset);
  return {shown.x, shown.y};
}

namespace sections {

Vec2 InPlace(std::string_view element) {
  const PanelMotion* m = PanelMotionOf(element);
  assert(m && "not a moving element");
  const Vec3 in = PanelLayout{}.*m->in;
  return {in.x, in.y};
}

}  // namespace sections

namespace {

void SetAlpha(Graphic* g, float alpha) {
  Color c = g->GetColor();
  c.a = alpha;
  g->SetColor(c);
}

}  // namespace

void StageInterface(LiveInterface& ui_, InterfaceStage stage, float offset_) {
  auto Place = [&](std::string_view name, Vec2 position) {
    if (GameObject* object = FindInterfaceElement(ui_, name)) {
      if (RectTransform* rect = RectTransform::Of(object->GetTransform()))
        rect->SetAnchoredPosition(position);
    }
  };
  // The places as the screen state machine holds them after its start-up.
  PanelLayout layout;
  layout.ApplyTallOffset(offset_);
  auto at = [&](const Vec3 PanelLayout::*place) { return Vec2{(layout.*place).x, (layout.*place).y}; };
  auto show = [&](std::string_view name) {
    if (const PanelMotion* m = PanelMotionOf(name)) Place(name, at(m->in));
  };
  const float w = ui_.MainCanvas->GetRect().width;

  // As the start-up leaves the interface: the logo faded, every screen parked.
  SetAlpha(ui_.LOGO.Get(), 0);
  SetAlpha(ui_.LOGO_BG.Get(), 0);
  for (const PanelMotion& m : kPanelMotions)
    if (m.out) Place(m.element, at(m.out));
  SetAlpha(ui_.UI_Title.Get(), 0);
  SetAlpha(ui_.UIText_StartBtn.Get(), 0);
  ui_.UIText_StartBtn->SetEnabled(false);
  Place("BookPanel", {w, 0});
  show("UI_SpecialBtnGroup");
  SetAlpha(ui_.UI_Tips.Get(), 0);
  for (auto* tag : UIElements::LevelTagsOf(ui_)) (*tag)->SetEnabled(false);
  // The design bubble and the wheel, moved down once on tall screens, then parked small.
  Place("UI_BigBubble", sections::kBubbleCentre - Vec2{0, offset_});
  Place("UI_BubbleBundle", sections::kBubbleCentre - Vec2{0, offset_});
  ui_.UI_BigBubble->GetTransform()->SetLocalScale({kWheelParkedScale, kWheelParkedScale, 1});
  SetAlpha(ui_.UI_BigBubble.Get(), 0);
  SetAlpha(ui_.UI_PreImg.Get(), 0);
  ui_.UI_BubbleBundle->GetTransform()->SetLocalScale({kWheelParkedScale, kWheelParkedScale, 1});
  ui_.UI_BubbleBundle->GetTransform()->SetLocalEulerAngles({0, 0, kWheelParkedAngle});
  for (auto* b : UIElements::BubblesOf(ui_)) SetAlpha(b->Get(), 0);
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
    case InterfaceStage::Failure:
    case InterfaceStage::Play: {
      for (const char* n : {"UI_Level", "UI_HomeBtn", "UI_ResetBtn"}) show(n);
      ui_.UI_BigBubble->GetTransform()->SetLocalScale({1, 1, 1});
      SetAlpha(ui_.UI_BigBubble.Get(), 1);
      SetAlpha(ui_.UI_PreImg.Get(), 1);
      ui_.UI_BubbleBundle->GetTransform()->SetLocalScale({1, 1, 1});
      // On the second step of a finger of three steps, as the wheel shows them.
      const float wheel = kStepAngles[1];
      ui_.UI_BubbleBundle->GetTransform()->SetLocalEulerAngles({0, 0, wheel});
      for (size_t i = 0; i < 3; ++i) {
        const float s = StepBubbleScale(kStepAngles[i], wheel);
        (*UIElements::BubblesOf(ui_)[i])->GetTransform()->SetLocalScale({s, s, 1});
        SetAlpha(UIElements::BubblesOf(ui_)[i]->Get(), StepBubbleAlpha(kStepAngles[i], wheel));
      }
      ui_.UI_LevelTag2->SetEnabled(true);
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
      for (const char* n : {"UI_FinishBG", "UI_LikeNumBG", "UI_LikeNumX2Btn", "UI_NextLevelBtn"}) show(n);
      SetAlpha(ui_.UI_EndWord.Get(), 1);
      break;
  }
  if (Canvas* canvas = ui_.canvas.Get()) canvas->UpdateLayout();
}

}  // namespace content
