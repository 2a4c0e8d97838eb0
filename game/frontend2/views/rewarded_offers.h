#pragma once
// The advertisement offers of the second generation's views. An offer asks the advertising front
// for a rewarded advertisement under a reward identifier of its own and hands its outcome to the
// offer's callback exactly once: true in the frame after the payout raised ADSDK::shared.RewardADsSuccess,
// false when the advertisement went without paying, could not be shown, or none was ready. One
// offer is pending at a time, so a second press while an advertisement is on its way asks for
// nothing and can never pay twice.
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class RewardedOffers : public engine::Behaviour {
 public:
  // The offers' reward identifiers, one each, as the analytics see them.
  static constexpr const char* kSkip = "skiplevel";
  static constexpr const char* kStarBonus = "result_star_bonus";
  static constexpr const char* kResultGoldDouble = "result_double_gold";
  static constexpr const char* kEndGoldDouble = "end_double_gold";
  static constexpr const char* kOfflineDouble = "double_offline";
  static constexpr const char* kDailyDouble = "double_dailyreward";
  static constexpr const char* kBookUnlock = "book_unlock_level";

  static inline engine::Ref<RewardedOffers> Instance;

  /// Asks for an advertisement `id`; `outcome` hears once whether it paid. False (and `outcome`
  /// is not called) while another offer is pending or there is no offers component; when no
  /// advertisement is ready, `outcome(false)` runs at once.
  static bool Request(const std::string& id, std::function<void(bool isReward)> outcome);
  /// An offer is waiting for its advertisement's outcome.
  static bool Pending();

  void Awake() override;
  /// Pays a pending offer in the frame after its payout.
  void Update() override;
  void OnDestroy() override;
  static void ResetClassState();
  /// The advertisement went (ADSDKListener::OnRewardedClosed): a pending offer is paid when a
  /// payout came before, else told it gets none.
  void OnAdClosed();

 private:
  void Resolve(bool isReward);

  std::function<void(bool)> pending_;
  std::string pendingId_;
};
