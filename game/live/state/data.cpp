/*
 * Fills the shared in-memory progress from StoredSettings when the object awakes, then passes the
 * loaded skin to UIControl. Nothing here writes later changes back: code that alters the likes or
 * the count stores them itself, as UIDailyControl::RewardTimeRefresh does. Sound and vibration
 * bypass the copy and go straight to player_settings.
 */
#include "game/live/state/data.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/log_excerpt.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/player_settings.h"
#include "game/shared/stored_settings.h"
#include "game/tables/play_field.h"

namespace {
const engine::StaticReset kReset("Data", [] { Data::ResetClassState(); });
}  // namespace

void Data::Awake() {
  using S = StoredSettings;
  shared.LEVEL = StoredNormalLevel();
  shared.SpecialLevel1 = S::Get(stored::kSpecialLevel[0]);
  shared.SpecialLevel2 = S::Get(stored::kSpecialLevel[1]);
  shared.SpecialLevel3 = S::Get(stored::kSpecialLevel[2]);
  shared.SpecialTheme1 = S::Get(stored::kSpecialTheme[0]);
  shared.SpecialTheme2 = S::Get(stored::kSpecialTheme[1]);
  shared.SpecialTheme3 = S::Get(stored::kSpecialTheme[2]);
  shared.LikeNum = S::Get(stored::kLikeNum);
  shared.HandSkinSelect = S::Get(stored::kHandSkinSelect);
  shared.DailyCount = S::Get(stored::kDailyCount);
  const std::string now = engine::Clock::Now().Format();
  // Written only when the key is missing; otherwise each start would move the stamp to now and
  // wipe out the absence.
  if (!S::Has(stored::kLastOfflineRewardTime.key)) S::Set(stored::kLastOfflineRewardTime, now);
  shared.LastOfflineRewardTime = S::Get(stored::kLastOfflineRewardTime, now);
  engine::Log::Info("时间存档读到：" + engine::LogExcerpt(shared.LastOfflineRewardTime));
  UIControl::SelectStoredSkin(shared.HandSkinSelect);
}

int Data::StoredNormalLevel() {
  const int reached = StoredSettings::Get(stored::kLevel);
  // A stored level up to kNormalLevels is used as it is; from kNormalLevels + 1 on, the separate
  // after-wrap setting gives the level.
  return reached > kNormalLevels ? StoredSettings::Get(stored::kLevelAfterWrap) : reached;
}

bool Data::Setting_Sound() { return player_settings::Sound(); }
void Data::Setting_Sound(bool on) { player_settings::SetSound(on); }
bool Data::Setting_Vibration() { return player_settings::Vibration(); }
void Data::Setting_Vibration(bool on) { player_settings::SetVibration(on); }

void Data::ResetClassState() { shared = {}; }
