// The daily table by the calendar: once a day, across midnight, a clock set back, the end.
#include "game/second/progress/daily_reward_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/second/progress/progress_testing.h"

namespace {

using engine::DateTime;

// Plays the daily reward against a clock the tests set, counting view openings to tell whether a
// reward is due. A claim pays gold, moves on to the next day of the table and stores its time,
// which later checks compare with the clock. The counting views are installed before the data
// store starts.
class DailyRewardManagerTest : public progress_testing::ProgressTest {
 protected:
  std::shared_ptr<progress_testing::ViewCallCount> views = std::make_shared<progress_testing::ViewCallCount>();
  // Refers into the object held by views, so views must be declared, and therefore built, first.
  int& shown = views->dailyShown;
  void SetUp() override {
    ProgressTest::SetUp();
    ProgressSeams::SetViews(views);
    Data().Init();
  }
  DailyRewardManager& Daily() { return DailyRewardManager::Instance(); }
  // Whether the view opens at `now`.
  bool OpensAt(DateTime now) {
    // The clock stays at this time afterwards, so a GetReward that follows is stamped with it.
    world.Clock().Set(now);
    const int before = shown;
    Daily().JudgeShowView();
    return shown > before;
  }
};

TEST_F(DailyRewardManagerTest, OneClaimADayAcrossMidnightAndNoneTwiceWithTheClockSetBack) {
  ASSERT_EQ(Daily().ConfigList.size(), 9u);
  EXPECT_TRUE(OpensAt(DateTime::FromCivil(2026, 6, 1, 23, 59)));
  Daily().GetReward(false);
  EXPECT_EQ(Data().Gold(), 200);
  EXPECT_FALSE(OpensAt(DateTime::FromCivil(2026, 6, 1, 23, 59, 30)));
  EXPECT_FALSE(OpensAt(DateTime::FromCivil(2026, 5, 20, 10)));  // set back: no second day-one claim
  // Two minutes after the first claim, but on a new date: the calendar day decides, not 24 hours.
  EXPECT_TRUE(OpensAt(DateTime::FromCivil(2026, 6, 2, 0, 1)));
  Daily().GetReward(true);
  // Day two is worth 500, and claiming with true doubles it to 1000.
  EXPECT_EQ(Data().Gold(), 200 + 1000);

  Restart();
  Data().Init();
  // The count is the next day to claim, so two claims leave it at 3.
  EXPECT_EQ(Daily().DailyCount, 3);
  EXPECT_FALSE(OpensAt(DateTime::FromCivil(2026, 6, 2, 9)));
  EXPECT_TRUE(OpensAt(DateTime::FromCivil(2026, 6, 9, 9)));  // days skipped: the next day of the table
}

TEST_F(DailyRewardManagerTest, AfterTheNinthClaimTheViewNeverOpensAndNothingMoreIsPaid) {
  for (int day = 0; day < 9; ++day) {
    ASSERT_TRUE(OpensAt(DateTime::FromCivil(2026, 6, 1 + day, 8)));
    Daily().GetReward(false);
  }
  // One past the nine days of the table, which marks it as finished.
  EXPECT_EQ(Daily().DailyCount, 10);
  EXPECT_EQ(Data().Gold(), 11500);
  EXPECT_FALSE(OpensAt(DateTime::FromCivil(2026, 7, 1, 8)));
  Daily().GetReward(true);
  EXPECT_EQ(Data().Gold(), 11500);
  EXPECT_TRUE(engine::Log::Contains("nothing is paid", engine::LogLevel::Warning));
}

// A claim made while the clock ran far ahead would hold the view back until that date.
TEST_F(DailyRewardManagerTest, AClaimMoreThanADayAheadIsReplacedByNowAndTheNextDayPays) {
  EXPECT_TRUE(OpensAt(DateTime::FromCivil(9999, 12, 31, 8)));
  Daily().GetReward(false);
  // The far-off claim time is replaced by the current one, which then counts as a claim made
  // today. The view therefore opens again on 5 January, and pays day two's 500.
  EXPECT_FALSE(OpensAt(DateTime::FromCivil(2027, 1, 4, 10))) << "nothing is due the day it is replaced";
  EXPECT_TRUE(engine::Log::Contains("\"DailyRewardGetTime\" (9999-12-31 08:00:00) is more than a day ahead",
                                    engine::LogLevel::Warning));
  EXPECT_EQ(engine::Prefs::GetString("DailyRewardGetTime"), "2027-01-04 10:00:00");
  EXPECT_TRUE(OpensAt(DateTime::FromCivil(2027, 1, 5, 9)));
  Daily().GetReward(false);
  EXPECT_EQ(Data().Gold(), 200 + 500);
}

TEST_F(DailyRewardManagerTest, ADamagedClaimTimeOffersTheRewardAndTheClaimRepairsIt) {
  // Text that is not a date does not hold the reward back, and the claim overwrites it with a
  // readable time.
  engine::Prefs::SetString("DailyRewardGetTime", "yesterday");
  EXPECT_TRUE(OpensAt(DateTime::FromCivil(2026, 6, 1, 8)));
  Daily().GetReward(false);
  EXPECT_EQ(engine::Prefs::GetString("DailyRewardGetTime"), "2026-06-01 08:00:00");
  EXPECT_FALSE(OpensAt(DateTime::FromCivil(2026, 6, 1, 9)));
}

}  // namespace
