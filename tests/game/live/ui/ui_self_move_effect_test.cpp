/*
 * Drives one image through a fade in and a fade out by switching a shared flag and stepping
 * frames. The button must follow the flag at once, while the alpha takes several frames to catch
 * up.
 */
#include "game/live/ui/ui_self_move_effect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/live/ui/ui_control.h"
#include "tests/game/live/ui/ui_effects_testing.h"

namespace {

TEST_F(UiEffectsTest, TheTipButtonRefusesPressesWhileTheTipIsOffEvenAsItFades) {
  auto* tip = Element("UI_Tips");
  auto* button = tip->AddComponent<engine::Button>();
  auto* image = tip->AddComponent<engine::Image>();
  image->SetColor({1, 1, 1, 0});
  auto* fader = tip->AddComponent<UISelfMoveEffect>();
  fader->Myself = image;

  UIControl::shared.InGame_NextStepTips = true;
  // Full opacity takes 0.2 s, so 0.5 after six frames means half of that time has passed.
  world.StepFrames(6);
  EXPECT_TRUE(button->Interactable());
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4);
  world.StepFrames(7);  // 0.2 s, and one frame for the rounding of the summed frame times
  EXPECT_GE(image->GetColor().a, 1.0f);
  // The last step may overshoot 1, so the later check compares with this reading.
  const float full = image->GetColor().a;
  world.StepFrames(3);
  EXPECT_EQ(image->GetColor().a, full) << "it stops gaining once opaque";

  UIControl::shared.InGame_NextStepTips = false;
  world.StepFrames(1);
  EXPECT_FALSE(button->Interactable());
  EXPECT_GT(image->GetColor().a, 0.5f) << "still visible while it fades";
  world.StepFrames(13);
  EXPECT_LE(image->GetColor().a, 0.0f);
  EXPECT_FALSE(button->Interactable());
}

}  // namespace
