#pragma once
// The game's one haptic request: every pulse the game asks for goes through here, so that the
// player's vibration setting (Data::Setting_Vibration) silences all of them in one place.
#include "engine/platform/haptics.h"

class Haptic {
 public:
  /// `times` pulses of `impact` now; nothing while vibration is off.
  static void Request(engine::HapticImpact impact, int times = 1);
  static void Medium() { Request(engine::HapticImpact::Medium); }
  static void Heavy(int times = 1) { Request(engine::HapticImpact::Heavy, times); }
};
