#pragma once
// Gold for the time spent away: minutes the game was not running since it last went to the
// background or quit (the stored stamp "OfflineRewardTime"), 500 gold for 240 minutes or more and
// a share of it for less. A clock set back, a missing stamp or one that is no time pays nothing.
// Collecting, plainly or doubled by a rewarded advertisement, pays once and deletes the stamp.
// The page is offered on every return that earns gold: by the start-up, and by OfflineStamp when
// the game comes back from the background.
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/shared/away_watch.h"
#include "game/shared/time_away.h"

class OfflineView : public engine::Behaviour {
 public:
  static constexpr int kFullMinutes = 240;
  static constexpr int kFullGold = 500;

  engine::Ref<engine::Text> GoldTxt;
  engine::Ref<engine::GameObject> DoubleBtn, GetBtnObj;
  int _revenue = 0;

  static inline engine::Ref<OfflineView> Instance;

  void Init();
  /// The offline page for `offlineTime` minutes away; drawn above every other view.
  void Show(int offlineTime);
  /// Shows the page for the minutes since the stored stamp when they earn any gold; whether it did.
  bool ShowForTimeAway();
  void DelayShowGetBtn();
  /// Pays the gold once, deletes the stamp, closes.
  void OnClickCollect();
  /// Asks for the doubling advertisement; its payout pays twice the gold instead.
  void OnClickCollectDouble();
  void DelayCollectDouble(bool isReward);
  void Hide();

  /// The gold of `minutes` away: 500 × minutes / 240, whole, within 0 and 500.
  static int Revenue(int minutes);
  /// Whole minutes from the stamp `stamp` to `now`; 0 for a stamp after now (a clock set back), and
  /// none for a stamp that is no time.
  static std::optional<int> MinutesAway(const std::string& stamp, engine::DateTime now);
  /// Minutes away since the stored stamp, the time this run played not counted; 0 without one, and 0
  /// (after one warning) for one that is no time or lies more than a day ahead (each replaced by now;
  /// game/shared/reward_stamp.h).
  static int StoredMinutesAway();
  /// The game goes to the background or quits: stores now as the stamp, or, while an absence is
  /// still unpaid, keeps its stamp, moved on past the time played since (OfflineStamp's running time).
  static void WriteStamp();

  void Awake() override;
  void OnDestroy() override;
  static void ResetClassState();

 private:
  /// The stamp time away counts from at `now`: the stored one moved past the time played since;
  /// none without one.
  static std::optional<engine::DateTime> AwayFrom(engine::DateTime now);
  void Pay(int gold);
};

/// Writes the offline stamp when the game goes away (to the background, or another window has the
/// focus) and when it quits, and offers the offline page when it comes back. Holds the stretch the
/// game runs in, which is not time away.
class OfflineStamp : public AwayWatch {
 public:
  struct Shared {
    time_away::RunningTime running;
  };
  static Shared shared;

  void Awake() override;
  void OnApplicationQuit() override;
  static void ResetClassState() { shared = {}; }

 protected:
  void WentAway() override;
  void CameBack() override;
};

// Defined here, past the class: the initialisers of Shared are complete only there.
inline OfflineStamp::Shared OfflineStamp::shared;
