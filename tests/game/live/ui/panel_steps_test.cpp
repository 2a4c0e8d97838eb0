// The interpreter of the screens' entry and exit tables: steps fire in order, each once, several in
// one long frame, never before their threshold has passed; rows of one step fire together; a
// place is read when its row fires; the reset button stays away on a level that cannot be replayed.
#include "game/live/ui/panel_steps.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using panel_steps::Act;
using panel_steps::PanelStep;

int calls = 0;

template <auto Field>
constexpr panel_steps::Element Of() {
  return {[](const UIControl& c) -> engine::Component* { return (c.*Field).Get(); }};
}

constexpr PanelStep kRows[] = {
    {.at = 0.2f, .act = Act::Move, .element = Of<&UIControl::UI_Setting>(), .place = &PanelLayout::V3_Setting_In,
     .seconds = 0.5f, .ease = engine::Ease::Linear},
    {.at = 0.4f, .act = Act::Call, .call = [](UIControl&) { ++calls; }},
    {.at = 0.4f, .act = Act::Fade, .element = Of<&UIControl::UI_Title>(), .value = {1, 0, 0}, .seconds = 0},
    {.at = 0.6f, .act = Act::MoveRiding, .element = Of<&UIControl::UI_ResetBtn>(),
     .place = &PanelLayout::V3_ResetBtn_In, .seconds = 0.5f, .ease = engine::Ease::Linear},
};

class PanelStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls = 0;
    GameObject* root = GameObject::CreateWith<RectTransform>("MainCanvas");
    ui = root->AddComponent<UIControl>([&](UIControl& c) {
      c.MainCanvas = RectTransform::Of(root->GetTransform());
      for (auto field : {&UIControl::UI_Setting, &UIControl::UI_Title, &UIControl::UI_ResetBtn})
        c.*field = GameObject::CreateWith<RectTransform>("Element", c.MainCanvas.Get())->AddComponent<engine::Image>();
    });
    world.StepFrames(1);
    ui->SetEnabled(false);  // only the rows under test move the elements
  }

  static engine::Vec2 At(const engine::Component* c) {
    return RectTransform::Of(c->GetGameObject()->GetTransform())->AnchoredPosition();
  }

  engine::testing::TestWorld world;
  UIControl* ui = nullptr;
};

TEST_F(PanelStepsTest, StepsFireInOrderEachOnceWhenTheirThresholdHasPassed) {
  EXPECT_EQ(panel_steps::StepCount(kRows), 3);
  struct Case {
    std::vector<float> timers;  // one frame each
    int next;                   // the next step to fire afterwards
    int calls;
    float titleAlpha;
  };
  const Case cases[] = {
      {{0.1f}, 1, 0, 0},
      {{0.2f}, 1, 0, 0},                   // a threshold fires once passed, not when reached
      {{0.3f}, 2, 0, 0},
      {{0.3f, 0.41f}, 3, 1, 1},            // the step's rows fire together
      {{0.5f}, 3, 1, 1},                   // a long frame fires every step it passed
      {{0.5f, 0.5f, 0.55f}, 3, 1, 1},      // each once
      {{0.7f, 0.8f, 2.0f}, 4, 1, 1},       // past the last step nothing more fires
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "timers ending " << c.timers.back() << ", " << c.timers.size() << " frames");
    calls = 0;
    ui->UI_Title->SetColor({1, 1, 1, 0});
    int next = 1;
    for (float t : c.timers) panel_steps::RunPanelSteps(kRows, *ui, t, next);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(calls, c.calls);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(ui->UI_Title->GetColor().a, c.titleAlpha);
  }
}

TEST_F(PanelStepsTest, AMoveGoesToThePlaceAsItIsWhenItsRowFires) {
  int next = 1;
  ui->V3_Setting_In = {-120, 40, 0};  // as the tall-screen offset moves a place after start-up
  panel_steps::RunPanelSteps(kRows, *ui, 0.3f, next);
  world.Step(0.6);
  EXPECT_EQ(At(ui->UI_Setting.Get()), (engine::Vec2{-120, 40}));
}

TEST_F(PanelStepsTest, TheResetButtonRidesAlongUnlessTheLevelCannotBeReplayed) {
  for (bool special : {false, true}) {
    SCOPED_TRACE(special ? "special level" : "normal level");
    Data::shared.isSpecialLevel = special;
    GameObject* reset = ui->UI_ResetBtn->GetGameObject();
    reset->SetActive(!special);
    RectTransform::Of(reset->GetTransform())->SetAnchoredPosition({0, 0});
    int next = 1;
    panel_steps::RunPanelSteps(kRows, *ui, 1.0f, next);
    world.Step(0.6);
    EXPECT_EQ(reset->ActiveSelf(), !special);
    if (!special) {
      EXPECT_EQ(At(ui->UI_ResetBtn.Get()), (engine::Vec2{ui->V3_ResetBtn_In.x, ui->V3_ResetBtn_In.y}));
    }
  }
}

}  // namespace
