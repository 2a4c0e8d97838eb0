#pragma once
// Gold for the time spent away: minutes since the game last went to the background or quit (the
// stored stamp "OfflineRewardTime"), 500 gold for 240 minutes or more and a share of it for less.
// A clock set back, a missing stamp or one that is no time pays nothing. Collecting, plainly or
// doubled by a rewarded advertisement, pays once and deletes the stamp.
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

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
  /// Minutes since the stored stamp; 0 without one, and 0 (after one warning) for one that is no time
  /// or lies more than a day ahead (which is replaced by now, game/shared/reward_stamp.h).
  static int StoredMinutesAway();
  /// Stores now as the stamp: the game went to the background or quits.
  static void WriteStamp();

  void Awake() override;
  void OnDestroy() override;
  static void ResetClassState();

 private:
  void Pay(int gold);
};

/// Writes the offline stamp when the game goes to the background and when it quits.
class OfflineStamp : public engine::Behaviour {
 public:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};
