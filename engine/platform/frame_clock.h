#pragma once
// Paces the window's main loop: each Tick waits out the rest of the frame that the target frame
// rate allows and returns the real time the frame took.
#include <chrono>

namespace engine {

class FrameClock {
 public:
  /// Seconds since the previous Tick (the first Tick returns one frame of the target rate),
  /// after sleeping until Application::TargetFrameRate() allows the next frame (60 when unset).
  /// Capped at kMaxFrameSeconds so that a stall (a debugger, a dragged window) is not one huge
  /// step of the game.
  float Tick();
  /// Forgets the last tick, so that the next Tick counts as a first one: call it when frames
  /// resume after a pause, or the first frame back would carry the whole time away.
  void Reset() { started_ = false; }

  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_{};
  bool started_ = false;
};

}  // namespace engine
