#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class RotateTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
  Transform* wheel = world.Create("wheel")->GetTransform();

  // The z angle at every frame of a one-second turn, as the transform reports it (0 to 360).
  std::vector<float> Turn(float from, float to, RotateMode mode) {
    wheel->SetLocalEulerAngles({0, 0, from});
    Tween::LocalRotate(wheel, {0, 0, to}, 1.0f, mode).SetEase(Ease::Linear);
    std::vector<float> angles;
    for (int i = 0; i < 60; ++i) {
      world.StepFrames(1);
      angles.push_back(wheel->LocalEulerAngles().z);
    }
    return angles;
  }
};

// Distance from `angle` to the arc between a and b that goes through 0 (a > b), in degrees.
bool OnArcThroughZero(float angle, float a, float b) { return angle >= a - 0.01f || angle <= b + 0.01f; }

TEST_F(RotateTest, ShortestPathCrossesZeroInsteadOfGoingRound) {
  for (float angle : Turn(350, 10, RotateMode::Shortest)) {
    EXPECT_TRUE(OnArcThroughZero(angle, 350, 10)) << angle << " is off the 20-degree arc";
  }
  EXPECT_NEAR(wheel->LocalEulerAngles().z, 10, 1e-3);

  for (float angle : Turn(10, 350, RotateMode::Shortest)) {
    EXPECT_TRUE(OnArcThroughZero(angle, 350, 10)) << angle << " is off the 20-degree arc going back";
  }
  EXPECT_NEAR(wheel->LocalEulerAngles().z, 350, 1e-3);
}

TEST_F(RotateTest, ShortestPathWithinOneSideIsPlain) {
  // The step wheel: from the parked 350 to the first bubble at 180 is 170 degrees down.
  auto angles = Turn(350, 180, RotateMode::Shortest);
  EXPECT_NEAR(angles[29], 265, 0.1f);
  EXPECT_NEAR(angles.back(), 180, 1e-3);
}

TEST_F(RotateTest, FullModeTurnsTheWholeDifference) {
  auto angles = Turn(350, 10, RotateMode::Full);
  EXPECT_NEAR(angles[29], 180, 0.1f) << "350 down to 10 the long way passes 180";
  EXPECT_NEAR(angles.back(), 10, 1e-3);
}

TEST_F(RotateTest, WorldRotationUnderARotatedParent) {
  Transform* parent = world.Create("parent")->GetTransform();
  parent->SetLocalEulerAngles({0, 0, 90});
  wheel->SetParent(parent, false);
  Tween::Rotate(wheel, {0, 0, 120}, 0.5f).SetEase(Ease::Linear);
  world.StepFrames(30);
  EXPECT_NEAR(wheel->EulerAngles().z, 120, 1e-2);
  EXPECT_NEAR(wheel->LocalEulerAngles().z, 30, 1e-2);
}

}  // namespace
}  // namespace engine
