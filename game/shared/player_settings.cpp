#include "game/shared/player_settings.h"

#include "game/shared/stored_keys.h"
#include "game/shared/stored_settings.h"

namespace player_settings {

// Any stored value but 1 reads as off, as the settings have always been read.
bool Sound() { return StoredSettings::Get(stored::kSettingSound) == 1; }
void SetSound(bool on) { StoredSettings::Set(stored::kSettingSound, on ? 1 : 0); }
bool Vibration() { return StoredSettings::Get(stored::kSettingVibration) == 1; }
void SetVibration(bool on) { StoredSettings::Set(stored::kSettingVibration, on ? 1 : 0); }
bool RelaxedTools() { return StoredSettings::Get(stored::kSettingRelaxedTools) == 1; }
void SetRelaxedTools(bool on) { StoredSettings::Set(stored::kSettingRelaxedTools, on ? 1 : 0); }

}  // namespace player_settings
