#include "game/services/apps_flyer_log_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include <array>
#include <climits>

#include "game/services/stats_manager.h"
#include "game/shared/stored_settings.h"

namespace {
const engine::StaticReset kReset("AppsFlyerLogManager",
                                 [] { Singleton<AppsFlyerLogManager>::ResetInstance(); });

// The retention days, each with its own "sent" key (stored::kRecordRetention, in this order).
constexpr std::array<int, 4> kRetentionDays = {1, 3, 7, 14};
static_assert(kRetentionDays.size() == stored::kRecordRetention.size());
}

void AppsFlyerLogManager::Init() { _adsRewardCount = StoredSettings::Get(stored::kAdsRewardCount); }

void AppsFlyerLogManager::JudgeRetention() {
  const engine::DateTime now = engine::Clock::Now();
  // Only a first run stores the date: a damaged one reads as no text and is kept below.
  if (!StoredSettings::Has(stored::kRegisterDate.key)) {
    StoredSettings::Set(stored::kRegisterDate, now.Format());
    return;
  }
  const auto parsed = engine::DateTime::Parse(StoredSettings::Get(stored::kRegisterDate, ""));
  if (!parsed) {
    // Kept as it is: overwriting it would make today a first day and send the retention again.
    engine::Log::Error("Analytics: the stored \"{}\" is not a date and time; retention is not judged",
                       stored::kRegisterDate.key);
    return;
  }
  _registerDate = *parsed;
  for (size_t i = 0; i < kRetentionDays.size(); ++i) {
    const int d = kRetentionDays[i];
    if (_registerDate.AddDays(d).Date() != now.Date()) continue;
    const StoredInt& sent = stored::kRecordRetention[i];
    if (StoredSettings::Get(sent) != 0) return;
    StatsManager::Instance().LogEventAppsFlyer(fmt::format("Day_{}_Retained", d));
    StoredSettings::Set(sent, 1);
    return;
  }
}

void AppsFlyerLogManager::WatchAdsReward() {
  // The count stops at the largest int rather than wrap below zero.
  if (_adsRewardCount < INT_MAX) ++_adsRewardCount;
  StoredSettings::Set(stored::kAdsRewardCount, _adsRewardCount);
  StatsManager::Instance().LogEventAppsFlyer(fmt::format("watchrewarded.{}times", _adsRewardCount));
}
