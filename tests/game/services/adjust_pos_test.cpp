// The top and bottom groups moved to the fitted canvas's edges one frame after their first frame,
// with the tall-screen insets: the top one above 1:2, the bottom one from 1:2.
#include "game/services/adjust_pos.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "game/services/adjust_screen_control.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

struct View {
  engine::Transform *top, *left, *middle, *right, *right2;
};

View Build(engine::testing::TestWorld& world, bool withFit) {
  auto* root = world.Create("View");
  if (withFit) root->AddComponent<AdjustScreenControl>()->Init();
  auto group = [&](const char* name) {
    engine::Transform* t = world.Create(name, root->GetTransform())->GetTransform();
    t->SetLocalPosition(Vec3(10, 20, 0));
    return t;
  };
  View v{group("Top"), group("Left"), group("Middle"), group("Right"), group("Right2")};
  root->AddComponent<TopViewAdjustPos>([&](TopViewAdjustPos& a) { a.ContentTrans = v.top; });
  root->AddComponent<BottomAdjustPos>([&](BottomAdjustPos& a) {
    a.LeftBottomTrans = v.left;
    a.MiddleBottomTrans = v.middle;
    a.RightBottomTrans = v.right;
    // RightBottomTrans2 left out: an absent group is skipped.
  });
  return v;
}

TEST(AdjustPosTest, GroupsMoveToTheFittedEdgesOnceOneFrameAfterTheirStart) {
  struct Case {
    int w, h;
    float topUp, bottomDown, side;
  };
  const Case cases[] = {
      {1080, 1920, 0, 0, 0},       // the design itself
      {1080, 2340, 120, 135, 0},   // taller than 1:2: both insets
      {1080, 2160, 120, 45, 0},    // exactly 1:2: only the bottom inset
      {1536, 2048, 0, 0, 180},     // a tablet: fitted by height, the sides spread
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld world;
    engine::Screen::SetSize(c.w, c.h);
    const View v = Build(world, true);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    world.StepFrames(1);
    EXPECT_EQ(v.top->LocalPosition(), Vec3(10, 20, 0)) << what << ": not at the first frame";
    world.StepFrames(1);
    EXPECT_EQ(v.top->LocalPosition(), Vec3(10, 20 + c.topUp, 0)) << what;
    EXPECT_EQ(v.left->LocalPosition(), Vec3(10 - c.side, 20 - c.bottomDown, 0)) << what;
    EXPECT_EQ(v.middle->LocalPosition(), Vec3(10, 20 - c.bottomDown, 0)) << what;
    EXPECT_EQ(v.right->LocalPosition(), Vec3(10 + c.side, 20 - c.bottomDown, 0)) << what;
    EXPECT_EQ(v.right2->LocalPosition(), Vec3(10, 20, 0)) << what << ": not one of the groups";
    world.StepFrames(3);
    EXPECT_EQ(v.top->LocalPosition(), Vec3(10, 20 + c.topUp, 0)) << what << ": moved once";
  }
}

TEST(AdjustPosTest, WithoutTheFitNothingMovesAndEachAdjusterSaysSo) {
  engine::testing::TestWorld world;
  engine::Screen::SetSize(1080, 2340);
  const View v = Build(world, false);
  world.StepFrames(3);
  EXPECT_EQ(v.top->LocalPosition(), Vec3(10, 20, 0));
  EXPECT_EQ(v.left->LocalPosition(), Vec3(10, 20, 0));
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2);
}

}  // namespace
