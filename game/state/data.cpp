#include "game/state/data.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/prefs.h"
#include "game/ui/ui_control.h"

using engine::Prefs;

namespace {
const engine::StaticReset kReset("Data", [] { Data::ResetClassState(); });
}  // namespace

void Data::Awake() {
  LEVEL = Prefs::GetInt("Level", 1);
  SpecialLevel1 = Prefs::GetInt("SpecialLevel1", 0);
  SpecialLevel2 = Prefs::GetInt("SpecialLevel2", 0);
  SpecialLevel3 = Prefs::GetInt("SpecialLevel3", 0);
  SpecialTheme1 = Prefs::GetInt("SpecialTheme1", 0);
  SpecialTheme2 = Prefs::GetInt("SpecialTheme2", 0);
  SpecialTheme3 = Prefs::GetInt("SpecialTheme3", 0);
  LikeNum = Prefs::GetInt("LikeNum", 0);
  HandSkinSelect = Prefs::GetInt("HandSkinSelect", 1);
  DailyCount = Prefs::GetInt("DailyCount", 1);
  if (!Prefs::HasKey("LastOfflineRewardTime")) {
    Prefs::SetString("LastOfflineRewardTime", engine::Clock::Now().Format());
  }
  LastOfflineRewardTime = Prefs::GetString("LastOfflineRewardTime", engine::Clock::Now().Format());
  engine::Log::Info("时间存档读到：" + LastOfflineRewardTime);
  UIControl::HandColor_Select = HandSkinSelect;
}

bool Data::Setting_Sound() { return Prefs::GetInt("Setting_Sound", 1) == 1; }
void Data::Setting_Sound(bool on) { Prefs::SetInt("Setting_Sound", on ? 1 : 0); }
bool Data::Setting_Vibration() { return Prefs::GetInt("Setting_Vibration", 1) == 1; }
void Data::Setting_Vibration(bool on) { Prefs::SetInt("Setting_Vibration", on ? 1 : 0); }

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
