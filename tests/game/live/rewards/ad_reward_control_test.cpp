/*
 * Exercises the one pending advertisement reward: a request stores a type and a grant, a payout
 * raises a flag on ADSDK::shared, and the next frame uses the flag up and runs the grant. The
 * tests watch ADRewardControl::shared.RewardType, which is 0 when nothing is pending, and the
 * `granted` list. The last two go through real callers, the theme titles and the daily control's
 * double buttons.
 */
#include "game/live/rewards/ad_reward_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "game/live/flow/book_cell_jumps.h"
#include "game/live/rewards/book_script.h"
#include "game/services/adsdk.h"
#include "game/shared/seams.h"
#include "game/shared/stored_settings.h"
#include "tests/game/live/rewards/rewards_testing.h"

namespace {

using engine::Prefs;

// The live wiring of the theme titles' requests and of the book's refresh.
class LiveAdvertising : public ADSDKCalls {
 public:
  // The parameter order differs on the two sides: the id comes first here, the type first in
  // Request.
  void showRewardADs(const std::string& rewardId, int rewardType, std::function<void()> grant) override {
    ADRewardControl::Request(rewardType, rewardId, std::move(grant));
  }
};
class LiveBook : public BookCalls {
 public:
  void RefreshSwitch() override { BookScript::shared.RefreshSwitch = true; }
};

class RewardTest : public rewards_testing::DailyField {
 protected:
  void SetUp() override {
    Start(world.Clock().LocalNow(), 2, 100);
    Seams::SetADSDK(std::make_shared<LiveAdvertising>());
    Seams::SetBook(std::make_shared<LiveBook>());
  }

  // The flag alone pays nothing; the reward control that Start put in the world reads it during
  // the frame.
  void PayOut() {
    ADSDK::shared.RewardADsSuccess = true;
    world.StepFrames(1);
  }

  // A request whose grant notes `name` in `granted`.
  void Ask(int type, const std::string& name) {
    ADRewardControl::Request(type, name, [this, name] { granted.push_back(name); });
  }

  std::vector<std::string> granted;
};

TEST_F(RewardTest, TwoPayoutsBeforeTheFrameGrantOneRewardInTheFrameAfter) {
  Ask(5, "special_get500");
  EXPECT_EQ(ADRewardControl::shared.RewardType, 5);
  // The payout is a flag and not a counter, so raising it twice before a frame still grants once.
  // The three frames that follow would show a second grant.
  ADSDK::shared.RewardADsSuccess = true;
  ADSDK::shared.RewardADsSuccess = true;
  EXPECT_TRUE(granted.empty()) << "nothing before the frame";
  world.StepFrames(3);
  EXPECT_EQ(granted, std::vector<std::string>{"special_get500"});
  EXPECT_EQ(ADRewardControl::shared.RewardType, 0);
  EXPECT_FALSE(ADSDK::shared.RewardADsSuccess);
}

TEST_F(RewardTest, ARequestStandsUntilPaidOrReplacedAndOnlyAPayoutEndsIt) {
  Ask(1, "first");
  Ask(4, "second");
  // An advertisement closed without paying leaves the request standing (the development key's
  // payout, or a later advertisement's, still pays it).
  for (const auto& listener : ADSDK::shared.listeners) listener->OnRewardedClosed();
  world.StepFrames(2);
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(ADRewardControl::shared.RewardType, 4);
  PayOut();
  EXPECT_EQ(granted, std::vector<std::string>{"second"}) << "the last request wins";
  PayOut();
  EXPECT_EQ(granted.size(), 1u) << "one payout, one reward";
}

TEST_F(RewardTest, APayoutWithNothingPendingIsUsedUpAndPaysNoLaterRequest) {
  // The flag is used up although no request stands. If it stayed raised, the request for type 2
  // below would be paid without an advertisement.
  PayOut();
  EXPECT_FALSE(ADSDK::shared.RewardADsSuccess);
  Ask(2, "later");
  world.StepFrames(2);
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(ADRewardControl::shared.RewardType, 2);
}

// The grant makes a new request while it runs. The control must therefore clear the old request
// before calling the grant; clearing it afterwards would wipe type 4 and the second payout would
// grant nothing.
TEST_F(RewardTest, AGrantThatAsksAgainKeepsItsOwnRequest) {
  ADRewardControl::Request(3, "first", [this] { Ask(4, "again"); });
  PayOut();
  EXPECT_EQ(ADRewardControl::shared.RewardType, 4);
  PayOut();
  EXPECT_EQ(granted, std::vector<std::string>{"again"});
}

TEST_F(RewardTest, ThemeTitlesUnlockTheFirstThreeThemesInTheStoreOnly) {
  struct Case {
    int theme;
    int rewardType;
    int stored;  // "SpecialTheme<n>" after the payout
  };
  // The request type is the theme number plus 5. Theme 4 asks with type 9 like the others, but its
  // payout stores nothing and asks for no refresh.
  for (const Case c : {Case{1, 6, 1}, Case{2, 7, 1}, Case{3, 8, 1}, Case{4, 9, 0}}) {
    SCOPED_TRACE(c.theme);
    // Keys and switch are reset for each case, so an unlock left by the previous theme cannot
    // satisfy the checks.
    for (const StoredInt& key : stored::kSpecialTheme) StoredSettings::Set(key, 0);
    BookScript::shared.RefreshSwitch = false;
    // The jump takes its theme from the name of its object, hence the number as the name.
    world.Create(std::to_string(c.theme))->AddComponent<SpecialJump>()->JumpLevel();
    EXPECT_EQ(ADRewardControl::shared.RewardType, c.rewardType);
    PayOut();
    for (int n = 1; n <= static_cast<int>(stored::kSpecialTheme.size()); ++n)
      EXPECT_EQ(Prefs::GetInt("SpecialTheme" + std::to_string(n)), n == c.theme ? c.stored : 0) << n;
    EXPECT_EQ(BookScript::shared.RefreshSwitch, c.stored == 1);
  }
  EXPECT_EQ(Data::shared.SpecialTheme2, 0) << "the blackboard's copy is left alone";
}

TEST_F(RewardTest, ADoubledOfflineRewardPaysOnceWhileItsPanelIsOpen) {
  Away(100 * 60);
  daily->ShowOfflineReward();
  ASSERT_TRUE(OfflineOpen());
  daily->Btn_GetOfflineRewarkDouble();
  EXPECT_EQ(ADRewardControl::shared.RewardType, 2);
  PayOut();
  EXPECT_FALSE(OfflineOpen());
  // 100 minutes away earn 4 * 100 - 20 = 380 likes; doubled and added to the 100 at the start,
  // that makes 860.
  EXPECT_EQ(Data::shared.LikeNum, 100 + 2 * 380);
  EXPECT_EQ(Prefs::GetString("LastOfflineRewardTime"), world.Clock().LocalNow().Format());
  daily->Btn_GetOfflineRewarkDouble();
  PayOut();
  daily->Btn_GetDailyRewardDouble();
  PayOut();
  EXPECT_EQ(Data::shared.LikeNum, 100 + 2 * 380) << "a closed panel has nothing left to double";
  EXPECT_EQ(Data::shared.DailyCount, 2);
}

}  // namespace
