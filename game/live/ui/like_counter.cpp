#include "game/live/ui/like_counter.h"

#include "game/shared/currency.h"
#include "game/shared/number_text.h"

std::string LikeCountText(int likes) { return number_text::ShortCount(likes); }

int AddLikes(int total, int add) { return currency::Add(total, add); }
