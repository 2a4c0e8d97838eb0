/*
 * Decides whether the daily gold is due and pays it. JudgeShowView compares the stored claim time
 * with the clock and asks for the view; GetReward pays through DataManager, then stores the next
 * day and the new claim time, which the next JudgeShowView reads. Init has to run before either,
 * as both measure the day against the table it builds.
 */
#include "game/second/progress/daily_reward_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/log_excerpt.h"
#include "game/second/progress/data_manager.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/progress/progress_seams.h"
#include "game/shared/currency.h"
#include "game/shared/reward_stamp.h"
#include "game/shared/stored_settings.h"
#include "game/shared/time_away.h"

namespace {
const engine::StaticReset kReset("DailyRewardManager", [] { Singleton<DailyRewardManager>::ResetInstance(); });
namespace keys = progress_keys;
}  // namespace

void DailyRewardManager::Init() {
  DailyCount = StoredSettings::Get(keys::kDailyRewardIndex);
  // Without this a second Init would append the nine days again and move the table's end to 18.
  ConfigList.clear();
  for (int gold : _goldList) ConfigList.push_back({gold});
}

void DailyRewardManager::JudgeShowView() {
  // Holds for day 10 of nine, and also before Init, when 1 is already past the empty table.
  if (DailyCount > static_cast<int>(ConfigList.size())) return;
  const std::string stamp = StoredSettings::Get(keys::kDailyRewardGetTime, "");
  if (!stamp.empty()) {
    const auto claimed = engine::DateTime::Parse(stamp);
    if (!claimed) {
      // Which day it names is unknown: the reward is offered rather than lost, and the claim
      // writes a sound stamp.
      engine::Log::Warning("daily reward: stored \"{}\" is no time stamp ({}); today's reward is offered",
                           keys::kDailyRewardGetTime.key, engine::LogExcerpt(stamp));
    } else {
      const engine::DateTime now = engine::Clock::Now();
      if (!time_away::IsNewDay(reward_stamp::CountFrom(keys::kDailyRewardGetTime, *claimed, now), now))
        return;
    }
  }
  ProgressSeams::Views().ShowDailyRewardView();
}

void DailyRewardManager::GetReward(bool isDouble) {
  if (DailyCount < 1 || DailyCount > static_cast<int>(ConfigList.size())) {
    engine::Log::Warning("daily reward: day {} is past the table's {} days; nothing is paid", DailyCount,
                         ConfigList.size());
    return;
  }
  // Days count from 1 and entries from 0: day 3 reads entry 2, 800 gold.
  const int gold = ConfigList[DailyCount - 1].Count;
  DataManager::Instance().ChangeGold(isDouble ? currency::Doubled(gold) : gold);
  DailyCount += 1;
  StoredSettings::Set(keys::kDailyRewardIndex, DailyCount);
  StoredSettings::Set(keys::kDailyRewardGetTime, engine::Clock::Now().Format());
}
