/*
 * Reads the setting afresh on every call before passing the pulse on.
 */
#include "game/ui/vibrate.h"

#include "game/state/data.h"

void Vibrate(engine::HapticImpact impact) {
  if (Data::Setting_Vibration()) engine::Haptics::Impact(impact);
}
