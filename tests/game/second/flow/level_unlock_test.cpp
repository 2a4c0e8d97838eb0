// How far the home screen's offer moves when a level is finished: by one from the level it
// names once that one is played, only into the collection, over levels already played, and up
// to "all unlocked" past the last normal level.
#include "game/second/flow/level_unlock.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/store/prefs.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace {

struct Case {
  const char* name;
  int unlock;               // LevelUnlock before
  int stars;                // the star total that decides which groups are in the collection
  std::vector<int> extra;   // normal levels unlocked besides the star groups (an advertisement's)
  std::vector<int> played;  // normal levels recorded as played
  int expected;             // LevelUnlock after
  std::set<int> unplayable = {};  // normal levels whose package was refused
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LevelUnlockTest : public ::testing::TestWithParam<Case> {
 protected:
  engine::testing::TestWorld world;
};

TEST_P(LevelUnlockTest, MovesOverPlayedLevelsIntoTheCollection) {
  const Case& c = GetParam();
  sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  engine::Prefs::SetInt("LevelUnlock", c.unlock);
  engine::Prefs::SetInt("Star", c.stars);
  DataManager::Instance().Init();
  ASSERT_EQ(DataManager::Instance().LevelUnlock(), c.unlock);
  for (int level : c.extra) BookPicManager::Instance().AddNormalNoPlayIndex(level);
  for (int level : c.played) BookPicManager::Instance().AddNormalHasPlayIndex(level, 3);
  EXPECT_EQ(AdvanceLevelUnlock(c.unplayable), c.expected != c.unlock);
  EXPECT_EQ(DataManager::Instance().LevelUnlock(), c.expected);
  EXPECT_EQ(engine::Prefs::GetInt("LevelUnlock"), c.expected) << "stored";
}

// 0 stars open levels 1 to 9; 20 stars open 13 to 21 as well; 10 to 12 only an advertisement opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUnlockTest,
    ::testing::Values(Case{"FirstLevelPlayedOffersTheSecond", 1, 0, {}, {1}, 2},
                      Case{"AnotherLevelPlayedLeavesIt", 3, 0, {}, {1, 2, 4}, 3},
                      Case{"NothingPlayedLeavesIt", 1, 0, {}, {}, 1},
                      Case{"TheNextLevelNotInTheCollectionWaits", 9, 20, {}, {9}, 9},
                      Case{"OverLevelsUnlockedAndPlayedMeanwhile", 9, 20, {10, 11, 12}, {9, 10, 11, 12}, 13},
                      Case{"StopsAtTheFirstUnplayed", 9, 20, {10, 11}, {9, 11}, 10},
                      Case{"PastTheLastLevelAllAreOffered", 84, 280, {84}, {84}, 85},
                      Case{"AllUnlockedStays", 85, 280, {84}, {84}, 85},
                      Case{"OverARefusedPackageAndTheLevelPlayedInstead", 1, 0, {}, {2}, 3, {1}},
                      Case{"ARefusedPackageAloneMovesOneLevel", 4, 0, {}, {}, 5, {4}},
                      Case{"ARefusedPackageElsewhereLeavesIt", 1, 0, {}, {2}, 1, {3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
