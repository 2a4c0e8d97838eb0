#pragma once
// The game's one way to ask for a haptic pulse: the player's vibration setting gates every pulse.
#include "engine/platform/haptics.h"

/// One pulse of `impact`, unless vibration is switched off in the settings.
void Vibrate(engine::HapticImpact impact);
