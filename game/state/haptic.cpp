/*
 * Reads the setting once per request, then issues the impacts back to back; zero or fewer `times`
 * issues none.
 */
#include "game/state/haptic.h"

#include "game/state/data.h"

void Haptic::Request(engine::HapticImpact impact, int times) {
  if (!Data::Setting_Vibration()) return;
  for (int i = 0; i < times; ++i) engine::Haptics::Impact(impact);
}
