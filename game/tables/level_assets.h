#pragma once
// The second-generation front end's levels and the names of their packaged assets: level type 1
// (normal) and any other type (special), each numbered from 1. The content generator writes the
// packages from these and the package managers look them up by them, so they live once, here.
#include <array>
#include <string>
#include <string_view>

namespace frontend2 {

inline constexpr int kNormalLevels = 84;
inline constexpr int kSpecialLevels = 12;

/// The themes of the special levels, in order: they share the special levels evenly, the first
/// three Halloween's, the next three Christmas's, and so on.
inline constexpr std::array<std::string_view, 4> kThemeNames = {"Halloween", "Christmas", "Cat", "Rabbit"};
inline constexpr int kSpecialLevelsPerTheme = kSpecialLevels / static_cast<int>(kThemeNames.size());
static_assert(kSpecialLevels % kThemeNames.size() == 0, "the themes share the special levels evenly");

/// The theme (1-based) of special level `level` (1 to kSpecialLevels).
inline constexpr int SpecialTheme(int level) { return (level - 1) / kSpecialLevelsPerTheme + 1; }

/// What the player calls level `level` of `type`: "Level 2" for a normal level (type 1), and for a
/// special one its theme and its place within the theme, "Halloween 1" for special level 1 and
/// "Christmas 2" for special level 5. A special number outside the table reads "Level" + number.
inline std::string LevelName(int type, int level) {
  if (type != 1 && level >= 1 && level <= kSpecialLevels) {
    return std::string(kThemeNames[static_cast<size_t>(SpecialTheme(level) - 1)]) + " " +
           std::to_string((level - 1) % kSpecialLevelsPerTheme + 1);
  }
  return "Level " + std::to_string(level);
}

/// "normallevel" + level for type 1, "speciallevel" + level for any other type (no extension).
inline std::string LevelPackageName(int type, int level) {
  return (type == 1 ? "normallevel" : "speciallevel") + std::to_string(level);
}

/// A collection picture: "normal" or "special", then `what` ("_bookpic" or "_mainpic"), then the
/// level, so (1, "_bookpic", 12) is "normal_bookpic12".
inline std::string CollectionSpriteName(int type, std::string_view what, int level) {
  return (type == 1 ? "normal" : "special") + std::string(what) + std::to_string(level);
}

/// Whether `name` is one a level package holds: "config", "preview" + k, "nail" + f + "_" + k or
/// "brush" + f + "_" + k (digits for f and k), letter case aside as packages compare names.
inline bool IsLevelAssetName(std::string_view name) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::string s(name);
  for (char& c : s) c = lower(c);
  const auto digits = [](std::string_view d) {
    return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view v(s);
  if (v == "config") return true;
  if (v.starts_with("preview")) return digits(v.substr(7));
  for (std::string_view prefix : {std::string_view("nail"), std::string_view("brush")}) {
    if (!v.starts_with(prefix)) continue;
    const std::string_view rest = v.substr(prefix.size());
    const size_t bar = rest.find('_');
    return bar != std::string_view::npos && digits(rest.substr(0, bar)) && digits(rest.substr(bar + 1));
  }
  return false;
}

}  // namespace frontend2
