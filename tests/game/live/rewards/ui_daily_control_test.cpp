#include "game/live/rewards/ui_daily_control.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/services/adsdk.h"
#include "tests/game/live/rewards/rewards_testing.h"

namespace {

using engine::DateTime;
using engine::Prefs;

class DailyTest : public rewards_testing::DailyField {
 protected:
  DateTime Now() { return world.Clock().LocalNow(); }
  std::string StoredStamp() { return Prefs::GetString("LastOfflineRewardTime"); }
};

TEST_F(DailyTest, FirstLaunchPaysDayOneAndSavesAtOnce) {
  Start(Now());
  daily->ShowDailyReward();
  EXPECT_TRUE(DailyOpen());
  EXPECT_EQ(Marks(), "L--------");
  world.Step(5.9);
  EXPECT_FALSE(daily->UI_DRGetBtn->GetGameObject()->ActiveSelf());
  world.Step(0.2);
  EXPECT_TRUE(daily->UI_DRGetBtn->GetGameObject()->ActiveSelf()) << "the plain button after 6 s";

  world.Clock().Advance(60);
  daily->Btn_GetDailyReward();
  EXPECT_FALSE(DailyOpen());
  EXPECT_FALSE(OfflineOpen()) << "a minute away earns nothing";
  EXPECT_EQ(Data::shared.LikeNum, 1000);
  EXPECT_EQ(Data::shared.DailyCount, 2);
  EXPECT_EQ(Prefs::GetInt("LikeNum"), 1000);
  EXPECT_EQ(Prefs::GetInt("DailyCount"), 2);
  EXPECT_EQ(StoredStamp(), Now().Format());
  EXPECT_TRUE(engine::Log::Contains("时间存档更新"));
}

struct Return {
  int minutes;
  int offer;  // 0: no panel
};

TEST_F(DailyTest, OfflineOfferGrowsWithTheMinutesAwayUpToItsCap) {
  for (Return r : {Return{30, 0}, Return{31, 104}, Return{505, 2000}, Return{600, 2000}}) {
    SCOPED_TRACE(r.minutes);
    Start(Now().AddSeconds(-60 * r.minutes - 59), 2, 0);
    daily->ShowDailyReward();
    EXPECT_FALSE(DailyOpen()) << "the same calendar day";
    EXPECT_EQ(OfflineOpen(), r.offer > 0);
    if (r.offer == 0) {
      EXPECT_EQ(StoredStamp(), Now().Format()) << "refreshed at once";
      continue;
    }
    EXPECT_EQ(UIDailyControl::shared.OfflineRewardCount, r.offer);
    EXPECT_EQ(daily->UIText_ORCanGet->GetText(), "\u00d7 " + std::to_string(r.offer));
    daily->Btn_GetOfflineRewark();
    EXPECT_EQ(Data::shared.LikeNum, r.offer);
    EXPECT_EQ(Prefs::GetInt("LikeNum"), r.offer);
    daily->GetGameObject()->GetTransform()->Root()->GetGameObject()->SetActive(false);
  }
}

// Time away is time the game was not running. Every menu entry checks the offline reward, so
// counting from the last refresh paid minutes of play "while you were away" (32 gave 108 likes).
TEST_F(DailyTest, TimePlayedIsNotPaidButAnAbsenceIsEvenAcrossARestart) {
  const DateTime start = Now();
  Start(start, 2, 0);
  world.Clock().Advance(32 * 60);
  daily->ShowDailyReward();
  EXPECT_FALSE(OfflineOpen()) << "32 minutes of play";

  // Ten more minutes of play, forty away, and the check a long return runs: the forty are paid.
  world.Clock().Advance(10 * 60);
  Away(40 * 60);
  daily->ShowDailyReward();
  ASSERT_TRUE(OfflineOpen());
  EXPECT_EQ(UIDailyControl::shared.OfflineRewardCount, 4 * 40 - 20);

  // Left uncollected, 25 minutes of play, to the background, where the game is ended; started an
  // hour later, it offers both absences and none of the play.
  world.Clock().Advance(25 * 60);
  engine::Application::NotifyPause(true);
  world.Clock().Advance(60 * 60);
  const std::string away = Prefs::GetString("OfflineAwayFrom");
  EXPECT_EQ(away, start.AddSeconds(67 * 60).Format()) << "the refresh at 32 minutes, then 35 of play";
  daily->GetGameObject()->GetTransform()->Root()->GetGameObject()->SetActive(false);
  engine::Application::NotifyPause(false);
  Start(*DateTime::Parse(StoredStamp()), 2, 0, DateTime::Parse(away));
  daily->ShowDailyReward();
  ASSERT_TRUE(OfflineOpen());
  EXPECT_EQ(UIDailyControl::shared.OfflineRewardCount, 4 * 100 - 20);
  daily->Btn_GetOfflineRewark();
  EXPECT_EQ(Data::shared.LikeNum, 380);

  // Collected: five minutes of play and a quit leave nothing owed, and the next run counts from the quit.
  world.Clock().Advance(5 * 60);
  world.GetWorld().Shutdown();
  EXPECT_EQ(Prefs::GetString("OfflineAwayFrom"), Now().Format());
}

TEST_F(DailyTest, MidnightStartsANewDayAndTheOfflineCheckFollows) {
  world.Clock().Set(DateTime::FromCivil(2027, 2, 1, 0, 10));
  Start(DateTime::FromCivil(2027, 1, 31, 23, 0), 3, 0);
  daily->ShowDailyReward();
  ASSERT_TRUE(DailyOpen());
  EXPECT_EQ(Marks(), "DDL------");
  daily->Btn_GetDailyReward();
  EXPECT_EQ(Data::shared.LikeNum, 2000);
  EXPECT_TRUE(OfflineOpen());
  EXPECT_EQ(UIDailyControl::shared.OfflineRewardCount, 260);
}

TEST_F(DailyTest, DayNineDoubledThenTheCalendarGoesRound) {
  Start(Now().AddDays(-1), 9, 0);
  daily->ShowDailyReward();
  EXPECT_EQ(Marks(), "DDDDDDDDL");
  daily->Btn_GetDailyRewardDouble();
  EXPECT_EQ(ADRewardControl::shared.RewardType, 1);
  ADSDK::shared.RewardADsSuccess = true;
  world.StepFrames(1);
  EXPECT_EQ(Data::shared.LikeNum, 10000);
  EXPECT_EQ(Data::shared.DailyCount, 10);
  EXPECT_FALSE(DailyOpen());
  ASSERT_TRUE(OfflineOpen()) << "a day away";
  daily->Btn_GetOfflineRewark();
  EXPECT_EQ(Prefs::GetInt("DailyCount"), 10);

  // Day 10 shows and pays as day 1, but it is not a new player's first day: it waits for a new day.
  world.Clock().Advance(3600);
  daily->ShowDailyReward();
  EXPECT_FALSE(DailyOpen());
  world.Clock().Advance(86400);
  daily->ShowDailyReward();
  ASSERT_TRUE(DailyOpen());
  EXPECT_EQ(Marks(), "L--------");
  daily->Btn_GetDailyReward();
  EXPECT_EQ(Data::shared.LikeNum, 10000 + 2000 + 1000);
  EXPECT_EQ(Data::shared.DailyCount, 11);
}

TEST_F(DailyTest, AClockSetBackEarnsNothingThenOrAfterARestart) {
  const DateTime real = Now();
  Start(real, 4, 0);
  // Back into yesterday, but less than a day: the stamp is kept (further back it is replaced, below).
  world.Clock().Set(real.AddSeconds(-23 * 3600));
  daily->ShowDailyReward();
  EXPECT_FALSE(DailyOpen());
  EXPECT_FALSE(OfflineOpen());
  EXPECT_EQ(StoredStamp(), real.Format()) << "the stamp does not follow the clock back";

  // Put right five minutes later and restarted: nothing (and a refresh); away until forty minutes
  // later, the thirty-five since that refresh.
  world.Clock().Set(real.AddSeconds(300));
  Start(*DateTime::Parse(StoredStamp()), Prefs::GetInt("DailyCount"), 0);
  daily->ShowDailyReward();
  EXPECT_FALSE(DailyOpen());
  EXPECT_FALSE(OfflineOpen());
  Away(35 * 60);
  daily->ShowDailyReward();
  EXPECT_FALSE(DailyOpen());
  ASSERT_TRUE(OfflineOpen());
  EXPECT_EQ(UIDailyControl::shared.OfflineRewardCount, 4 * 35 - 20);
}

// One run with the clock far ahead left its stamp there: it would hold back both rewards until
// that date. It is replaced by now, earning nothing this time, and the day after pays again.
TEST_F(DailyTest, AStampMoreThanADayAheadIsReplacedByNowAndTheNextDayPays) {
  for (DateTime ahead : {Now().AddDays(3650), DateTime::FromCivil(9999, 12, 31)}) {
    SCOPED_TRACE(ahead.Format());
    world.Clock().Set(DateTime::FromCivil(2027, 1, 4, 10));
    engine::Log::Clear();
    Start(ahead, 4, 0);
    daily->ShowDailyReward();
    EXPECT_FALSE(DailyOpen());
    EXPECT_FALSE(OfflineOpen());
    EXPECT_TRUE(engine::Log::Contains("\"LastOfflineRewardTime\" (" + ahead.Format() + ") is more than a day ahead",
                                      engine::LogLevel::Warning));
    EXPECT_EQ(Data::shared.LastOfflineRewardTime, Now().Format());
    EXPECT_EQ(StoredStamp(), Now().Format());

    Away(86400);
    daily->ShowDailyReward();
    ASSERT_TRUE(DailyOpen());
    daily->Btn_GetDailyReward();
    ASSERT_TRUE(OfflineOpen()) << "a day away";
    EXPECT_EQ(UIDailyControl::shared.OfflineRewardCount, 2000);
    daily->GetGameObject()->GetTransform()->Root()->GetGameObject()->SetActive(false);
  }
}

TEST_F(DailyTest, AStampThatIsNoDateCountsAsNowAndIsRewritten) {
  Start(Now(), 2, 0);
  Data::shared.LastOfflineRewardTime = "2026-13-45 99:00:00";
  daily->ShowDailyReward();
  EXPECT_FALSE(DailyOpen());
  EXPECT_FALSE(OfflineOpen());
  EXPECT_TRUE(engine::Log::Contains("\"LastOfflineRewardTime\" is no date", engine::LogLevel::Warning));
  EXPECT_EQ(StoredStamp(), Now().Format());
  EXPECT_EQ(Data::shared.LastOfflineRewardTime, Now().Format());
}

}  // namespace
