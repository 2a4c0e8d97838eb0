// Every advertisement offer of the views pays once on its payout and nothing when it is closed.
#include "game/shared/rewarded_offers.h"

#include <functional>

#include "engine/ui/button.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/result_view.h"
#include "game/second/views/start_view.h"
#include "game/shared/notice_line.h"
#include "sdk/event_log.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using views_testing::ViewsTest;

// All the tests know of an offer. They compare two readings of `paid`, so it may count gold, stars
// or only 0 turning to 1, as long as a payout makes it grow.
struct Offer {
  const char* name;
  const char* id;
  std::function<void(ViewsTest&)> open;   // brings the offer on screen
  std::function<void(ViewsTest&)> press;  // presses it (twice: the second must ask for nothing)
  std::function<int()> paid;              // what has been paid so far
  std::function<engine::GameObject*()> view;  // the view (or card) that holds what the player taps
  const char* button;                          // its name there; null for the view itself
};

int Gold() { return DataManager::Instance().Gold(); }

// Built on the first call, which comes before any fixture exists, because the suite's size is
// taken from it. That works since each function looks up its view's Instance when it is called,
// not when the row is made.
const std::vector<Offer>& Offers() {
  static const std::vector<Offer> offers = {
      {"Skip", RewardedOffers::kSkip, [](ViewsTest&) { PlayView::Instance->Show(); },
       [](ViewsTest&) { PlayView::Instance->OnClickSkip(); },
       [] { return PlayView::Instance->GetGameObject()->ActiveSelf() ? 0 : 1; },
       [] { return PlayView::Instance->GetGameObject(); }, "SkipBtn"},
      {"StarBonus", RewardedOffers::kStarBonus, [](ViewsTest&) { ResultView::Instance->Show(1, 0, 80); },
       [](ViewsTest&) { ResultView::Instance->OnClickStarBonus(); }, [] { return DataManager::Instance().Star(); },
       [] { return ResultView::Instance->GetGameObject(); }, "StarBonusBtn"},
      {"ResultDouble", RewardedOffers::kResultGoldDouble,
       [](ViewsTest&) {
         // The doubling belongs to the page's second step. OnClickNextStep also pays the page's
         // own 80 gold, so a reading taken after the opening already holds it and only the
         // doubling can raise it further.
         ResultView::Instance->Show(1, 0, 80);
         ResultView::Instance->OnClickNextStep();
       },
       [](ViewsTest&) { ResultView::Instance->OnClickGoldDouble(); }, Gold,
       [] { return ResultView::Instance->GetGameObject(); }, "RewardGoldDoubel"},
      {"EndDouble", RewardedOffers::kEndGoldDouble, [](ViewsTest&) { EndView::Instance->Show(nullptr); },
       [](ViewsTest&) { EndView::Instance->OnClickDoubleGold(); }, Gold,
       [] { return EndView::Instance->GetGameObject(); }, "DoubleBtn"},
      {"OfflineDouble", RewardedOffers::kOfflineDouble, [](ViewsTest&) { OfflineView::Instance->Show(120); },
       [](ViewsTest&) { OfflineView::Instance->OnClickCollectDouble(); }, Gold,
       [] { return OfflineView::Instance->GetGameObject(); }, "DoubleBtn"},
      {"DailyDouble", RewardedOffers::kDailyDouble, [](ViewsTest&) { DailyRewardView::Instance->Show(); },
       [](ViewsTest&) { DailyRewardView::Instance->OnClickDouble(); }, Gold,
       [] { return DailyRewardView::Instance->GetGameObject(); }, "DoubleBtn"},
      {"BookUnlock", RewardedOffers::kBookUnlock,
       [](ViewsTest&) {
         // Cells count from 0 and levels from 1, so `_cellList[9]` is the card of level 10, the
         // index that `paid` asks the manager about. The card itself is tapped, hence the null
         // button name.
         BookPicView::Instance->Show();  // level 10, the first a group's stars leave locked
       },
       [](ViewsTest&) { BookPicView::Instance->BookPicUnlockView->_cellList[9]->OnClickCell(); },
       [] { return BookPicManager::Instance().IsNormalHasIndex(10) ? 1 : 0; },
       [] { return BookPicView::Instance->BookPicUnlockView->_cellList[9]->GetGameObject(); }, nullptr},
  };
  return offers;
}

class OfferTest : public ViewsTest, public ::testing::WithParamInterface<int> {
 protected:
  const Offer& O() const { return Offers()[GetParam()]; }
  // Counts only the requests logged under this offer's own identifier, so a press that asked with
  // another offer's identifier gives 0 here and fails the test.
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
  // No frame runs between the two presses, so the second one meets the first still waiting for its
  // payout.
  O().press(*this);
  EXPECT_EQ(Requests(), 1u) << "its own identifier, asked for once";
  EXPECT_EQ(O().paid(), before) << "nothing before the payout";
  world.Step(6);
  const int after = O().paid();
  // The offers pay different amounts and kinds, so only growth is asked for here. Exact sums are
  // checked for two doublings in the late payout test below.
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
  // One second is short of the payout, so the advertisement is closed unearned. The second stepped
  // after the closing gives a stray payment time to show.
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

TEST_P(OfferTest, ATapWithNoAdvertisementSaysSoAndPaysNothingAndOneWithOnePlaysAndPays) {
  O().open(*this);
  world.StepFrames(2);
  const int before = O().paid();
  engine::GameObject* view = O().view();
  // The search stays inside the offer's own view because three of the views have a DoubleBtn. A
  // row without a button name taps the object `view` returns, the card.
  engine::GameObject* button = O().button ? FindIn(view->GetTransform(), O().button) : view;
  ASSERT_NE(button, nullptr);
  // The card also opens levels already open, so it stays on; an advertisement's own button is off.
  if (O().button) {
    EXPECT_FALSE(button->GetComponent<engine::Button>()->Interactable()) << "switched off";
  }
  Tap(button);
  EXPECT_EQ(NoticeLine::Showing(), RewardedOffers::kNoVideo) << "said on screen";
  EXPECT_EQ(Requests(), 0u);
  world.Step(NoticeLine::kShownSeconds + NoticeLine::kFadeSeconds + 0.1);
  EXPECT_EQ(NoticeLine::Showing(), "") << "and gone again";
  EXPECT_EQ(O().paid(), before);

  StartAds();
  // The view stays open while the advertisements start, and one frame must be enough for it to
  // take the same tap that it has just refused.
  world.StepFrames(1);
  Tap(button);
  EXPECT_EQ(Requests(), 1u);
  EXPECT_TRUE(Mediation().IsShowing());
  EXPECT_EQ(NoticeLine::Showing(), "");
  world.Step(6);
  EXPECT_GT(O().paid(), before);
}

// Range leaves out its end, so seven rows give 0 to 6. A new row gets all three tests. Its name
// must be unique and made of letters, digits or underscores, as it becomes part of the test's
// name.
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

// A payout can reach the game after the player has moved on (an advertisement service that
// reports the reward late): the doubling asked on a page is still paid, to that page's gold, once,
// and the page shown next keeps its own offer.
TEST_F(ViewsTest, ADoublingPaidAfterItsPageWasLeftStillPaysThatPageOnce) {
  StartAds();
  ResultView& result = *ResultView::Instance;
  result.Show(1, 0, 80);
  result.OnClickNextStep();
  result.OnClickGoldDouble();
  ASSERT_TRUE(Mediation().IsShowing());
  result.OnClickNext();
  result.Show(2, 0, 50);
  // Read when the first page has paid its own 80 and the second has not yet paid its 50, so the
  // next rise is the late doubling alone. Doubling the page now on screen would give 50 instead of
  // 80.
  int gold = Gold();
  world.Step(6);
  EXPECT_EQ(Gold(), gold + 80);
  result.OnClickNextStep();
  EXPECT_EQ(Gold(), gold + 80 + 50);
  EXPECT_TRUE(result.RewardGoldDoubelObj->ActiveSelf()) << "the next page's own doubling is offered";

  ASSERT_TRUE(world.StepUntil([] { return sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId); }));
  EndView& end = *EndView::Instance;
  end.Show(nullptr);
  world.StepFrames(2);
  const int gift = end._giveGold;
  end.OnClickDoubleGold();
  ASSERT_TRUE(Mediation().IsShowing());
  end.OnClickNext();
  // Taken after OnClickNext, so gold that leaving the page might bring stays out of the sum and
  // only the doubling, equal to the gift, is still to come.
  gold = Gold();
  world.Step(6);
  EXPECT_EQ(Gold(), gold + gift);
  world.Step(1);
  EXPECT_EQ(Gold(), gold + gift) << "once";
}

}  // namespace
