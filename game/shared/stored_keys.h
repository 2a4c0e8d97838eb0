#pragma once
// Every key the live front end keeps in the stored settings, with the values each can soundly hold.
// Code that reads or writes one of these keys names it from here and goes through StoredSettings, so
// that a value no play can produce (an outside edit, a damaged row) reads as the key's fallback
// instead of stranding the player. The names are the stored texts themselves: never correct them.
//
// The second-generation front end keeps its progress keys in its own table beside its progress
// store (game/second/progress/), in the same form; the services below are shared by both front ends.
#include <array>
#include <climits>
#include <cstddef>
#include <string_view>

#include "game/shared/stored_key.h"
#include "game/tables/play_field.h"

namespace stored {

// ---- progress ----
/// Highest normal level reached: kNormalLevels + 1 once the last has been finished.
inline constexpr StoredInt kLevel{"Level", 1, 1, kNormalLevels + 1};
/// The normal level a round after the first has reached. "Level" stays at kNormalLevels + 1 once
/// the last level has been finished (the book and the second generation read it as the highest
/// reached), so this is where a start in a later round goes on; written from the wrap on.
inline constexpr StoredInt kLevelAfterWrap{"LevelAfterWrap", 1, 1, kNormalLevels};
/// The like total, the game's currency.
inline constexpr StoredInt kLikeNum{"LikeNum", 0, 0};
/// The selected hand skin, 1 to 3.
inline constexpr StoredInt kHandSkinSelect{"HandSkinSelect", 1, 1, 3};
/// The day of the daily-reward calendar paid next; counts on past the calendar's last day.
inline constexpr StoredInt kDailyCount{"DailyCount", 1, 1};
/// Local time of the last offline-reward refresh.
inline constexpr StoredText kLastOfflineRewardTime{"LastOfflineRewardTime", kStampBytes};
/// Local time the offline reward counts time away from: the last refresh moved on past the time
/// the game ran since, written as the game goes away. Missing (a store from before it), it is the
/// refresh's stamp.
inline constexpr StoredText kOfflineAwayFrom{"OfflineAwayFrom", kStampBytes};
/// Theme n is open (1) or locked (0); 0 is the fallback of the blackboard, the book and the theme
/// titles pass 1 (a theme never stored counts as open).
inline constexpr std::array<StoredInt, kThemeCount> kSpecialTheme = {{
    {"SpecialTheme1", 0, 0, 1},
    {"SpecialTheme2", 0, 0, 1},
    {"SpecialTheme3", 0, 0, 1},
    {"SpecialTheme4", 0, 0, 1},
}};
/// Levels of theme n bought so far; the buy button goes once all of them are.
inline constexpr std::array<StoredInt, kThemeCount> kSpecialLevel = {{
    {"SpecialLevel1", 0, 0, kThemeLevels},
    {"SpecialLevel2", 0, 0, kThemeLevels},
    {"SpecialLevel3", 0, 0, kThemeLevels},
    {"SpecialLevel4", 0, 0, kThemeLevels},
}};
/// Level 1 has been reported to analytics (1) or not yet (0).
inline constexpr StoredInt kLogLevel1{"LogLevel1", 0, 0, 1};

// ---- settings: exactly 1 is on, and every other number reads as off, so every integer is sound ----
inline constexpr StoredInt kSettingSound{"Setting_Sound", 1, INT_MIN};
inline constexpr StoredInt kSettingVibration{"Setting_Vibration", 1, INT_MIN};
/// Relaxed tools: off unless the player turns it on, so the clipping rules hold by default.
inline constexpr StoredInt kSettingRelaxedTools{"Setting_RelaxedTools", 0, INT_MIN};

// ---- services ----
/// Consent status: -1 never answered, else bit 0 data collection and bit 1 personalised ads.
inline constexpr StoredInt kGDPRStatus{"GDPRStatus", -1, -1, 3};
/// Rewarded advertisements watched so far.
inline constexpr StoredInt kAdsRewardCount{"AdsRewardCount", 0, 0};
/// Local time of the first run; empty until the retention check first runs.
inline constexpr StoredText kRegisterDate{"RegisterDate", kStampBytes};
/// The retention event of day 1, 3, 7 and 14 has been sent (1) or not (0).
inline constexpr std::array<StoredInt, 4> kRecordRetention = {{
    {"RecordRetention1", 0, 0, 1},
    {"RecordRetention3", 0, 0, 1},
    {"RecordRetention7", 0, 0, 1},
    {"RecordRetention14", 0, 0, 1},
}};
/// The last "ad_frequency" the ad service sent; its reader passes the current value as fallback.
/// The server may send any number.
inline constexpr StoredInt kMaxAdFrequency{"maxad_frequency", 0, INT_MIN};
/// The rating prompt has been shown (1) or not (0).
inline constexpr StoredInt kCallComment{"CallComment", 0, 0, 1};
/// The first clipping's drag hint has been seen through to a cut (1) or not yet (0).
inline constexpr StoredInt kClipHintShown{"ClipHintShown", 0, 0, 1};

/// Every integer key above, for checks over the whole table.
inline constexpr std::array kAllInts = {
    &kLevel,
    &kLevelAfterWrap,
    &kLikeNum,
    &kHandSkinSelect,
    &kDailyCount,
    &kSpecialTheme[0],
    &kSpecialTheme[1],
    &kSpecialTheme[2],
    &kSpecialTheme[3],
    &kSpecialLevel[0],
    &kSpecialLevel[1],
    &kSpecialLevel[2],
    &kSpecialLevel[3],
    &kLogLevel1,
    &kSettingSound,
    &kSettingVibration,
    &kSettingRelaxedTools,
    &kGDPRStatus,
    &kAdsRewardCount,
    &kRecordRetention[0],
    &kRecordRetention[1],
    &kRecordRetention[2],
    &kRecordRetention[3],
    &kMaxAdFrequency,
    &kCallComment,
    &kClipHintShown,
};
/// Every text key above.
inline constexpr std::array kAllTexts = {&kLastOfflineRewardTime, &kOfflineAwayFrom, &kRegisterDate};

}  // namespace stored
