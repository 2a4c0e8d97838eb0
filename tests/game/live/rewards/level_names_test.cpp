/*
 * Checks the captions level_names::LevelName gives for a level's global number, with and without
 * the special flag.
 */
#include "game/live/rewards/level_names.h"

#include <gtest/gtest.h>

#include "game/live/state/load_and_parse_xml.h"
#include "tests/support/test_world.h"

namespace {

TEST(LevelNames, NormalLevelsByNumberAndThemeLevelsByThemeAndPlace) {
  engine::testing::TestWorld world;
  // 7 normal levels, then themes of 3, 0, 2 and 1 level.
  LoadAndParseXML::shared.count = {7, 3, 0, 2, 1};
  struct Case {
    int level;
    bool special;
    const char* name;
  };
  // Theme levels start at 8, after the 7 normal ones. A special number that falls in no theme,
  // such as 3 or 14, gets the plain "Level" caption.
  for (const Case& c : {Case{1, false, "Level 1"}, Case{7, false, "Level 7"}, Case{45, false, "Level 45"},
                        Case{8, true, "Halloween 1"}, Case{10, true, "Halloween 3"}, Case{11, true, "Cat 1"},
                        Case{12, true, "Cat 2"}, Case{13, true, "Rabbit 1"}, Case{14, true, "Level 14"},
                        Case{3, true, "Level 3"}}) {
    EXPECT_EQ(level_names::LevelName(c.level, c.special), c.name) << c.level << (c.special ? " special" : "");
  }
}

}  // namespace
