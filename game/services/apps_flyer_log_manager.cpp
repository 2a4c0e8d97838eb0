/*
 * Sends retention and rewarded-advertisement events through StatsManager and keeps the state
 * behind them in engine::Prefs. Init must run before WatchAdsReward, which would otherwise count
 * on from 0 and overwrite the stored total.
 */
#include "game/services/apps_flyer_log_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/prefs.h"
#include "game/services/stats_manager.h"

namespace {
const engine::StaticReset kReset("AppsFlyerLogManager",
                                 [] { Singleton<AppsFlyerLogManager>::ResetInstance(); });
}

void AppsFlyerLogManager::Init() { _adsRewardCount = engine::Prefs::GetInt(kAdsRewardCountKey, 0); }

void AppsFlyerLogManager::JudgeRetention() {
  const engine::DateTime now = engine::Clock::Now();
  const std::string stored = engine::Prefs::GetString(kRegisterDateKey);
  if (stored.empty()) {
    engine::Prefs::SetString(kRegisterDateKey, now.Format());
    return;
  }
  const auto parsed = engine::DateTime::Parse(stored);
  if (!parsed) {
    // Kept as it is: overwriting it would make today a first day and send the retention again.
    engine::Log::Error("Analytics: the stored \"{}\" is not a date and time; retention is not judged",
                       kRegisterDateKey);
    return;
  }
  _registerDate = *parsed;
  for (int d : {1, 3, 7, 14}) {
    // Compares calendar dates, so the hour does not matter: after a first run on the 1st at 23:00,
    // the 2nd at 01:00 is day 1. A run on day 4 matches nothing and sends nothing.
    if (_registerDate.AddDays(d).Date() != now.Date()) continue;
    const std::string key = kRecordRetentionKey + std::to_string(d);
    // At most one of the days can match today, so the search ends here whether or not the event
    // was already sent.
    if (engine::Prefs::GetInt(key, 0) != 0) return;
    StatsManager::Instance().LogEventAppsFlyer(fmt::format("Day_{}_Retained", d));
    engine::Prefs::SetInt(key, 1);
    return;
  }
}

void AppsFlyerLogManager::WatchAdsReward() {
  ++_adsRewardCount;
  engine::Prefs::SetInt(kAdsRewardCountKey, _adsRewardCount);
  StatsManager::Instance().LogEventAppsFlyer(fmt::format("watchrewarded.{}times", _adsRewardCount));
}
