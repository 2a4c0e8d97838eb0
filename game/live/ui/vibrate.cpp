/*
 * Checks the vibration setting at each pulse and keeps no copy.
 */
#include "game/live/ui/vibrate.h"

#include "game/live/state/data.h"

void Vibrate(engine::HapticImpact impact) {
  if (Data::Setting_Vibration()) engine::Haptics::Impact(impact);
}
