#pragma once
// Frame time as the game sees it. The world advances it once per frame; headless runs use a fixed
// step so that a run is repeatable.
#include <cstdint>

namespace engine {

class Time {
 public:
  /// Scaled seconds since the previous frame (unscaled delta times the time scale).
  static float DeltaTime();
  /// Real seconds since the previous frame, unaffected by the time scale.
  static float UnscaledDeltaTime();
  /// Scaled seconds: the sum of DeltaTime() over every frame begun so far.
  static double TimeSinceStart();
  /// Unscaled seconds: the sum of UnscaledDeltaTime() so far.
  static double UnscaledTime();
  static float TimeScale();
  /// 0 pauses scaled time; negative values are clamped to 0.
  static void SetTimeScale(float scale);
  /// Number of frames begun so far (1 during the first frame).
  static int64_t FrameCount();
  /// The step headless runs advance by each frame (1/60 s unless set).
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);

  /// Begins a new frame that lasted `unscaledSeconds`; called by the world only.
  static void BeginFrame(float unscaledSeconds);

  /// Tolerance when comparing accumulated time against a deadline, so that a wait of 2 s at a
  /// 1/60 s step ends on frame 120 and not 121 because of rounding.
  static constexpr double kEpsilon = 1e-6;
};

}  // namespace engine
