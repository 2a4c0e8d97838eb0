/*
 * Checks the rectangle that holds the tool over a finger: x and z are clamped to bounds that
 * differ per finger, the height is left alone, and finger numbers 0 and 6 change nothing. Both
 * tests hand a MoveLimit the tool and run one frame before calling Limit. The first feeds it
 * chosen positions, the second the start positions themselves.
 */
#include "game/live/painting/move_limit.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace {

struct ClampCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  int finger;
  engine::Vec3 from, to;
};

class MoveLimitClamp : public ::testing::TestWithParam<ClampCase> {
 protected:
  engine::testing::TestWorld world_;
};

TEST_P(MoveLimitClamp, KeepsTheToolOverItsFinger) {
  const ClampCase& c = GetParam();
  engine::GameObject* tool = world_.Create("Tool", world_.Create("mousePosiont")->GetTransform());
  auto* limit = world_.Create("GameManager")->AddComponent<MoveLimit>();
  limit->tool = tool->GetTransform();
  world_.StepFrames(1);
  ASSERT_EQ(MoveLimit::Instance.Get(), limit);
  EXPECT_EQ(tool->GetTransform()->LocalScale(), MoveLimit::MiddleScale) << "the start's scale";

  // Set after the frame, so nothing the start does to the tool can replace the case's position.
  tool->GetTransform()->SetPosition(c.from);
  limit->Limit(c.finger);
  const engine::Vec3 at = tool->GetTransform()->Position();
  EXPECT_FLOAT_EQ(at.x, c.to.x);
  EXPECT_FLOAT_EQ(at.y, c.to.y) << "the height is never clamped";
  EXPECT_FLOAT_EQ(at.z, c.to.z);
}

// In LittleBelowBoth x rises from 0 to 5.82 and z from -30 to -13.8, while y stays at -40.
INSTANTIATE_TEST_SUITE_P(
    Fingers, MoveLimitClamp,
    ::testing::Values(ClampCase{"MiddleFarOut", 3, {5.0f, 2.5f, -25.0f}, {3.749123f, 2.5f, -20.50578f}},
                      ClampCase{"ThumbInside", 5, {-6.0f, 10.0f, -3.0f}, {-6.0f, 10.0f, -3.0f}},
                      ClampCase{"LittleBelowBoth", 1, {0, -40, -30}, {5.82f, -40, -13.8f}},
                      ClampCase{"RingAboveBoth", 2, {9, 1, 0}, {7.00257f, 1, -9.15f}},
                      ClampCase{"IndexLowX", 4, {-9, 2, -12}, {-4.85825f, 2, -12}},
                      ClampCase{"NoFingerWhileALevelLoads", 0, {50, 1, 50}, {50, 1, 50}},
                      ClampCase{"NoSixthFinger", 6, {50, 1, 50}, {50, 1, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveLimitStart, EachFingerStartsInsideItsRectangle) {
  engine::testing::TestWorld world;
  engine::GameObject* tool = world.Create("Tool");
  auto* limit = world.Create("GameManager")->AddComponent<MoveLimit>();
  limit->tool = tool->GetTransform();
  world.StepFrames(1);
  for (int f = 1; f <= 5; ++f) {
    const auto start = MoveLimit::ToolStartOf(f);
    ASSERT_TRUE(start) << f;
    tool->GetTransform()->SetPosition(start->position);
    limit->Limit(f);
    // Exact equality works because clamping a value already within its bounds returns it
    // unchanged.
    EXPECT_EQ(tool->GetTransform()->Position(), start->position) << "finger " << f;
  }
  EXPECT_EQ(MoveLimit::ToolStartOf(1)->scale, MoveLimit::LittleScale);
  EXPECT_EQ(MoveLimit::ToolStartOf(4)->position, MoveLimit::IndexPosition);
  EXPECT_FALSE(MoveLimit::ToolStartOf(0));
  EXPECT_FALSE(MoveLimit::ToolStartOf(6));
}

}  // namespace
