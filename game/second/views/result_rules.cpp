/*
 * Turns a star rate into stars and the stars into gold.
 */
#include "game/second/views/result_rules.h"

#include <algorithm>

#include "game/shared/currency.h"

namespace result_rules {

StarAward StarsFromRate(int starRate) {
  const int rate = std::clamp(starRate, 0, kMaxRate);
  StarAward award;
  // A rate of 37 gives 2 stars and 7/15, about 0.47, of the third.
  award.stars = std::min(kMaxStars, rate / kPointsPerStar);
  if (award.stars < kMaxStars)
    award.progress = static_cast<float>(rate - award.stars * kPointsPerStar) / kPointsPerStar;
  return award;
}

int LevelGold(int levelType, int stars) {
  constexpr int kBase = 60, kPerStar = 20;
  const int gold = kBase + kPerStar * std::clamp(stars, 0, kMaxStars);
  // With 2 stars: 100 for type 1, otherwise 200.
  return levelType == 1 ? gold : currency::Doubled(gold);
}

}  // namespace result_rules
