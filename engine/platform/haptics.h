#pragma once
// Short vibration pulses. A desktop has no motor, so the window twin shakes the picture a little
// instead: the renderer (or the canvas) offsets what it presents by ShakeOffset(). Every pulse is
// also recorded, in both twins, so that tests and the bot can see what was felt. Gating by the
// player's vibration setting is the game's business, not this layer's.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class HapticImpact { Medium, Heavy };

struct HapticPulse {
  HapticImpact impact = HapticImpact::Medium;
  double time = 0;  // unscaled seconds since start (Time::UnscaledTime) when it was asked for
  int64_t frame = 0;
};

class Haptics {
 public:
  /// One impact pulse, now.
  static void Impact(HapticImpact impact);
  /// The most recent pulses, oldest first (at most kMaxKept).
  static const std::vector<HapticPulse>& Pulses();
  /// Pulses of one kind since start (or since ClearPulses), not capped.
  static int Count(HapticImpact impact);
  static void ClearPulses();
  /// Pixels to move the presented frame by this frame: a decaying shake after a pulse in a
  /// window, always zero headless (so that pictures read back from the frame never move). Apply
  /// it when presenting, not to the frame that is read back for photos.
  static Vec2 ShakeOffset();

  static constexpr size_t kMaxKept = 4096;
};

}  // namespace engine
