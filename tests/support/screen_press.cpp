/*
 * Turns a tap into pointer calls with a frame run after each change, and finds an element's tap
 * point from its screen corners.
 */
#include "tests/support/screen_press.h"

#include "engine/core/game_object.h"
#include "engine/platform/pointer_driver.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace engine::testing {

void TapScreen(PointerDriver& pointer, Vec2 point) {
  // The lift gets its own frame, so the next press counts as a new one.
  if (pointer.Held()) {
    pointer.Release();
    pointer.StepFrame();
  }
  pointer.MoveTo(point);
  pointer.Press(point);
  pointer.StepFrame();
  pointer.Release();
  pointer.StepFrame();
}

void TapScreen(TestWorld& world, Vec2 point) { TapScreen(world.Pointer(), point); }

Vec2 ScreenCentreOf(const GameObject& element) {
  Vec2 corners[4];
  RectTransform::Of(element.GetTransform())->GetScreenCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace engine::testing
