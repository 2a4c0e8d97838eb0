/*
 * Drives the pointer through the world's PointerDriver and checks what game code sees of it. A
 * logging component samples Input in each Update, so one entry in its list stands for one frame,
 * and the tests compare entries by index. Press and Release take effect in the next frame run,
 * whereas DragTo and Steer run frames themselves.
 */
#include "engine/platform/pointer_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Writes down what the game sees of the pointer in each Update.
struct PointerLog : Behaviour {
  struct Seen {
    bool held, down, up;
    Vec2 position;
    float axisX;
  };
  std::vector<Seen> frames;
  void Update() override {
    frames.push_back({Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                      Input::MousePosition(), Input::GetAxis("Mouse X")});
  }
};

class PointerDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = world_.Create("log")->AddComponent<PointerLog>();
    // Runs one frame and drops its entry, so index 0 in a test is the first frame that test runs.
    world_.StepFrames(1);
    log_->frames.clear();
  }
  testing::TestWorld world_;
  PointerLog* log_ = nullptr;
  // Bound while the fixture is constructed, so it has to stay declared after world_.
  PointerDriver& pointer_ = world_.Pointer();
};

TEST_F(PointerDriverTest, PressDragReleaseReachTheGameFrameByFrame) {
  pointer_.Press({100, 200});
  pointer_.StepFrame();
  pointer_.DragTo({160, 200}, 3 / 60.0);
  pointer_.Release();
  pointer_.StepFrame();

  // One frame for the press, three for the drag (3/60 s at 60 frames a second) and one for the
  // release. The 60 pixel drag is spread evenly, which makes 20 pixels a frame.
  ASSERT_EQ(log_->frames.size(), 5u);
  EXPECT_TRUE(log_->frames[0].down && log_->frames[0].held);
  EXPECT_EQ(log_->frames[0].position, Vec2(100, 200));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(log_->frames[i].held && !log_->frames[i].down);
    EXPECT_EQ(log_->frames[i].position, Vec2(100 + 20 * i, 200)) << "frame " << i;
    EXPECT_FLOAT_EQ(log_->frames[i].axisX, 2.0f) << "20 px a frame, read as a mouse axis";
  }
  EXPECT_TRUE(log_->frames[4].up && !log_->frames[4].held);
  EXPECT_FALSE(pointer_.Held());
}

TEST_F(PointerDriverTest, MisuseIsOnePressOrNothing) {
  pointer_.Release();  // a release without a press
  pointer_.StepFrame();
  pointer_.Press({-50, 5000});  // outside the screen
  pointer_.Press({10, 10});     // a second press in the same frame
  pointer_.StepFrame();

  ASSERT_EQ(log_->frames.size(), 2u);
  EXPECT_FALSE(log_->frames[0].up || log_->frames[0].down || log_->frames[0].held);
  EXPECT_TRUE(log_->frames[1].down);
  EXPECT_EQ(log_->frames[1].position, Vec2(10, 10));
}

TEST_F(PointerDriverTest, SteerFollowsTheAnswerUntilItHasNone) {
  int asked = 0;
  const int frames = pointer_.Steer(
      [&]() -> std::optional<Vec2> {
        // Answers 10, 20, 30 and 40, then nothing on the fifth call, so four frames are steered,
        // well under the limit of 100.
        if (asked == 4) return std::nullopt;
        return Vec2(static_cast<float>(10 * ++asked), 0);
      },
      100);
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(log_->frames.back().position, Vec2(40, 0));
  // This answer never runs out, so only the limit of 7 frames ends the call.
  EXPECT_EQ(pointer_.Steer([] { return std::optional<Vec2>(Vec2(1, 1)); }, 7), 7) << "bounded";
}

}  // namespace
}  // namespace engine
