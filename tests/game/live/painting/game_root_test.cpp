/*
 * Checks that a wipe repaints finger targets in the bare nail colour. The fixture writes the play
 * field content and fills targets 1 to 5 with red, so a wipe shows as red giving way. One test
 * lets a GameRoot component wipe on its first frame; the others call the static wipes directly,
 * with the content present and with it missing.
 */
#include "game/live/painting/game_root.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "game/live/state/object_data.h"
#include "tests/game/live/painting/painting_testing.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;
using engine::testing::TestWorld;

const Color kNail{painting_testing::kNail[0], painting_testing::kNail[1], painting_testing::kNail[2], 1};

// Compares every pixel exactly, so a single one left red makes the target count as unwiped.
bool ShowsUnpaintedNail(const engine::RenderTexture& t) {
  const Color expected = Color::FromBytes(245, 222, 209);  // kNail in bytes
  for (int y = 0; y < t.Height(); ++y) {
    for (int x = 0; x < t.Width(); ++x) {
      if (!(t.GetPixel(x, y) == expected)) return false;
    }
  }
  return true;
}

class GameRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    painting_testing::WritePlayFieldContent(world_.DataDir() / "content");
    for (int finger = 1; finger <= 5; ++finger) {
      auto target = ObjectData::RenderTextrueRegister(finger);
      // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a target
      // that was not found.
      ASSERT_TRUE(target);
      target->Fill(Color::Red());  // painted by an earlier level
    }
  }
  TestWorld world_;
};

TEST_F(GameRootTest, StartWipesAllFiveTargetsAndAimsForSixtyFrames) {
  world_.Create("GameRoot")->AddComponent<GameRoot>();
  // Still red here, since adding the component wipes nothing until a frame has run.
  EXPECT_FALSE(ShowsUnpaintedNail(*ObjectData::RenderTextrueRegister(1)));
  world_.StepFrames(1);
  for (int finger = 1; finger <= 5; ++finger) {
    EXPECT_TRUE(ShowsUnpaintedNail(*ObjectData::RenderTextrueRegister(finger))) << finger;
  }
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(GameRoot::shared.renderTexture, ObjectData::RenderTextrueRegister(5));
  EXPECT_EQ(GameRoot::shared.resetMat, ObjectData::MaterialRegister("Reset"));
}

TEST_F(GameRootTest, ClearByKeyWipesOnlyThatFinger) {
  const uint64_t before = ObjectData::RenderTextrueRegister(3)->Version();
  GameRoot::ClearTextrueByKey(3);
  EXPECT_TRUE(ShowsUnpaintedNail(*ObjectData::RenderTextrueRegister(3)));
  EXPECT_GT(ObjectData::RenderTextrueRegister(3)->Version(), before);  // the renderer uploads it
  for (int finger : {1, 2, 4, 5}) {
    EXPECT_EQ(ObjectData::RenderTextrueRegister(finger)->GetPixel(10, 10), Color::Red()) << finger;
  }
}

TEST_F(GameRootTest, MissingContentWipesNothingAndDoesNotFail) {
  // Nothing was written under this folder, so the reset material cannot be found and both wipes
  // must leave the shared pointers null.
  engine::Resources::SetRoot(world_.DataDir() / "empty");
  GameRoot::ClearRenderTxtrue();
  GameRoot::ClearTextrueByKey(2);
  EXPECT_EQ(GameRoot::shared.resetMat, nullptr);
  EXPECT_EQ(GameRoot::shared.renderTexture, nullptr);
}

}  // namespace
