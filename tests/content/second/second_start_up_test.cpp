// The second generation's start-up as a run meets it: the analytics and attribution it starts
// report through the running game (read back from the services' event log), and a played data
// folder's time away is offered over the home screen, then again on a return from the background.
#include "content/second/second_start_up.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "game/second/flow/level_flow.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/start_view.h"
#include "game/services/adsdk.h"
#include "sdk/event_log.h"
#include "tests/support/screen_press.h"
#include "tests/support/second_world.h"

namespace {

using engine::Application;
using engine::DateTime;
using engine::Prefs;

class SecondStartUpTest : public ::testing::Test, protected engine::testing::SecondWorld {
 protected:
  static size_t Sent(std::string_view service, std::string_view event) {
    return sdk::EventLog::Find(service, event).size();
  }
  DateTime Now() { return world.Clock().LocalNow(); }
  /// Steps until `service` has sent `event`; whether it did.
  bool StepUntilSent(std::string_view service, std::string_view event) {
    return world.StepUntil([&] { return Sent(service, event) > 0; });
  }
};

TEST_F(SecondStartUpTest, StartsTheAnalyticsAndTheRunningGameReportsThroughThem) {
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(Prefs::GetString("RegisterDate"), Now().Format()) << "the first day of the retention";
  ASSERT_TRUE(StepUntilSent("Facebook", "init_done"));
  EXPECT_TRUE(engine::Log::Contains("Success fb")) << "FacebookManager heard the answer";
  EXPECT_EQ(Sent("Adjust", "start"), 1u) << "attribution";
  EXPECT_GE(Sent("AppsFlyer", "start"), 1u);

  // A rewarded advertisement watched to its end is counted.
  ASSERT_TRUE(world.StepUntil([] { return ADSDK::Instance && ADSDK::Instance->IsLoadRewardedVideoComplete(); }));
  ADSDK::Instance->showRewardADs("double_settlement");
  ASSERT_TRUE(StepUntilSent("AppsFlyer", "watchrewarded.1times"));
  EXPECT_EQ(Prefs::GetInt("AdsRewardCount"), 1);

  // A minute of the clock: "OnlineTime" to both services, once.
  world.Clock().Advance(61);
  world.StepFrames(2);
  EXPECT_EQ(Sent("AppsFlyer", "OnlineTime"), 1u);
  EXPECT_EQ(Sent("Facebook", "OnlineTime"), 1u);

  // The level's steps reach the social service up to level 14.
  StartView::Instance->OnClickStartGame();
  ASSERT_TRUE(world.StepUntil([] { return LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Playing; }));
  const auto first = sdk::EventLog::Find("Facebook", "LevelProgress");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].params.at("step"), "1_1");
  DataManager::Instance().SetLevel(14);
  PlayView::Instance->ChangeProgress();
  DataManager::Instance().SetLevel(15);
  PlayView::Instance->ChangeProgress();
  const auto events = sdk::EventLog::Find("Facebook", "LevelProgress");
  ASSERT_EQ(events.size(), 2u) << "level 15 sends nothing";
  EXPECT_EQ(events.back().params.at("step"), "14_2");
}

TEST_F(SecondStartUpTest, APlayedFolderIsOfferedItsTimeAwayAndItsRetentionDay) {
  // What a run the day before left: its first day, and the stamp of its quit five hours ago.
  Prefs::SetString("RegisterDate", Now().AddDays(-1).Format());
  Prefs::SetString("OfflineRewardTime", Now().AddSeconds(-5 * 3600).Format());
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(Sent("AppsFlyer", "Day_1_Retained"), 1u);

  // The day's reward first; the time away waits for it to be collected, never over it.
  OfflineView* offline = OfflineView::Instance.Get();
  DailyRewardView* daily = DailyRewardView::Instance.Get();
  ASSERT_NE(offline, nullptr);
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(daily->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(offline->GetGameObject()->ActiveInHierarchy()) << "not over the day's reward";
  ASSERT_TRUE(world.StepUntil([&] { return daily->GetBtnObj->ActiveInHierarchy(); }));
  engine::testing::TapScreen(world, engine::testing::ScreenCentreOf(*daily->GetBtnObj));
  world.StepFrames(1);
  ASSERT_TRUE(offline->GetGameObject()->ActiveInHierarchy()) << "once the day's reward is collected";
  world.Step(2.1);
  EXPECT_EQ(offline->GoldTxt->GetText(), "x500");
  const int gold = DataManager::Instance().Gold();
  engine::testing::TapScreen(world, engine::testing::ScreenCentreOf(*offline->GetBtnObj));
  EXPECT_EQ(DataManager::Instance().Gold(), gold + 500);
  EXPECT_FALSE(offline->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Prefs::HasKey("OfflineRewardTime"));

  // Ten minutes of play, two hours in the background: the return offers the two hours alone.
  world.Clock().Advance(10 * 60);
  Application::NotifyPause(true);
  EXPECT_EQ(Prefs::GetString("OfflineRewardTime"), Now().Format());
  world.Clock().Advance(2 * 3600);
  Application::NotifyPause(false);
  ASSERT_TRUE(offline->GetGameObject()->ActiveSelf());
  world.Step(1.1);
  EXPECT_EQ(offline->GoldTxt->GetText(), "x250");

  // Left uncollected, an hour of play and a quit: the two hours are kept for the next run, the
  // hour is not added to them.
  world.Clock().Advance(3600);
  world.GetWorld().Shutdown();
  EXPECT_EQ(Prefs::GetString("OfflineRewardTime"), Now().AddSeconds(-2 * 3600).Format());
}

}  // namespace
