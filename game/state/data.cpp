/*
 * Copies the player's progress from the stored settings into class-wide fields at Awake. A later
 * change to a field does not reach the store by itself. The sound and vibration switches keep no
 * copy here: each call goes to the store.
 */
#include "game/state/data.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/log_excerpt.h"
#include "game/state/stored_settings.h"
#include "game/ui/ui_control.h"

namespace {
const engine::StaticReset kReset("Data", [] { Data::ResetClassState(); });
}  // namespace

void Data::Awake() {
  using S = StoredSettings;
  LEVEL = S::Get(stored::kLevel);
  SpecialLevel1 = S::Get(stored::kSpecialLevel[0]);
  SpecialLevel2 = S::Get(stored::kSpecialLevel[1]);
  SpecialLevel3 = S::Get(stored::kSpecialLevel[2]);
  SpecialTheme1 = S::Get(stored::kSpecialTheme[0]);
  SpecialTheme2 = S::Get(stored::kSpecialTheme[1]);
  SpecialTheme3 = S::Get(stored::kSpecialTheme[2]);
  LikeNum = S::Get(stored::kLikeNum);
  HandSkinSelect = S::Get(stored::kHandSkinSelect);
  DailyCount = S::Get(stored::kDailyCount);
  const std::string now = engine::Clock::Now().Format();
  // A first run stores the current time before reading it back. An entry that is present but
  // unusable is left as it is, and the read below falls back to the same `now`.
  if (!S::Has(stored::kLastOfflineRewardTime.key)) S::Set(stored::kLastOfflineRewardTime, now);
  LastOfflineRewardTime = S::Get(stored::kLastOfflineRewardTime, now);
  engine::Log::Info("时间存档读到：" + engine::LogExcerpt(LastOfflineRewardTime));
  UIControl::SelectStoredSkin(HandSkinSelect);
}

bool Data::Setting_Sound() { return StoredSettings::Get(stored::kSettingSound) == 1; }
void Data::Setting_Sound(bool on) { StoredSettings::Set(stored::kSettingSound, on ? 1 : 0); }
bool Data::Setting_Vibration() { return StoredSettings::Get(stored::kSettingVibration) == 1; }
void Data::Setting_Vibration(bool on) { StoredSettings::Set(stored::kSettingVibration, on ? 1 : 0); }

// Progress returns to the fallbacks of its keys, apart from the time stamp, which is emptied. The
// stored settings stay untouched, so the next Awake loads the player's values again.
void Data::ResetClassState() {
  LEVEL = 1;
  LikeNum = 0;
  HandSkinSelect = 1;
  DailyCount = 1;
  LastOfflineRewardTime.clear();
  SpecialTheme1 = SpecialTheme2 = SpecialTheme3 = 0;
  SpecialLevel1 = SpecialLevel2 = SpecialLevel3 = 0;
  isSpecialLevel = false;
  FingerId = 1;
  HP = 3;
  SHELLCOUNT = 0;
  isFirstOpen = 1;
  isMenu = 0;
  isFirstClick = 1;
}
