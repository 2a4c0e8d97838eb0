#pragma once
// Local notifications and the return from the background. While the game runs the screen never
// dims or locks. When the game goes away (minimised, or another window takes the focus) it hands
// four reminders to the device's notification service and notes the time; when it comes back
// after more than half an hour it runs the live daily reward check again.
#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "game/shared/away_watch.h"

class LocalNotificationManager : public AwayWatch {
 public:
  /// The first instance created.
  static inline engine::Ref<LocalNotificationManager> mInstance;
  struct Shared {
    /// UTC seconds since 1970-01-01 of the last trip to the background; 0 before the first.
    int64_t lastTime = 0;
  };
  static Shared shared;
  /// Longest time away, in seconds, after which a return does not re-run the daily check.
  static constexpr int64_t kReturnCheckSeconds = 1800;

  std::string PushText;

  /// Today (local) at `hour`:00:00.
  void NotificationMessage(const std::string& message, int hour, bool isRepeatDay);
  /// At the local time `newDate`.
  void NotificationMessage(const std::string& message, engine::DateTime newDate, bool isRepeatDay);
  /// This year, month `Mouths`, day `Days`, at `Hours`:00:00 (local), even when that is past.
  void SpecialNotification(const std::string& message, int Mouths, int Days, int Hours, bool isRepeatDay);
  /// Clears PushText.
  void Push();

  void Awake() override;

  static void ResetClassState();

 private:
  void WentAway() override;
  void CameBack() override;
};

// Defined here, past the class: the initialisers of Shared are complete only there.
inline LocalNotificationManager::Shared LocalNotificationManager::shared;
