/*
 * Turns scripted pointer actions into Input calls and steps the world between them. Press, MoveTo
 * and Release only queue input; the frame run afterwards lets the game see it.
 */
#include "engine/platform/pointer_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"

namespace engine {

void PointerDriver::Press(Vec2 screen) {
  position_ = screen;
  held_ = true;
  Input::PointerDown(screen);
}

void PointerDriver::MoveTo(Vec2 screen) {
  position_ = screen;
  Input::PointerMove(screen);
}

void PointerDriver::Release() {
  held_ = false;
  Input::PointerUp(position_);
}

void PointerDriver::StepFrame() { world_.Step(Time::FixedDeltaTime()); }

void PointerDriver::Step(double seconds) {
  const auto frames = std::llround(seconds / Time::FixedDeltaTime());
  for (long long i = 0; i < frames; ++i) StepFrame();
}

void PointerDriver::DragTo(Vec2 to, double seconds) {
  const Vec2 from = position_;
  // With a step of 0.02, a drag of 0.1 seconds takes 5 frames at fractions 0.2 to 1, so the last
  // move lands on the target. A duration of zero still takes one frame.
  const int frames = std::max(1, static_cast<int>(std::llround(seconds / Time::FixedDeltaTime())));
  for (int i = 1; i <= frames; ++i) {
    MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    StepFrame();
  }
}

int PointerDriver::Steer(const std::function<std::optional<Vec2>()>& next, int maxFrames) {
  int frames = 0;
  while (frames < maxFrames) {
    const std::optional<Vec2> target = next();
    if (!target) break;
    MoveTo(*target);
    StepFrame();
    ++frames;
  }
  return frames;
}

}  // namespace engine
