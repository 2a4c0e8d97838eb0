#pragma once
// Grants what a rewarded advertisement paid for. The button that wants a reward records its kind
// here and asks the advertising front for an advertisement; the front only raises
// ADSDK::shared.RewardADsSuccess when one pays out, and this component turns that flag into the reward in
// its next frame, so every grant touches the game state from the frame's update and one payout
// grants one reward, however many arrive before the frame.
#include <string>

#include "engine/core/behaviour.h"

class ADRewardControl : public engine::Behaviour {
 public:
  /// The kind of reward the next payout grants: 1 doubled daily, 2 doubled offline, 3 doubled
  /// finish, 4 level skip, 5 likes in the book, 6 to 8 themes 1 to 3; 0 none.
  static inline int RewardType = 0;

  /// Likes the book's advertisement gives.
  static constexpr int kBookLikes = 500;

  /// Records `rewardType` as what the next payout grants and asks the advertising front for a
  /// rewarded advertisement `id` (empty for a theme); the front does nothing while none is ready.
  static void Request(int rewardType, const std::string& id);

  /// A pending payout is granted and both the flag and RewardType are cleared.
  void Update() override;

  static void ResetClassState();
};
