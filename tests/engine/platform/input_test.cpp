/*
 * Pins down how raw pointer, wheel and key events become per-frame state. The tests write events
 * at any moment, step the world, and then query Input. A step gathers what arrived since the
 * previous one, so down, up, movement and scroll describe a single frame while held state carries
 * over. The order is therefore write, step, read.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::InitHeadless(1080, 1920); }
  testing::TestWorld world;
};

TEST_F(InputTest, DownAndUpInOneFrameReportBoth) {
  Input::PointerDown({100, 200});
  Input::PointerUp({100, 200});
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Down and up are edges that both survive a tap shorter than a frame, while held is the state at
  // the frame's end. A caller that looks only at held would miss such a tap.
  EXPECT_FALSE(Input::GetMouseButton(0)) << "it ended the frame released";
  EXPECT_EQ(Input::MousePosition(), Vec2(100, 200));

  world.StepFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, EventsWrittenBetweenPollsWaitForTheNextFrame) {
  Input::PointerDown({10, 10});
  EXPECT_FALSE(Input::GetMouseButton(0)) << "nothing changes before the poll";
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "went-down lasts one frame";
  EXPECT_FALSE(Input::GetMouseButton(1)) << "only the primary button exists";
}

TEST_F(InputTest, FirstTouchIsThePointer) {
  Input::PointerDown({300, 400});
  world.StepFrames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Input::MousePosition());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  Input::PointerMove({310, 380});
  world.StepFrames(1);
  Touch moved = Input::GetTouch(0);
  EXPECT_EQ(moved.position, Vec2(310, 380));
  // Measured from the previous frame's position: 310 - 300 = 10 and 380 - 400 = -20.
  EXPECT_EQ(moved.deltaPosition, Vec2(10, -20));
  EXPECT_EQ(moved.phase, TouchPhase::Moved);

  world.StepFrames(1);
  // The finger is still down but no event came, so the phase changes without any input.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Input::PointerUp({310, 380});
  world.StepFrames(1);
  ASSERT_EQ(Input::TouchCount(), 1) << "a lifted finger is reported in the frame it leaves";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  world.StepFrames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AxesAreThisFramesMovementInTenthsOfPixels) {
  Input::PointerDown({500, 500});
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0) << "landing is not movement";
  Input::PointerMove({520, 490});
  Input::PointerMove({530, 470});
  world.StepFrames(1);
  // Both moves count towards the frame: from 500 to 530 is 30 pixels, a tenth of which is 3.0. On
  // the y axis 470 - 500 = -30 gives -3.0, with the sign kept as it is in pixels.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0) << "no movement, no axis";
}

TEST_F(InputTest, TheWheelsNotchesAddUpForOneFrame) {
  Input::Scroll({0, 1});
  Input::Scroll({0.5f, 2});
  world.StepFrames(1);
  // The notches are summed per axis, 0 + 0.5 and 1 + 2, and drop back to zero in the next frame.
  EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0.5f, 3));
  world.StepFrames(1);
  EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 0));
}

TEST_F(InputTest, KeysGoDownAndUpOncePerPress) {
  Input::KeyDown(Key::Z);
  Input::KeyDown(Key::Z);  // a repeat while held is no new press
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Z));
  EXPECT_TRUE(Input::GetKey(Key::Z));
  EXPECT_FALSE(Input::GetKey(Key::A));
  world.StepFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(Key::Z));
  EXPECT_TRUE(Input::GetKey(Key::Z));
  Input::KeyUp(Key::Z);
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(Key::Z));
  EXPECT_FALSE(Input::GetKey(Key::Z));

  // As with the pointer, a key pressed and released between two polls must report both edges, or
  // quick presses would be lost.
  Input::KeyDown(Key::Alpha2);
  Input::KeyUp(Key::Alpha2);
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Alpha2));
  EXPECT_TRUE(Input::GetKeyUp(Key::Alpha2));
  EXPECT_FALSE(Input::GetKeyDown(Key::None));
}

}  // namespace
}  // namespace engine
