#pragma once
// The interface's pictures: buttons, panel, round icon buttons, the step bubbles and the settings
// headers, one per language.
#include <vector>

#include "content/generator/art_job.h"

namespace contentgen {

inline constexpr int kIconSize = 128;
inline constexpr int kBubbleSize = 128;
inline constexpr int kHeaderWidth = 512;
inline constexpr int kHeaderHeight = 128;

/// "Sprites/UI/..." (Button, ButtonAlt, Panel, Close, Home, Next, Camera, Star, Like, Lock,
/// Settings, Replay, Video, Treasure), "Sprites/game_bubble_1".."_4" and
/// "Sprites/SettingLang/Connect_" + CNS, CNT, DE, JP, KR, RU, ES, EN.
std::vector<ArtJob> InterfaceArtJobs();

}  // namespace contentgen
