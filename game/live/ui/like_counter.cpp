/*
 * Formats and adds likes through the shared helpers, and steps the badge's count.
 */
#include "game/live/ui/like_counter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/shared/currency.h"
#include "game/shared/number_text.h"

std::string LikeCountText(int likes) { return number_text::ShortCount(likes); }

int AddLikes(int total, int add) { return currency::Add(total, add); }

int BadgeCountStep(int shown, int target, float dt) {
  // In 64 bits, since the distance between two ints can exceed the int range.
  const int64_t rest = static_cast<int64_t>(target) - shown;
  if (rest == 0) return target;
  const double share = std::clamp(static_cast<double>(dt) * kBadgeCountRate, 0.0, 1.0);
  // With 101 left and dt 0.0625 the share is 0.5, and 50.5 rounds up to 51.
  const int64_t step = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(std::abs(static_cast<double>(rest)) * share)));
  if (step >= std::abs(rest)) return target;
  return static_cast<int>(shown + (rest > 0 ? step : -step));
}
