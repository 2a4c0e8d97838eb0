#pragma once
// Presses on the screen as a player would: through the pointer driver, the path a mouse's events
// take, which the event system reads at its place in the next frame.
#include "engine/math/math.h"

namespace engine {
class GameObject;
class PointerDriver;
}  // namespace engine

namespace engine::testing {

class TestWorld;

/// Lifts the pointer if it is held, puts it down at `point`, runs a frame, lifts it there and runs
/// another: one tap.
void TapScreen(PointerDriver& pointer, Vec2 point);
/// One tap with `world`'s pointer.
void TapScreen(TestWorld& world, Vec2 point);

/// The middle of an interface object's rectangle on the screen, in pixels from the lower-left.
Vec2 ScreenCentreOf(const GameObject& element);

}  // namespace engine::testing
