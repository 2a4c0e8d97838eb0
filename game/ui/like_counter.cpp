#include "game/ui/like_counter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Digits of a non-negative whole number with a comma between groups of three.
std::string Grouped(int64_t n) {
  std::string digits = std::to_string(n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
  return digits;
}

}  // namespace

std::string LikeCountText(int likes) {
  if (likes < 1000) return std::to_string(likes);
  // Hundreds of likes, truncated, then back to thousands: both steps in float on purpose, so that
  // 99999 reads 99.9K rather than rounding up to 100.0K.
  const float hundreds = std::floor(static_cast<float>(likes) * 0.01f);
  const float thousands = hundreds * 0.1f;
  if (likes < 100000) return fmt::format("{:.1f}K", thousands);
  return Grouped(std::llround(static_cast<double>(thousands))) + "K";
}

int AddLikes(int total, int add) {
  const int64_t sum = static_cast<int64_t>(total) + add;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
