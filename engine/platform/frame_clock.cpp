/*
 * Sleeps until one target frame after the previous tick, then returns the measured time since that
 * tick, sleep included.
 */
#include "engine/platform/frame_clock.h"

#include <algorithm>
#include <thread>

#include "engine/core/application.h"

namespace engine {

float FrameClock::Tick() {
  const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  if (!started_) {
    started_ = true;
    last_ = Clock::now();
    return static_cast<float>(1.0 / fps);
  }
  const auto due = last_ + frame;
  if (Clock::now() < due) std::this_thread::sleep_until(due);
  const auto now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - last_).count();
  // The next deadline counts from this wake-up, so after a 50 ms frame no later frame is shortened
  // to catch up.
  last_ = now;
  return std::min(static_cast<float>(seconds), kMaxFrameSeconds);
}

}  // namespace engine
