#include "game/live/rewards/ad_reward_control.h"

#include "engine/core/statics.h"
#include "game/services/adsdk.h"

namespace {

const engine::StaticReset kReset("ADRewardControl", [] { ADRewardControl::ResetClassState(); });

}  // namespace

void ADRewardControl::Request(int rewardType, const std::string& id, std::function<void()> grant) {
  shared.RewardType = rewardType;
  Stand(id, std::move(grant));
}

void ADRewardControl::Update() {
  // Cleared before the grant: a grant that asks for another advertisement (none does today) must
  // not have its own request wiped.
  if (ADSDK::shared.RewardADsSuccess) shared.RewardType = 0;
  RewardedOffers::Update();
}

void ADRewardControl::ResetClassState() { shared = {}; }
