#pragma once
// The like total as the menu's badge and the book show it: whole numbers below a thousand, then
// thousands with one decimal ("12.3K"), and from a hundred thousand on whole thousands with
// grouping ("1,234K"), so the badge never needs more than a few characters. The form and the
// arithmetic are the ones both front ends share (game/shared/number_text.h, currency.h).
#include <string>

/// The badge text for `likes`. Thousands are truncated to one decimal in single precision, as the
/// badge always showed them (1099 reads "1.0K"); any int, negative or huge, gives a short text.
std::string LikeCountText(int likes);

/// `total` + `add`, held at the ends of the int range rather than wrapping: a stored total near the
/// top stays the top through rewards and the count-up.
int AddLikes(int total, int add);

/// Share of what is left that the badge counts per second: a claim's likes (the rewards pay up to
/// ten thousand) run up on the badge in under a second instead of jumping there.
inline constexpr float kBadgeCountRate = 8.0f;

/// The count the badge shows after a frame of `dt` seconds on its way from `shown` to `target`:
/// a share of the rest (kBadgeCountRate a second), rounded away from zero so that it moves at
/// least one like a frame and lands on the target exactly; `target` at once for a frame of a
/// second or more. Spending counts down the same way.
int BadgeCountStep(int shown, int target, float dt);
