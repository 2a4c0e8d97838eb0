/*
 * Reads the stored vibration switch at every request, then fires the pulses back to back.
 */
#include "game/shared/haptic.h"

#include "game/shared/player_settings.h"

void Haptic::Request(engine::HapticImpact impact, int times) {
  if (!player_settings::Vibration()) return;
  for (int i = 0; i < times; ++i) engine::Haptics::Impact(impact);
}
