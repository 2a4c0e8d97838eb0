#include "tests/support/screen_press.h"

#include "engine/platform/input.h"
#include "tests/support/test_world.h"

namespace engine::testing {

void TapScreen(TestWorld& world, Vec2 point) {
  Input::PointerMove(point);
  Input::PointerDown(point);
  world.StepFrames(1);
  Input::PointerUp(point);
  world.StepFrames(1);
}

}  // namespace engine::testing
