// Every advertisement offer of the views pays once on its payout and nothing when it is closed.
#include "game/shared/rewarded_offers.h"

#include <functional>

#include "game/second/progress/book_pic_manager.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/result_view.h"
#include "game/second/views/start_view.h"
#include "sdk/event_log.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using views_testing::ViewsTest;

struct Offer {
  const char* name;
  const char* id;
  std::function<void(ViewsTest&)> open;   // brings the offer on screen
  std::function<void(ViewsTest&)> press;  // presses it (twice: the second must ask for nothing)
  std::function<int()> paid;              // what has been paid so far
};

int Gold() { return DataManager::Instance().Gold(); }

const std::vector<Offer>& Offers() {
  static const std::vector<Offer> offers = {
      {"Skip", RewardedOffers::kSkip, [](ViewsTest&) { PlayView::Instance->Show(); },
       [](ViewsTest&) { PlayView::Instance->OnClickSkip(); },
       [] { return PlayView::Instance->GetGameObject()->ActiveSelf() ? 0 : 1; }},
      {"StarBonus", RewardedOffers::kStarBonus, [](ViewsTest&) { ResultView::Instance->Show(1, 0, 80); },
       [](ViewsTest&) { ResultView::Instance->OnClickStarBonus(); }, [] { return DataManager::Instance().Star(); }},
      {"ResultDouble", RewardedOffers::kResultGoldDouble,
       [](ViewsTest&) {
         ResultView::Instance->Show(1, 0, 80);
         ResultView::Instance->OnClickNextStep();
       },
       [](ViewsTest&) { ResultView::Instance->OnClickGoldDouble(); }, Gold},
      {"EndDouble", RewardedOffers::kEndGoldDouble, [](ViewsTest&) { EndView::Instance->Show(nullptr); },
       [](ViewsTest&) { EndView::Instance->OnClickDoubleGold(); }, Gold},
      {"OfflineDouble", RewardedOffers::kOfflineDouble, [](ViewsTest&) { OfflineView::Instance->Show(120); },
       [](ViewsTest&) { OfflineView::Instance->OnClickCollectDouble(); }, Gold},
      {"DailyDouble", RewardedOffers::kDailyDouble, [](ViewsTest&) { DailyRewardView::Instance->Show(); },
       [](ViewsTest&) { DailyRewardView::Instance->OnClickDouble(); }, Gold},
      {"BookUnlock", RewardedOffers::kBookUnlock,
       [](ViewsTest&) {
         BookPicView::Instance->Show();  // level 10, the first a group's stars leave locked
       },
       [](ViewsTest&) { BookPicView::Instance->BookPicUnlockView->_cellList[9]->OnClickCell(); },
       [] { return BookPicManager::Instance().IsNormalHasIndex(10) ? 1 : 0; }},
  };
  return offers;
}

class OfferTest : public ViewsTest, public ::testing::WithParamInterface<int> {
 protected:
  const Offer& O() const { return Offers()[GetParam()]; }
  size_t Requests() const {
    size_t n = 0;
    for (const auto& e : sdk::EventLog::Find("Facebook", "RewardedAd")) n += e.params.at("RewardedAd") == O().id;
    return n;
  }
};

TEST_P(OfferTest, PaysOnceOnItsPayout) {
  StartAds();
  O().open(*this);
  world.StepFrames(2);
  const int before = O().paid();
  O().press(*this);
  O().press(*this);
  EXPECT_EQ(Requests(), 1u) << "its own identifier, asked for once";
  EXPECT_EQ(O().paid(), before) << "nothing before the payout";
  world.Step(6);
  const int after = O().paid();
  EXPECT_GT(after, before) << "the payout paid";
  world.Step(1);
  EXPECT_EQ(O().paid(), after) << "once";
  EXPECT_FALSE(RewardedOffers::Pending());
}

TEST_P(OfferTest, PaysNothingWhenClosedAndStaysUsable) {
  StartAds();
  O().open(*this);
  world.StepFrames(2);
  const int before = O().paid();
  O().press(*this);
  world.Step(1);
  Mediation().CloseAd();
  world.Step(1);
  EXPECT_EQ(O().paid(), before);
  EXPECT_FALSE(RewardedOffers::Pending());
  // Usable: once the next advertisement is ready, the offer asks again.
  ASSERT_TRUE(world.StepUntil([] { return sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId); }));
  O().press(*this);
  EXPECT_EQ(Requests(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Views, OfferTest, ::testing::Range(0, static_cast<int>(Offers().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return Offers()[info.param].name; });

TEST_F(ViewsTest, WithoutAReadyAdvertisementAnOfferEndsAtOnceAndPaysNothing) {
  OfflineView::Instance->Show(240);
  const int gold = Gold();
  OfflineView::Instance->OnClickCollectDouble();
  EXPECT_FALSE(RewardedOffers::Pending());
  EXPECT_TRUE(OfflineView::Instance->DoubleBtn->ActiveSelf()) << "offered again";
  world.Step(3);
  EXPECT_EQ(Gold(), gold);
}

}  // namespace
