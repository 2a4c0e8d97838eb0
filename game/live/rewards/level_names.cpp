/*
 * Builds level names from numbers, finding a theme level by a running sum over the season counts.
 */
#include "game/live/rewards/level_names.h"

#include "game/live/state/load_and_parse_xml.h"

namespace level_names {

std::string NormalLevel(int level) { return "Level " + std::to_string(level); }

std::string ThemeLevel(int theme, int k) {
  if (theme < 1 || theme > static_cast<int>(kThemeNames.size())) return NormalLevel(k);
  return std::string(kThemeNames[theme - 1]) + " " + std::to_string(k);
}

std::string LevelName(int level, bool special) {
  if (!special) return NormalLevel(level);
  const auto& count = LoadAndParseXML::shared.count;
  int before = count[0];
  for (int theme = 1; theme < static_cast<int>(count.size()); ++theme) {
    // With counts 100, 10, 10, level 112 passes theme 1 (101 to 110) and becomes "Christmas 2" in
    // theme 2.
    if (level > before && level <= before + count[theme]) return ThemeLevel(theme, level - before);
    before += count[theme];
  }
  return NormalLevel(level);
}

}  // namespace level_names
