/*
 * Prepares the analytics singleton, hooks rewarded payouts to its counter and puts the attribution
 * components on the caller's object.
 */
#include "game/services/analytics_start_up.h"

#include <memory>

#include "engine/core/game_object.h"
#include "game/services/adjust_manager.h"
#include "game/services/adsdk.h"
#include "game/services/apps_flyer_log_manager.h"
#include "game/services/apps_flyer_manager.h"

namespace {

// Each payout counts toward the analytics' rewarded total.
class CountRewardedAds : public ADSDKListener {
 public:
  void OnRewardPaid() override { AppsFlyerLogManager::Instance().WatchAdsReward(); }
};

}  // namespace

void StartAnalytics(engine::GameObject& holder) {
  // Loads the stored count before any payout can be counted: WatchAdsReward writes back its own
  // total, which would otherwise restart from 0.
  AppsFlyerLogManager::Instance().Init();
  AppsFlyerLogManager::Instance().JudgeRetention();
  ADSDK::AddListener(std::make_shared<CountRewardedAds>());
  holder.AddComponent<AppsFlyerManager>();
  holder.AddComponent<AdjustManager>();
}
