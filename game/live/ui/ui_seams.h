#pragma once
// What the interface asks of the parts around it: the level controller, the rewarded
// advertisements with their reward kinds, the daily rewards, the collection book and the settings
// panel. Each is a small interface whose calls do nothing by default, held by UiSeams: the
// scene's wiring sets the live ones once every part exists, so the interface runs (and is tested)
// on its own, and reads as the defaults again after the class-wide reset.
#include <functional>
#include <memory>
#include <string>

#include "game/shared/seam_slot.h"

/// The level controller: what the buttons run after the interface took their press, and what the
/// finish screen and the development keys start.
class UiLevelFlow {
 public:
  virtual ~UiLevelFlow() = default;
  virtual void BackToPlay() {}        // start button
  virtual void BackToMenu() {}        // home button
  virtual void NextFinger() {}        // next-finger button
  virtual void LoadNextStype() {}     // next-step tips button
  virtual void TakePitrue() {}        // shot button
  virtual void NextLevel() {}         // plain next-level button, and the doubled finish's end
  virtual void RePlay() {}            // try-again and reset buttons
  virtual void Reward_JumpLevel() {}  // development key 6
  /// No finger change, resume or skip under way (the development keys wait for it).
  virtual bool PlayAtRest() { return true; }
  /// The level has been worked on: a finger finished, or the tool held over the current one, so
  /// leaving it (home, skip) is asked first.
  virtual bool WorkedOn() { return false; }
};

/// The rewarded advertisements: `Request` records the kind of reward (1 to 8) and asks for an
/// advertisement under `id`, whose payout runs `grant`; `PayOut` acts as if one had just paid out.
class UiRewardedAds {
 public:
  virtual ~UiRewardedAds() = default;
  virtual void Request(int rewardType, const std::string& id, std::function<void()> grant) {}
  virtual void PayOut() {}
};

/// The daily and offline rewards, opened as the menu comes in.
class UiDailyRewards {
 public:
  virtual ~UiDailyRewards() = default;
  virtual void ShowDailyReward() {}
};

/// The collection book: rebuild its page on the next frame.
class UiBook {
 public:
  virtual ~UiBook() = default;
  virtual void Refresh() {}
};

/// The settings panel inside the interface's settings card.
class UiSettingsView {
 public:
  virtual ~UiSettingsView() = default;
  virtual void Init() {}
  virtual void Show() {}
  virtual void Hide() {}
};

/// The interface's live collaborators; each reads as its do-nothing default until set.
class UiSeams {
 public:
  static UiLevelFlow& LevelFlow() { return levelFlow.Get(); }
  static UiRewardedAds& RewardedAds() { return rewardedAds.Get(); }
  static UiDailyRewards& DailyRewards() { return dailyRewards.Get(); }
  static UiBook& Book() { return book.Get(); }
  static UiSettingsView& SettingsView() { return settingsView.Get(); }

  /// The live level controller as set (null while none is), for a caller that wraps it.
  static std::shared_ptr<UiLevelFlow> LiveLevelFlow() { return levelFlow.Live(); }

  /// Null puts the default back.
  static void SetLevelFlow(std::shared_ptr<UiLevelFlow> calls) { levelFlow.Set(std::move(calls)); }
  static void SetRewardedAds(std::shared_ptr<UiRewardedAds> calls) { rewardedAds.Set(std::move(calls)); }
  static void SetDailyRewards(std::shared_ptr<UiDailyRewards> calls) { dailyRewards.Set(std::move(calls)); }
  static void SetBook(std::shared_ptr<UiBook> calls) { book.Set(std::move(calls)); }
  static void SetSettingsView(std::shared_ptr<UiSettingsView> calls) { settingsView.Set(std::move(calls)); }

  static void ResetClassState() {
    levelFlow.Reset();
    rewardedAds.Reset();
    dailyRewards.Reset();
    book.Reset();
    settingsView.Reset();
  }

 private:
  static inline SeamSlot<UiLevelFlow> levelFlow;
  static inline SeamSlot<UiRewardedAds> rewardedAds;
  static inline SeamSlot<UiDailyRewards> dailyRewards;
  static inline SeamSlot<UiBook> book;
  static inline SeamSlot<UiSettingsView> settingsView;
};
