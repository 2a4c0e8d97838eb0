#pragma once
// Likes for coming back: a daily reward on a nine-day calendar, and an offline reward for the
// minutes since the last reward time stamp. Each has a panel with a plain collect button, shown
// after a delay, and a button that doubles the reward after a rewarded advertisement (granted by
// ADRewardControl). The daily panel, once collected, leads on to the offline check.
//
// All times come from engine::Clock. The time stamp never moves backwards: a clock set back
// pays nothing and leaves the stamp where it was, so setting the clock forward again pays only
// for the time since the last real refresh, across restarts too (the stamp is stored). A stamp
// more than a day ahead of the clock is replaced by now instead (game/shared/reward_stamp.h).
//
// The offline reward pays time away, the time the game was not running: it counts from its own
// stamp ("OfflineAwayFrom"), the last refresh moved on past every stretch the game ran since, which
// is stored each time the game goes to the background or quits. A menu entry after half an hour of
// play therefore offers nothing, while an absence not yet collected is kept across later runs.
// The daily reward still counts calendar days from the refresh.
#include <array>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/ui/ui_fwd.h"
#include "game/shared/away_watch.h"
#include "game/shared/time_away.h"

namespace engine {
class GameObject;
}

class UIDailyControl : public AwayWatch {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  static constexpr int kCalendarDays = 9;
  /// Minutes away before the offline reward is offered, and the most it offers.
  static constexpr int kOfflineMinMinutes = 31;
  static constexpr int kOfflineMaxLikes = 2000;
  /// Seconds before the plain collect buttons show.
  static constexpr float kDailyGetBtnDelay = 6.0f;
  static constexpr float kOfflineGetBtnDelay = 3.0f;

  /// The one live daily control, set at creation.
  static inline Ref<UIDailyControl> Intance;
  struct Shared {
    /// Likes the offline panel now showing offers.
    int OfflineRewardCount = 0;
  };
  static Shared shared;

  Ref<engine::GameObject> UI_DailyModel, UI_OfflineModel;
  Ref<engine::Image> UI_DRGetBtn, UI_ORGetBtn;
  Ref<engine::Text> UIText_ORCanGet;
  /// Day n's lit mark (today) and done mark (collected), index n - 1.
  std::array<Ref<engine::Image>, kCalendarDays> UI_D_L, UI_D_D;

  /// The calendar day (1 to 9) a daily count shows and pays: past day 9 it goes round again.
  static int CalendarDay(int dailyCount);
  /// The plain daily reward of `dailyCount`: 500 x (calendar day + 1).
  static int DailyRewardOf(int dailyCount);
  /// The offline offer for `minutes` away: 4 x minutes - 20 up to 2000, none below 31 minutes.
  static int OfflineRewardOf(int minutes);

  /// Opens the daily panel when a calendar day has passed since the stamp (or for a new player,
  /// count 1); otherwise goes on to the offline check.
  void ShowDailyReward();
  /// Opens the offline panel when at least 31 minutes have passed; otherwise refreshes the stamp.
  void ShowOfflineReward();
  /// Pays the day's reward (twice when doubled) and moves the calendar on; stores nothing.
  void getDailyReward(bool isDouble);
  /// Stamps now (never earlier than the stamp) and stores the stamp, the count and the likes; time
  /// away counts from there too.
  void RewardTimeRefresh();
  /// Calendar days from the stamp to now; negative when the clock is behind it.
  int GetOfflineDays();
  /// Whole minutes of time away: from the away stamp, moved past this run's time, to now.
  int GetOfflineMinutes();

  void Btn_GetDailyReward();
  void Btn_GetDailyRewardDouble();
  void Btn_GetOfflineRewark();
  void Btn_GetOfflineRewarkDouble();
  void UI_DRGetBtn_DisPlay();
  void UI_ORGetBtn_DisPlay();

  void Awake() override;
  void Start() override;
  /// A quit stores the away stamp moved past the time played (as going away does).
  void OnApplicationQuit() override;

  static void ResetClassState();

 protected:
  /// Going away stores the away stamp moved past the time played; coming back runs the clock again.
  void WentAway() override;
  void CameBack() override;

 private:
  /// The stored stamp; now when it cannot be read as a date (logged once per run) or lies more
  /// than a day ahead (stored and logged).
  engine::DateTime Stamp();
  /// The stored away stamp at `now`; the refresh's stamp when it is missing, unreadable (logged once
  /// per run) or older.
  engine::DateTime StoredAwayFrom(engine::DateTime now);
  /// The stamp time away counts from at `now`: StoredAwayFrom moved on past the time this run played.
  engine::DateTime AwayFrom(engine::DateTime now);
  /// Stores AwayFrom: the game goes away.
  void StoreAwayFrom();
  time_away::RunningTime running_;
  void DailyBoxControl();
  void DailyBoxReset();
  bool warnedStamp_ = false, warnedAway_ = false;
};

inline UIDailyControl::Shared UIDailyControl::shared;
