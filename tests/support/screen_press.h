#pragma once
// Presses on the screen as a player would: through the platform's pointer input, which the event
// system reads at its place in the next frame.
#include "engine/math/math.h"

namespace engine::testing {

class TestWorld;

/// Puts the pointer down at `point`, runs a frame, lifts it there and runs another: one tap.
void TapScreen(TestWorld& world, Vec2 point);

}  // namespace engine::testing
