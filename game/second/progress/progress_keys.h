#pragma once
// Every key the second-generation front end keeps in the stored settings, with the values each can
// soundly hold, read and written through StoredSettings like the live front end's keys. The hand
// skin is shared with the live front end and stays in its table (stored::kHandSkinSelect).
#include <array>
#include <climits>
#include <cstddef>

#include "game/shared/stored_keys.h"
#include "game/tables/level_assets.h"

namespace progress_keys {

/// One past the last normal level: every normal level is unlocked.
inline constexpr int kAllUnlocked = frontend2::kNormalLevels + 1;
/// Days of the daily-reward table; one past the last means the table is used up.
inline constexpr int kDailyDays = 9;

// ---- the progress store ----
/// The level counter; it counts on past the last level (the next one is drawn from the unlocked).
inline constexpr StoredInt kLevelNew2{"LevelNew2", 1, 1};
/// The older counter that the first start carries into LevelNew2; 0 once carried.
inline constexpr StoredInt kLevelNew{"LevelNew", 1, 0};
/// The highest normal level that may be played.
inline constexpr StoredInt kLevelUnlock{"LevelUnlock", 1, 1, kAllUnlocked};
inline constexpr StoredInt kStar{"Star", 0, 0};
inline constexpr StoredInt kGold{"Gold", 0, 0};
/// 1 once this data folder's live progress was carried over (or found to be none), so that live
/// play afterwards never carries it a second time over the second generation's own.
inline constexpr StoredInt kLiveProgressCarried{"LiveProgressCarried", 0, 0, 1};
/// 1 once the player made the first cut with the clippers: the drag hint over the first piece is
/// shown until then, and never again.
inline constexpr StoredInt kClipHintDone{"ClipHintDone", 0, 0, 1};

// ---- rewards ----
/// The next day of the daily table to claim.
inline constexpr StoredInt kDailyRewardIndex{"DailyRewardIndex", 1, 1, kDailyDays + 1};
/// Local time of the last daily claim.
inline constexpr StoredText kDailyRewardGetTime{"DailyRewardGetTime", stored::kStampBytes};
/// Local time the game last went to the background or quit: the offline reward counts from it.
inline constexpr StoredText kOfflineRewardTime{"OfflineRewardTime", stored::kStampBytes};
inline constexpr StoredInt kBoxRewardOpenCount{"BoxRewardOpenCount", 0, 0};
/// Percent; a full box is 100.
inline constexpr StoredInt kBoxRewardOpenProgress{"BoxRewardOpenProgress", 0, 0, 100};

// ---- the collection: lists of level numbers, "1,2,3" and "1,3|2,2" ----
// The longest sound has-play list is 84 entries of "84,3|": 420 bytes.
inline constexpr size_t kListBytes = 1024;
inline constexpr StoredText kNormalNoPlayList{"NormalNoPlayList", kListBytes};
inline constexpr StoredText kNormalHasPlayList{"NormalHasPlayList", kListBytes};
inline constexpr StoredText kSpecialNoPlayList{"SpecialNoPlayList", kListBytes};
inline constexpr StoredText kSpecialHasPlayList{"SpecialHasPlayList", kListBytes};
/// Stars of one played level.
inline constexpr int kMaxStars = 3;

inline constexpr std::array kAllInts = {
    &kLevelNew2,        &kLevelNew,           &kLevelUnlock,           &kStar, &kGold, &kLiveProgressCarried, &kClipHintDone,
    &kDailyRewardIndex, &kBoxRewardOpenCount, &kBoxRewardOpenProgress,
};
inline constexpr std::array kAllTexts = {&kDailyRewardGetTime, &kOfflineRewardTime, &kNormalNoPlayList, &kNormalHasPlayList,
                                         &kSpecialNoPlayList, &kSpecialHasPlayList};

}  // namespace progress_keys
