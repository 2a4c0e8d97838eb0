/*
 * Checks that an object with AutoActiveFalse switches itself off AutoTime seconds after each
 * activation; 60 frames make the one second.
 */
#include "game/live/ui/auto_active_false.h"

#include <gtest/gtest.h>

#include "tests/game/live/ui/ui_effects_testing.h"

namespace {

TEST_F(UiEffectsTest, AutoActiveFalseSwitchesOffAfterEachActivation) {
  auto* flash = world.Create("UI_Ouch");
  flash->SetActive(false);
  flash->AddComponent<AutoActiveFalse>()->AutoTime = 1.0f;
  flash->SetActive(true);
  world.StepFrames(59);
  EXPECT_TRUE(flash->ActiveSelf());
  world.StepFrames(1);
  EXPECT_FALSE(flash->ActiveSelf()) << "after 1 s";

  flash->SetActive(true);
  world.Step(0.5);
  flash->SetActive(false);
  flash->SetActive(true);  // a new wait from here
  // The 0.5 s before the deactivation must not count: 0.5 + 0.75 would pass 1 s, while 0.75 alone
  // does not.
  world.Step(0.75);
  EXPECT_TRUE(flash->ActiveSelf()) << "the first wait ended with the deactivation";
  world.Step(0.25);
  EXPECT_FALSE(flash->ActiveSelf());
}

}  // namespace
