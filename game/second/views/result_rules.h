#pragma once
// What a finished level is worth on the result view. The hand rates a level from 0 to 50 (its
// star rate); every 15 points are a whole star, up to three (15, 30 and 45 points), and the
// points past the last whole star fill the next one. Gold comes from the level's type and its
// whole stars: 60 for a normal level plus 20 a star, twice that for a special level.
namespace result_rules {

inline constexpr int kMaxRate = 50;
inline constexpr int kPointsPerStar = 15;
inline constexpr int kMaxStars = 3;

struct StarAward {
  int stars = 0;         // whole stars, 0 to 3
  float progress = 0;    // fill of the next star, 0 to 1 (0 with three stars)
};

/// The stars of a star rate; a rate outside 0 to 50 counts as the nearest end.
StarAward StarsFromRate(int starRate);
/// The gold of a level of `levelType` (1 normal, any other special) with `stars` whole stars
/// (taken within 0 to 3).
int LevelGold(int levelType, int stars);

}  // namespace result_rules
