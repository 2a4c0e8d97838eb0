#pragma once
// The game's one random source: seeded, so that a run with the same seed repeats exactly. The
// generator and the way draws map to ranges are our own, so results do not vary by library.
#include <cstdint>

namespace engine {

class Random {
 public:
  /// Restarts the sequence from `seed`.
  static void InitState(uint64_t seed);
  /// An integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  /// A float in [min, max] (both ends reachable up to rounding).
  static float Range(float min, float max);
  /// A float in [0, 1].
  static float Value();
  /// The next raw 64-bit draw.
  static uint64_t Next();
};

}  // namespace engine
