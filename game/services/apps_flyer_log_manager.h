#pragma once
// AppsFlyer's retention days and the count of rewarded advertisements watched, both kept in the
// stored settings so that they carry across runs (their keys: game/shared/stored_keys.h).
#include <string>

#include "engine/core/clock.h"
#include "game/shared/singleton.h"

class AppsFlyerLogManager : public Singleton<AppsFlyerLogManager> {
 public:
  int _adsRewardCount = 0;
  engine::DateTime _registerDate;

  /// Reads the stored count.
  void Init();
  /// The first run stores its date; a run on exactly day 1, 3, 7 or 14 after it sends
  /// "Day_<d>_Retained", once per day.
  void JudgeRetention();
  /// Counts one rewarded advertisement and sends "watchrewarded.<count>times".
  void WatchAdsReward();
};
