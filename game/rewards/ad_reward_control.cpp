#include "game/rewards/ad_reward_control.h"

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "game/flow/game_manger.h"
#include "game/rewards/book_script.h"
#include "game/rewards/ui_daily_control.h"
#include "game/services/adsdk.h"
#include "game/state/data.h"
#include "game/state/stored_settings.h"
#include "game/ui/like_counter.h"
#include "game/ui/ui_control.h"

namespace {

const engine::StaticReset kReset("ADRewardControl", [] { ADRewardControl::ResetClassState(); });

// Theme n unlocks as reward kind n + 5 (the kinds before it are the fixed rewards).
constexpr int kFirstThemeReward = 6;
constexpr int kLastThemeReward = 8;

// A doubled panel reward is granted only while its panel is open: once its plain reward was
// collected there is nothing left to double, and paying anyway would pay the next day's reward.
bool TakeOpenPanel(const engine::Ref<engine::GameObject>& panel) {
  if (!panel || !panel->ActiveSelf()) return false;
  panel->SetActive(false);
  return true;
}

void Grant(int type) {
  UIDailyControl* daily = UIDailyControl::Intance.Get();
  switch (type) {
    case 1:
      if (!daily || !TakeOpenPanel(daily->UI_DailyModel)) return;
      daily->getDailyReward(true);
      daily->ShowOfflineReward();
      return;
    case 2:
      if (!daily || !TakeOpenPanel(daily->UI_OfflineModel)) return;
      Data::LikeNum = AddLikes(
          Data::LikeNum, AddLikes(UIDailyControl::OfflineRewardCount, UIDailyControl::OfflineRewardCount));
      UIDailyControl::OfflineRewardCount = 0;
      daily->RewardTimeRefresh();
      return;
    case 3:
      // Changed even when the finish screen has been left: its next showing starts at step 1 again.
      UIControl::FinishGame_LikeWillGet =
          AddLikes(UIControl::FinishGame_LikeWillGet, UIControl::FinishGame_LikeWillGet);
      UIControl::FinishGame_ActionNum = 8;
      return;
    case 4:
      if (GameManger* manager = GameManger::Instance.Get()) manager->Reward_JumpLevel();
      return;
    case 5:
      Data::LikeNum = AddLikes(Data::LikeNum, ADRewardControl::kBookLikes);
      BookScript::RefreshSwitch = true;
      StoredSettings::Set(stored::kLikeNum, Data::LikeNum);
      return;
    default:
      if (type >= kFirstThemeReward && type <= kLastThemeReward) {
        StoredSettings::Set(stored::kSpecialTheme[type - kFirstThemeReward], 1);
        BookScript::RefreshSwitch = true;
      }
      return;
  }
}

}  // namespace

void ADRewardControl::Request(int rewardType, const std::string& id) {
  RewardType = rewardType;
  if (ADSDK* ads = ADSDK::Instance.Get()) ads->showRewardADs(id);
}

void ADRewardControl::Update() {
  if (!ADSDK::shared.RewardADsSuccess) return;
  // Cleared before the grant: a grant that asks for another advertisement (none does today) must
  // not have its own request wiped.
  const int type = RewardType;
  RewardType = 0;
  ADSDK::shared.RewardADsSuccess = false;
  Grant(type);
}

void ADRewardControl::ResetClassState() { RewardType = 0; }
