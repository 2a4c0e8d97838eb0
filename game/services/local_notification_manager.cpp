/*
 * Schedules the reminders when the game goes away and decides on return whether the daily check is
 * due. AwayWatch calls WentAway and CameBack; the time noted by the first is what the second
 * measures from. The forms taking an hour or a calendar day only work out a local time and pass it
 * to the one that reaches the notification service.
 */
#include "game/services/local_notification_manager.h"

#include "engine/core/statics.h"
#include "engine/platform/system_info.h"
#include "game/shared/seams.h"
#include "sdk/services.h"

namespace {
const engine::StaticReset kReset("LocalNotificationManager", [] { LocalNotificationManager::ResetClassState(); });

// The one-hour reminder is meant for this trip away only.
constexpr bool kRewardReminderRepeats = false;
}  // namespace

void LocalNotificationManager::ResetClassState() {
  mInstance = {};
  shared = {};
}

void LocalNotificationManager::Awake() {
  engine::SystemInfo::SetKeepScreenOn(true);
  if (!mInstance) mInstance = this;
}

void LocalNotificationManager::WentAway() {
  NotificationMessage("Come back to check our new nails collections and get some rewards!", 12, true);
  NotificationMessage("Good evening beautiful! Paint these awesome nails and share with your friends!", 20, true);
  NotificationMessage("Check out your latest reward!", engine::Clock::Now().AddSeconds(3600),
                      kRewardReminderRepeats);
  // Due on 25 December of the current year at 08:00, without repeating.
  SpecialNotification(
      "Ho Ho Ho! Santa brings these gorgeous nails for you! Hello dear we wish you a merry nails day!", 12,
      25, 8, false);
  // UTC, so that a change of time zone or to summer time while away does not distort the time
  // measured in CameBack.
  shared.lastTime = engine::Clock::UtcNow().Seconds();
}

void LocalNotificationManager::CameBack() {
  // The limit itself does not count: 1800 seconds away does nothing, 1801 runs the check.
  if (engine::Clock::UtcNow().Seconds() - shared.lastTime > kReturnCheckSeconds) Seams::Services().ShowDailyReward();
}

void LocalNotificationManager::NotificationMessage(const std::string& message, int hour, bool isRepeatDay) {
  // Counts from local midnight: hour 20 adds 72000 seconds and gives 20:00 today, even when that
  // has already passed.
  NotificationMessage(message, engine::Clock::Now().Date().AddSeconds(int64_t{hour} * 3600), isRepeatDay);
}

void LocalNotificationManager::NotificationMessage(const std::string& message, engine::DateTime newDate,
                                                   bool isRepeatDay) {
  sdk::Services::GetNotifications().Schedule(message, newDate, isRepeatDay);
}

void LocalNotificationManager::SpecialNotification(const std::string& message, int Mouths, int Days, int Hours,
                                                   bool isRepeatDay) {
  const int year = engine::Clock::Now().Year();
  NotificationMessage(message, engine::DateTime::FromCivil(year, Mouths, Days, Hours), isRepeatDay);
}

void LocalNotificationManager::Push() { PushText.clear(); }
