#pragma once
// What the interface asks of the parts around it: the level controller, the rewarded
// advertisements with their reward kinds, the daily rewards, the collection book and the settings
// panel. Each is a small set of calls that the scene's wiring fills in; left empty, a call does
// nothing, so the interface runs (and is tested) on its own.
#include <functional>
#include <string>

namespace ui_seams {

/// Calls `f` when it is set.
inline void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace ui_seams

/// The level controller: what the buttons run after the interface took their press, and what the
/// finish screen and the development keys start.
struct UiLevelFlow {
  std::function<void()> BackToPlay;        // start button
  std::function<void()> BackToMenu;        // home button
  std::function<void()> NextFinger;        // next-finger button
  std::function<void()> LoadNextStype;     // next-step tips button
  std::function<void()> TakePitrue;        // shot button
  std::function<void()> NextLevel;         // plain next-level button, and the doubled finish's end
  std::function<void()> RePlay;            // try-again button
  std::function<void()> Reward_JumpLevel;  // development key 6
};

/// The rewarded advertisements: `Request` records the kind of reward (1 to 8) and asks for an
/// advertisement under `id`, whose payout runs `grant`; `PayOut` acts as if one had just paid out.
struct UiRewardedAds {
  std::function<void(int rewardType, const std::string& id, std::function<void()> grant)> Request;
  std::function<void()> PayOut;
};

/// The daily and offline rewards, opened as the menu comes in.
struct UiDailyRewards {
  std::function<void()> ShowDailyReward;
};

/// The collection book: rebuild its page on the next frame.
struct UiBook {
  std::function<void()> Refresh;
};

/// The settings panel inside the interface's settings card.
struct UiSettingsView {
  std::function<void()> Init, Show, Hide;
};
