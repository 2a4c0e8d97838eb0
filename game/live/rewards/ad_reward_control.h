#pragma once
// The live game's rewarded requests. The button that wants a reward asks here with the kind of
// reward, the advertisement's identifier and what the reward does; the kind is kept in RewardType
// as the record of what is pending, and the grant, run by this component in the frame after a
// payout (game/shared/rewarded_offers.h, standing requests), is the asker's own: nothing here
// knows the panels, totals or stored keys a reward touches.
#include <functional>
#include <string>

#include "game/shared/rewarded_offers.h"

class ADRewardControl : public RewardedOffers {
 public:
  /// The kind of reward the next payout grants: 1 doubled daily, 2 doubled offline, 3 doubled
  /// finish, 4 level skip, 5 likes in the book, 6 to 8 themes 1 to 3; 0 none.
  struct Shared {
    int RewardType = 0;
  };
  static Shared shared;

  /// Likes the book's advertisement gives.
  static constexpr int kBookLikes = 500;
  /// The kinds that unlock a theme: theme n is kind n + 5, up to theme 3.
  static constexpr int kFirstThemeReward = 6;
  static constexpr int kLastThemeReward = 8;

  ADRewardControl() : RewardedOffers(Kind::Standing) {}

  /// Records `rewardType` as what the next payout grants, keeps `grant` to run on it in place of
  /// any request still pending, and asks the advertising front for a rewarded advertisement `id`
  /// (empty for a theme); the front does nothing while none is ready, and the request stands.
  static void Request(int rewardType, const std::string& id, std::function<void()> grant);

  /// A pending payout is granted; both the flag and RewardType are cleared, whatever was pending.
  void Update() override;

  static void ResetClassState();
};

inline ADRewardControl::Shared ADRewardControl::shared;
