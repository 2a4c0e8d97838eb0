#pragma once
// Rewarded requests that carry their own outcome, for both front ends. A caller asks the
// advertising front for a rewarded advertisement under a reward identifier and hands over what a
// payout does; the payout only raises ADSDK::shared.RewardADsSuccess, and the component runs the pending
// outcome in its next frame, so every reward touches the game from the frame's update and one
// payout pays one request.
//
// Two kinds of component, one per front end:
// - offers (the second generation's views): an offer hears its outcome exactly once, true in the
//   frame after the payout, false when the advertisement went without paying, could not be shown,
//   or none was ready. One offer is pending at a time, so a second press while an advertisement is
//   on its way asks for nothing and can never pay twice.
// - standing requests (the live game, through ADRewardControl): a request stands until an
//   advertisement pays for it or a later request takes its place, the last press winning. Only a
//   payout ends it; the front's own lines tell of an advertisement that was not ready, and one
//   closed without paying leaves the request standing. A payout with nothing standing is used up
//   in the next frame and pays nothing.
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class RewardedOffers : public engine::Behaviour {
 public:
  enum class Kind { Offers, Standing };

  // The offers' reward identifiers, one each, as the analytics see them.
  static constexpr const char* kSkip = "skiplevel";
  static constexpr const char* kStarBonus = "result_star_bonus";
  static constexpr const char* kResultGoldDouble = "result_double_gold";
  static constexpr const char* kEndGoldDouble = "end_double_gold";
  static constexpr const char* kOfflineDouble = "double_offline";
  static constexpr const char* kDailyDouble = "double_dailyreward";
  static constexpr const char* kBookUnlock = "book_unlock_level";

  /// What the player is told on screen when a press asks for an advertisement and none is ready.
  static constexpr const char* kNoVideo = "No video available, try again soon";
  /// What the player is told when a rewarded advertisement is closed before it paid.
  static constexpr const char* kWatchToEnd = "Watch to the end to get the reward";

  static inline engine::Ref<RewardedOffers> Instance;

  explicit RewardedOffers(Kind kind = Kind::Offers) : kind_(kind) {}

  /// Asks for an advertisement `id`; `outcome` hears once whether it paid. False (and `outcome`
  /// is not called) while another offer is pending or there is no offers component; when no
  /// advertisement is ready, the player is told so and `outcome(false)` runs at once.
  static bool Request(const std::string& id, std::function<void(bool isReward)> outcome);
  /// A standing request: `grant` runs in the frame after a payout, in place of any request still
  /// standing. The front is asked for an advertisement `id` in any case (it does nothing while none
  /// is ready); without a standing component nothing is kept to be paid.
  static void Stand(const std::string& id, std::function<void()> grant);
  /// An offer is waiting for its advertisement's outcome.
  static bool Pending();
  /// Tells the player on screen that there is no advertisement to watch (kNoVideo).
  static void SayNoVideo();

  void Awake() override;
  /// Pays what is pending in the frame after its payout.
  void Update() override;
  void OnDestroy() override;
  static void ResetClassState();
  /// The advertisement went (ADSDKListener::OnRewardedClosed): a pending offer is paid when a
  /// payout came before, else told it gets none.
  void OnAdClosed();

 private:
  void Resolve(bool isReward);

  Kind kind_;
  std::function<void(bool)> pending_;
  std::string pendingId_;
};
