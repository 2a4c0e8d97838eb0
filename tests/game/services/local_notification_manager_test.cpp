// Local notifications: the four reminders once per trip away (minimised or unfocused, or both),
// dropped by the desktop stand-in on return; the live daily check after more than half an hour.
#include "game/services/local_notification_manager.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/app_focus.h"
#include "engine/platform/system_info.h"
#include "sdk/event_log.h"
#include "sdk/services.h"
#include "sdk/simulated_notifications.h"
#include "tests/game/services/service_calls_testing.h"
#include "tests/support/test_world.h"

namespace {

using engine::AppFocus;
using engine::Application;
using engine::DateTime;
using services_testing::RecordedServiceCalls;

// Drives the manager through the process-wide focus and pause notices and reads the outcome from
// the simulated service's held list, the event log and the recorded seam calls. SetUp installs the
// manual clock before the services start, and each test adds the manager itself through Make(), so
// a test can also send a notice before the manager exists. No frame is stepped, so whatever is
// expected must happen inside the notice.
class LocalNotificationManagerTest : public ::testing::Test {
 protected:
  // Local time two hours ahead of UTC: the moments are local, lastTime is UTC.
  std::shared_ptr<engine::ManualClock> clock =
      std::make_shared<engine::ManualClock>(DateTime::FromCivil(2026, 6, 1, 9, 30, 15), 7200);
  engine::testing::TestWorld world;
  std::shared_ptr<RecordedServiceCalls> calls = RecordedServiceCalls::Install();

  void SetUp() override {
    engine::Clock::SetSource(clock);
    sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  }
  LocalNotificationManager* Make() {
    return world.Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();
  }
  // The cast to a reference throws when the running services hold another kind of notifications,
  // so SetUp must have started the placeholder settings first.
  static const std::vector<sdk::HeldNotification>& Held() {
    return dynamic_cast<sdk::SimulatedNotifications&>(sdk::Services::GetNotifications()).Held();
  }
};

TEST_F(LocalNotificationManagerTest, OneTripAwayHandsOverTheFourRemindersAndTheReturnDropsThem) {
  Make();
  EXPECT_TRUE(engine::SystemInfo::KeepScreenOn());
  EXPECT_TRUE(Held().empty());

  AppFocus::Notify(false);
  Application::NotifyPause(true);  // minimised as well: still the same trip
  struct Expected {
    const char* message;
    DateTime moment;
    bool repeatDaily;
  };
  // Compared by index, so the order counts. From 09:30:15 on 1 June, noon and 20:00 still lie
  // ahead the same day, and the third moment is exactly one hour later, 10:30:15.
  const Expected expected[] = {
      {"Come back to check our new nails collections and get some rewards!", DateTime::FromCivil(2026, 6, 1, 12),
       true},
      {"Good evening beautiful! Paint these awesome nails and share with your friends!",
       DateTime::FromCivil(2026, 6, 1, 20), true},
      {"Check out your latest reward!", DateTime::FromCivil(2026, 6, 1, 10, 30, 15), false},
      {"Ho Ho Ho! Santa brings these gorgeous nails for you! Hello dear we wish you a merry nails day!",
       DateTime::FromCivil(2026, 12, 25, 8), false},
  };
  // Four and not eight shows the second notice added nothing; the stop here also protects the
  // indexing below.
  ASSERT_EQ(Held().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Held()[i].message, expected[i].message) << i;
    EXPECT_EQ(Held()[i].moment, expected[i].moment) << i;
    EXPECT_EQ(Held()[i].repeatDaily, expected[i].repeatDaily) << i;
  }
  // 09:30:15 local less the 7200 s offset is 07:30:15 UTC.
  EXPECT_EQ(LocalNotificationManager::shared.lastTime, DateTime::FromCivil(2026, 6, 1, 7, 30, 15).Seconds());
  const auto logged = sdk::EventLog::Find("LocalNotification", "schedule");
  ASSERT_EQ(logged.size(), 4u);
  EXPECT_EQ(logged[3].params.at("time"), "2026-12-25 08:00:00");

  Application::NotifyPause(false);  // restored but not focused yet: still away
  EXPECT_EQ(Held().size(), 4u);
  AppFocus::Notify(true);
  EXPECT_TRUE(Held().empty());
  EXPECT_EQ(sdk::EventLog::Find("LocalNotification", "cancel_all").size(), 1u);
  EXPECT_EQ(calls->liveDaily, 0) << "back at once";
}

TEST_F(LocalNotificationManagerTest, TheDailyCheckRunsOnlyAfterMoreThanHalfAnHourAway) {
  struct Case {
    int64_t away;
    int checks;
  };
  Make();
  int before = 0;
  // Exactly 1800 s is not enough and 1801 s is; a whole day still gives one check, not one for
  // each half hour.
  for (const Case c : {Case{1800, 0}, Case{1801, 1}, Case{86400, 1}}) {
    Application::NotifyPause(true);
    clock->Advance(c.away);
    Application::NotifyPause(false);
    // The recorded count runs on across the cases, so each is judged by its difference.
    EXPECT_EQ(calls->liveDaily - before, c.checks) << c.away << " s away";
    before = calls->liveDaily;
  }
  EXPECT_EQ(sdk::EventLog::Find("LocalNotification", "schedule").size(), 12u) << "four per trip";
}

TEST_F(LocalNotificationManagerTest, AReturnBeforeAnyTripAwayRunsTheCheck) {
  AppFocus::Notify(false);  // the game started behind another window
  Make();
  AppFocus::Notify(true);
  // The focus was lost before the manager existed, so no departure time was noted; counted from
  // zero, the time away is far beyond 1800 s.
  EXPECT_EQ(LocalNotificationManager::shared.lastTime, 0);
  EXPECT_EQ(calls->liveDaily, 1);
}

}  // namespace
