// The confirm callback, the offline amounts, the daily cells and the box's steps.
#include "game/second/views/daily_reward_view.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/second/progress/box_reward_manager.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/small_views.h"
#include "game/shared/stored_settings.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using views_testing::ViewsTest;

// Checks the views that ask or give something: the confirm dialog, the offline gold, the daily
// cells and the reward box. The paying tests share one pattern: note the gold, tap the button,
// call its handler again directly, and expect a single payment. The state behind the views lives
// in the store and the managers, so fixtures write it in Prepare, and the tests move the world's
// clock to create time away or to let delayed buttons appear.
TEST_F(ViewsTest, ConfirmHandsYesOrNoToItsCallbackOnce) {
  for (bool yes : {true, false}) {
    std::vector<bool> heard;
    ConfirmView::Instance->Show([&](bool answer) { heard.push_back(answer); });
    Tap(yes ? "YesBtn" : "NoBtn");
    // heard is new in each pass and captured by reference; this late call comes while it is still
    // alive, so a second answer would show up as a second entry.
    ConfirmView::Instance->OnClickYes();  // after the dialog went
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], yes);
    EXPECT_FALSE(Shown(ConfirmView::Instance.Get()));
  }
}

// 240 minutes earn the full 500 and longer absences no more. 30 minutes give 500 * 30 / 240 =
// 62.5, cut to 62, and negative minutes give 0.
TEST(OfflineAmounts, MinutesAwayGiveAShareOfTheFullGold) {
  for (auto [minutes, gold] : std::vector<std::pair<int, int>>{{0, 0}, {30, 62}, {120, 250}, {240, 500}, {1000, 500},
                                                               {-5, 0}})
    EXPECT_EQ(OfflineView::Revenue(minutes), gold) << minutes;
  const auto now = engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
  EXPECT_EQ(OfflineView::MinutesAway("2026-06-01 11:30:00", now), 30);
  EXPECT_EQ(OfflineView::MinutesAway("2026-06-01 12:30:00", now), 0) << "a clock set back";
  // Text that is no date gives no value at all, which keeps it apart from a real absence of 0
  // minutes.
  EXPECT_EQ(OfflineView::MinutesAway("yesterday", now), std::nullopt);
}

TEST_F(ViewsTest, OfflineCollectPaysOnceAndDeletesTheStamp) {
  // The clock goes back 240 minutes, given in seconds, for the stamp and then forward again, so
  // the stamp lies four hours in the past while the present stays as it was.
  world.Clock().Advance(-240 * 60);
  OfflineView::WriteStamp();
  world.Clock().Advance(240 * 60);
  const int gold = DataManager::Instance().Gold();
  ASSERT_TRUE(OfflineView::Instance->ShowForTimeAway());
  // Later siblings are drawn over earlier ones, so the view has to be the last child of the
  // content.
  EXPECT_EQ(OfflineView::Instance->GetTransform()->GetSiblingIndex(), canvas.content->ChildCount() - 1)
      << "drawn above every view";
  EXPECT_FALSE(OfflineView::Instance->GetBtnObj->ActiveSelf());
  world.Step(2.1);
  EXPECT_EQ(OfflineView::Instance->GoldTxt->GetText(), "x500");
  Tap("GetBtn");
  OfflineView::Instance->OnClickCollect();
  EXPECT_EQ(DataManager::Instance().Gold(), gold + 500);
  EXPECT_FALSE(engine::Prefs::HasKey(progress_keys::kOfflineRewardTime.key));
  EXPECT_FALSE(OfflineView::Instance->ShowForTimeAway()) << "nothing left to pay";
}

TEST_F(ViewsTest, AnOfflineStampMoreThanADayAheadIsReplacedByNowAndCountsFromThere) {
  world.Clock().Advance(3650 * 86400);
  OfflineView::WriteStamp();
  world.Clock().Advance(-3650 * 86400);
  EXPECT_FALSE(OfflineView::Instance->ShowForTimeAway());
  EXPECT_TRUE(engine::Log::Contains("\"OfflineRewardTime\"", engine::LogLevel::Warning));
  // The clock stands still between the replaced stamp and this pause, then moves 240 minutes
  // before the resume. A stamp still ten years ahead could not give 240.
  engine::Application::NotifyPause(true);
  world.Clock().Advance(240 * 60);
  engine::Application::NotifyPause(false);
  EXPECT_EQ(OfflineView::StoredMinutesAway(), 240);
}

class DailyTest : public ViewsTest {
 protected:
  void Prepare() override { StoredSettings::Set(progress_keys::kDailyRewardIndex, day); }
  // Prepare writes this to the store, so a derived fixture has to set it before calling
  // DailyTest::Prepare.
  int day = 1;
};

TEST_F(DailyTest, NineCellsTitledAndDayOneLitAndPaidOnce) {
  DailyRewardView& daily = *DailyRewardView::Instance;
  ASSERT_EQ(daily._cellList.size(), 9u);
  EXPECT_FALSE(daily.CellObj->ActiveSelf());
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(daily._cellList[i]->GetGameObject()->Name(), "Cell" + std::to_string(i + 1));
    EXPECT_EQ(daily._cellList[i]->TitleTxt->GetText(), "DAY " + std::to_string(i + 1));
  }
  EXPECT_EQ(daily._cellList[8]->ValueTxt->GetText(), "2,500");
  daily.Show();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(daily._cellList[i]->SelectedObj->ActiveSelf(), i == 0);
  world.Step(2.1);
  const int gold = DataManager::Instance().Gold();
  // Day one pays 200 and moves DailyCount on to 2. The direct call after it must neither pay day
  // two nor move the count again.
  Tap("GetBtn");
  daily.OnClickOne();
  EXPECT_EQ(DataManager::Instance().Gold(), gold + 200);
  EXPECT_EQ(DailyRewardManager::Instance().DailyCount, 2);
}

class DayNineTest : public DailyTest {
 protected:
  void Prepare() override {
    day = 9;
    DailyTest::Prepare();
  }
};

TEST_F(DayNineTest, TheLastDayIsLitAndTheOthersTicked) {
  DailyRewardView& daily = *DailyRewardView::Instance;
  daily.Show();
  // Cells count from 0, so day nine is index 8: it is lit but not yet ticked, while indexes 0 to 7
  // are ticked and unlit.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(daily._cellList[i]->SelectedObj->ActiveSelf(), i == 8);
    EXPECT_EQ(daily._cellList[i]->ClaimedObj->ActiveSelf(), i < 8);
  }
}

TEST_F(ViewsTest, TheBoxStepsUpToFullThenOpensForItsGoldAndStartsEmpty) {
  PlayView::Instance->Show();
  BoxRewardView& box = *BoxRewardView::Instance;
  // Each Show adds a fifth, so the third one reads 60% with the icon filled to 0.6. Steps 1 to 4
  // hide the box for the next Show; the fifth leaves it up, as its open button is tapped next.
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    box.Show();
    world.Step(0.6);
    EXPECT_EQ(box.ProgressTxt->GetText(), std::to_string(20 * step) + "%");
    EXPECT_NEAR(box.IconImg->FillAmount(), 0.2f * step, 1e-4);
    EXPECT_EQ(box.OpenBtnObj->ActiveSelf(), step == 5);
    EXPECT_EQ(box.NextBtnObj->ActiveSelf(), step < 5);
    if (step < 5) box.Hide();
  }
  // Read after the five steps, so the difference checked below is the gold of the opening alone.
  const int gold = DataManager::Instance().Gold();
  Tap("OpenBtn");
  ASSERT_TRUE(Shown(BoxRewardOpenView::Instance.Get()));
  Tap(BoxRewardOpenView::Instance->OpenBtnObj.Get());
  BoxRewardOpenView::Instance->OnClickOpen();  // a second press
  EXPECT_EQ(DataManager::Instance().Gold(), gold + BoxRewardOpenView::kOpenGold);
  EXPECT_EQ(BoxRewardManager::Instance().OpenCount(), 1);
  // Opening empties the stored progress, so the next box starts from nothing, while the count of
  // opened boxes goes up by one despite the second press.
  EXPECT_EQ(StoredSettings::Get(progress_keys::kBoxRewardOpenProgress), 0);
  EXPECT_EQ(PlayView::Instance->_progressIndex, 2) << "play went on to the next finger";
}

}  // namespace
