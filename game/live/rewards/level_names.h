#pragma once
// What a level is called on the screens a player reads: "Level 7" for a normal level, the theme's
// name and the level's place in it for a theme level ("Halloween 2"). Theme levels are numbered
// globally after the normal ones, by the configuration's season counts (LoadAndParseXML::count).
#include <array>
#include <string>
#include <string_view>

namespace level_names {

/// The themes' names by theme number - 1; the book's titles and locked cells use them too.
inline constexpr std::array<std::string_view, 4> kThemeNames{"Halloween", "Christmas", "Cat", "Rabbit"};

/// "Level 7".
std::string NormalLevel(int level);
/// "Halloween 2": the `k`th level of theme `theme` (1 to 4); "Level k" for a theme without a name.
std::string ThemeLevel(int theme, int k);
/// The name of global level `level`: a normal level's number when `special` is false, else the
/// theme level it falls on ("Level N" when the number lies on no theme of the configuration).
std::string LevelName(int level, bool special);

}  // namespace level_names
