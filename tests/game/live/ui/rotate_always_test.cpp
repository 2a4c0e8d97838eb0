/*
 * Steps simulated time over RotateAlways and checks the angle it reports: half a turn after one
 * second by default, negative when IsClockwise is set, within one full turn either way over 600
 * further frames, and quicker with a smaller TimeCircle.
 */
#include "game/live/ui/rotate_always.h"

#include <gtest/gtest.h>

#include "tests/game/live/ui/ui_effects_testing.h"

namespace {

TEST_F(UiEffectsTest, RotateAlwaysTurnsHalfWayInOneSecondEitherWay) {
  auto* anticlockwise = world.Create("Loading")->AddComponent<RotateAlways>();
  auto* holder = world.Create("Clockwise");
  holder->SetActive(false);  // fields set before the object wakes, as a scene set-up does
  auto* clockwise = holder->AddComponent<RotateAlways>();
  clockwise->IsClockwise = true;
  holder->GetTransform()->SetLocalEulerAngles({0, 0, 77});
  holder->SetActive(true);
  world.Step(1.0);
  EXPECT_NEAR(anticlockwise->Angle(), 180, 1e-2);
  EXPECT_NEAR(clockwise->Angle(), -180, 1e-2) << "the spin starts at 0 whatever the scene's rotation";
  EXPECT_NEAR(holder->GetTransform()->LocalEulerAngles().z, 180, 1e-2);

  for (int i = 0; i < 600; ++i) {
    world.StepFrames(1);
    EXPECT_GE(clockwise->Angle(), -360);
    EXPECT_LE(anticlockwise->Angle(), 360);
  }
}

TEST_F(UiEffectsTest, RotateAlwaysReadsTimeCircleAtCreation) {
  auto* holder = world.Create("Fast");
  holder->SetActive(false);
  // TimeCircle is set while the object is inactive, so it is in place before activation; 0.25 s of
  // a 0.5 s turn is half of it, 180 degrees.
  holder->AddComponent<RotateAlways>()->TimeCircle = 0.5f;
  holder->SetActive(true);
  world.Step(0.25);
  EXPECT_NEAR(holder->GetComponent<RotateAlways>()->Angle(), 180, 1e-2);
}

}  // namespace
