/*
 * Simulates finished advertisements by setting a reward type and a success flag, then stepping
 * frames so that the game pays out. The checks cover the amounts granted, what reaches the stored
 * preferences, and that a spent or unknown reward pays nothing.
 */
#include "game/rewards/ad_reward_control.h"

#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "game/rewards/book_script.h"
#include "game/services/adsdk.h"
#include "game/state/stored_settings.h"
#include "game/ui/ui_control.h"
#include "tests/game/rewards/rewards_testing.h"

namespace {

using engine::Prefs;

class RewardTest : public rewards_testing::DailyField {
 protected:
  void SetUp() override { Start(world.Clock().LocalNow(), 2, 100); }

  // Writes the type directly instead of going through Request, so a test can pair any value, even
  // an invalid one, with a success. The payout happens in the stepped frame, not in the
  // assignment.
  void PayOut(int type) {
    ADRewardControl::RewardType = type;
    ADSDK::shared.RewardADsSuccess = true;
    world.StepFrames(1);
  }
};

TEST_F(RewardTest, TwoPayoutsBeforeTheFrameGrantOneReward) {
  ADRewardControl::Request(5, "special_get500");
  ADSDK::shared.RewardADsSuccess = true;
  ADSDK::shared.RewardADsSuccess = true;
  EXPECT_EQ(Data::LikeNum, 100) << "nothing before the frame";
  // More than one frame, so a repeated grant would show: 100 + 500 stays 600.
  world.StepFrames(3);
  EXPECT_EQ(Data::LikeNum, 600);
  EXPECT_EQ(Prefs::GetInt("LikeNum"), 600);
  EXPECT_TRUE(BookScript::RefreshSwitch);
  EXPECT_EQ(ADRewardControl::RewardType, 0);
  EXPECT_FALSE(ADSDK::shared.RewardADsSuccess);
}

TEST_F(RewardTest, ThemeRewardsOpenTheirThemeInTheStore) {
  for (int theme = 1; theme <= 3; ++theme) StoredSettings::Set(stored::kSpecialTheme[theme - 1], 0);
  // Types 6, 7 and 8 open themes 1, 2 and 3. The middle one goes first so that both neighbours can
  // be seen to stay at 0.
  PayOut(7);
  EXPECT_EQ(Prefs::GetInt("SpecialTheme1"), 0);
  EXPECT_EQ(Prefs::GetInt("SpecialTheme2"), 1);
  EXPECT_EQ(Prefs::GetInt("SpecialTheme3"), 0);
  PayOut(6);
  PayOut(8);
  EXPECT_EQ(Prefs::GetInt("SpecialTheme1"), 1);
  EXPECT_EQ(Prefs::GetInt("SpecialTheme3"), 1);
  EXPECT_EQ(Data::SpecialTheme2, 0) << "the blackboard's copy is left alone";
}

TEST_F(RewardTest, APayoutWithNothingPendingGrantsNothing) {
  // The flag must be cleared for these types too, or it would still be set when a later request
  // comes.
  for (int type : {0, 9, -1}) {
    PayOut(type);
    EXPECT_FALSE(ADSDK::shared.RewardADsSuccess);
    EXPECT_EQ(Data::LikeNum, 100);
  }
}

TEST_F(RewardTest, ADoubledFinishArrivingAfterTheFinishScreenStillDoubles) {
  UIControl::UIState = UIControl::UIWanna = "MainMenu";
  UIControl::FinishGame_LikeWillGet = 700;
  PayOut(3);
  EXPECT_EQ(UIControl::FinishGame_LikeWillGet, 1400);
  EXPECT_EQ(UIControl::FinishGame_ActionNum, 8);
  EXPECT_EQ(UIControl::UIState, "MainMenu");
}

TEST_F(RewardTest, ADoubledOfflineRewardPaysOnceWhileItsPanelIsOpen) {
  world.Clock().Advance(100 * 60);
  daily->ShowOfflineReward();
  ASSERT_TRUE(OfflineOpen());
  PayOut(2);
  EXPECT_FALSE(OfflineOpen());
  // The 100 minutes away earn 380, so the doubled payout gives 100 + 760 = 860.
  EXPECT_EQ(Data::LikeNum, 100 + 2 * 380);
  EXPECT_EQ(Prefs::GetString("LastOfflineRewardTime"), world.Clock().LocalNow().Format());
  PayOut(2);
  PayOut(1);
  EXPECT_EQ(Data::LikeNum, 100 + 2 * 380) << "a closed panel has nothing left to double";
  EXPECT_EQ(Data::DailyCount, 2);
}

}  // namespace
