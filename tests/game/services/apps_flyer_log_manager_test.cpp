// Retention days by the calendar and the rewarded count across runs.
#include "game/services/apps_flyer_log_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/services/stats_manager.h"
#include "sdk/event_log.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace {

using engine::DateTime;

// A running total over the log, so an event sent twice shows as 2.
size_t Sent(std::string_view event) { return sdk::EventLog::Find("AppsFlyer", event).size(); }

TEST(AppsFlyerLogManagerTest, TheFirstRunStoresItsDateAndLaterRunsSendEachRetentionDayOnce) {
  // Ten minutes before midnight, so that a few minutes on the clock are enough to reach the next
  // calendar day.
  engine::testing::TestWorld world({.now = DateTime::FromCivil(2026, 1, 30, 23, 50)});
  sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  AppsFlyerLogManager& m = AppsFlyerLogManager::Instance();
  // With no date stored, the check only writes the current one and sends nothing.
  m.JudgeRetention();
  EXPECT_EQ(engine::Prefs::GetString("RegisterDate"), "2026-01-30 23:50:00");
  EXPECT_TRUE(sdk::EventLog::Events().empty());

  world.Clock().Set(DateTime::FromCivil(2026, 1, 31, 0, 2));  // 12 minutes later, the next day
  m.JudgeRetention();
  // A second check on the same day must stay silent; the stored RecordRetention1 marks day 1 as
  // sent.
  m.JudgeRetention();
  EXPECT_EQ(Sent("Day_1_Retained"), 1u);
  EXPECT_EQ(engine::Prefs::GetInt("RecordRetention1"), 1);

  world.Clock().Set(DateTime::FromCivil(2026, 2, 1, 12));  // day 2: nothing
  m.JudgeRetention();
  // Only about 57 hours after the first run, less than three full days, yet the third calendar
  // day: 31 January, 1 February, 2 February.
  world.Clock().Set(DateTime::FromCivil(2026, 2, 2, 9));  // across the month's end
  m.JudgeRetention();
  EXPECT_EQ(Sent("Day_3_Retained"), 1u);
  // Days 1 and 3 account for both events, so day 2 has sent none.
  EXPECT_EQ(sdk::EventLog::Events().size(), 2u);
}

TEST(AppsFlyerLogManagerTest, RetentionCrossesTheYearsEnd) {
  // From 20:00 on 31 December to 08:00 on 7 January is six and a half days by the hour but seven
  // by the calendar.
  engine::testing::TestWorld world({.now = DateTime::FromCivil(2026, 1, 7, 8)});
  sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  engine::Prefs::SetString("RegisterDate", "2025-12-31 20:00:00");
  AppsFlyerLogManager::Instance().JudgeRetention();
  EXPECT_EQ(Sent("Day_7_Retained"), 1u);
}

TEST(AppsFlyerLogManagerTest, ADamagedRegisterDateIsKeptAndSendsNothing) {
  engine::testing::TestWorld world;
  sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  engine::Prefs::SetString("RegisterDate", "31/12/2025");
  AppsFlyerLogManager::Instance().JudgeRetention();
  // Had the unreadable date been taken for a missing one, the check would have written today's
  // date over it and begun retention anew.
  EXPECT_EQ(engine::Prefs::GetString("RegisterDate"), "31/12/2025");
  EXPECT_TRUE(sdk::EventLog::Events().empty());
}

// What no play leaves in the store reads as never counted, never sent; the date is kept.
TEST(AppsFlyerLogManagerTest, DamagedStoredValuesReadAsTheirDefaults) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* sent;  // the one event the next reward or the day-1 check sends
  };
  const Case cases[] = {
      {"negative count", [] { engine::Prefs::SetInt("AdsRewardCount", -5); }, "watchrewarded.1times"},
      {"count as a text", [] { engine::Prefs::SetString("AdsRewardCount", "7"); }, "watchrewarded.1times"},
      {"count as a decimal", [] { engine::Prefs::SetFloat("AdsRewardCount", 7.0f); }, "watchrewarded.1times"},
      {"day 1 sent as 2", [] { engine::Prefs::SetInt("RecordRetention1", 2); }, "Day_1_Retained"},
      {"day 1 sent as -1", [] { engine::Prefs::SetInt("RecordRetention1", -1); }, "Day_1_Retained"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One calendar day after the register date below, so the day-1 check is due in every case.
    engine::testing::TestWorld world({.now = DateTime::FromCivil(2026, 1, 31, 9)});
    sdk::Services::Start(sdk::ServiceSettings::Placeholders());
    // The date is sound throughout, which leaves the damaged value as the only thing that can
    // change the outcome.
    engine::Prefs::SetString("RegisterDate", "2026-01-30 08:00:00");
    c.damage();
    AppsFlyerLogManager& m = AppsFlyerLogManager::Instance();
    // Init comes after the damage, so the manager meets the bad value just as a new run would.
    m.Init();
    // The expected event's name selects the call: a name beginning with Day needs the retention
    // check, the others a reward.
    if (std::string_view(c.sent).starts_with("Day")) {
      m.JudgeRetention();
    } else {
      // From the default 0 the next reward is number 1; had the damaged values been used, -5 would
      // lead to -4 and 7 to 8.
      m.WatchAdsReward();
    }
    EXPECT_EQ(Sent(c.sent), 1u);
    EXPECT_EQ(sdk::EventLog::Events().size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("playing with its default", engine::LogLevel::Error));
    // The manager is a singleton and outlives this turn's world, so without the reset the next
    // case would begin with this one's state.
    Singleton<AppsFlyerLogManager>::ResetInstance();
  }
}

TEST(AppsFlyerLogManagerTest, ARegisterDateThatIsNoTextIsKeptAndSendsNothing) {
  engine::testing::TestWorld world({.now = DateTime::FromCivil(2026, 1, 31, 9)});
  sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  engine::Prefs::SetInt("RegisterDate", 20260130);
  AppsFlyerLogManager::Instance().JudgeRetention();
  // Reading it back as a whole number shows that neither the value nor its type was replaced.
  EXPECT_EQ(engine::Prefs::GetInt("RegisterDate"), 20260130);
  EXPECT_TRUE(sdk::EventLog::Events().empty());
}

TEST(AppsFlyerLogManagerTest, TheRewardedCountCarriesAcrossARestart) {
  engine::testing::TestWorld world;
  sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  AppsFlyerLogManager::Instance().Init();
  // Each reward sends an event with its own number in the name, so the third is told apart from
  // the first two.
  for (int i = 0; i < 3; ++i) AppsFlyerLogManager::Instance().WatchAdsReward();
  EXPECT_EQ(Sent("watchrewarded.3times"), 1u);

  // Dropping the manager loses the count in memory, and reopening the store leaves the saved data
  // as its only source. The next reward must therefore be 3 + 1 = 4, not 1.
  Singleton<AppsFlyerLogManager>::ResetInstance();  // the next run's manager
  engine::Prefs::Close();
  engine::Prefs::Open(world.DataDir());
  AppsFlyerLogManager::Instance().Init();
  AppsFlyerLogManager::Instance().WatchAdsReward();
  EXPECT_EQ(Sent("watchrewarded.4times"), 1u);
}

TEST(StatsManagerTest, OnlineTimeComesOncePerMinuteAndSocialEventsWaitForTheSocialStart) {
  engine::testing::TestWorld world;
  sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  StatsManager& stats = StatsManager::Instance();
  stats.Init();
  // Minutes are complete at 60 and 120 s, and the third would need 180. The clock is moved by hand
  // because FrameUpdate is called directly, without stepping the world.
  for (int second = 0; second < 125; ++second) {
    world.Clock().Advance(1);
    stats.FrameUpdate();
  }
  EXPECT_EQ(Sent("OnlineTime"), 2u);
  // No social start has taken place in this test, so the social copy of the event is held back.
  EXPECT_TRUE(sdk::EventLog::Find("Facebook", "OnlineTime").empty());

  stats.LogEventAppsFlyer("level_achieved_3");
  const auto sent = sdk::EventLog::Find("AppsFlyer", "level_achieved_3");
  ASSERT_EQ(sent.size(), 1u);
  // An event logged by name alone goes out with no parameters.
  EXPECT_TRUE(sent[0].params.empty());
}

}  // namespace
