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
