// How far the home screen's offer moves when a level is finished: by one from the level it
// names, only into the collection, up to "all unlocked" past the last normal level.
#include "game/frontend2/flow/level_unlock.h"

#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "game/progress/book_pic_manager.h"
#include "game/progress/data_manager.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace {

struct Case {
  const char* name;
  int unlock;      // LevelUnlock before
  int stars;       // the star total that decides which groups are in the collection
  int levelType;   // the level finished
  int level;
  int expected;    // LevelUnlock after
};

class LevelUnlockTest : public ::testing::TestWithParam<Case> {
 protected:
  engine::testing::TestWorld world;
};

TEST_P(LevelUnlockTest, MovesOnlyFromTheLevelItNamesIntoTheCollection) {
  const Case& c = GetParam();
  sdk::Services::Start(sdk::ServiceSettings::Placeholders());
  engine::Prefs::SetInt("LevelUnlock", c.unlock);
  engine::Prefs::SetInt("Star", c.stars);
  DataManager::Instance().Init();
  ASSERT_EQ(DataManager::Instance().LevelUnlock(), c.unlock);
  EXPECT_EQ(AdvanceLevelUnlock(c.levelType, c.level), c.expected != c.unlock);
  EXPECT_EQ(DataManager::Instance().LevelUnlock(), c.expected);
  EXPECT_EQ(engine::Prefs::GetInt("LevelUnlock"), c.expected) << "stored";
}

// 0 stars open levels 1 to 9; 20 stars open 13 to 21 as well; 10 to 12 only an advertisement opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUnlockTest,
    ::testing::Values(Case{"FirstLevelToTheSecond", 1, 0, 1, 1, 2},
                      Case{"AnotherLevelLeavesIt", 3, 0, 1, 2, 3},
                      Case{"ASpecialLevelOfThatNumberLeavesIt", 3, 0, 2, 3, 3},
                      Case{"TheNextLevelNotInTheCollectionWaits", 9, 20, 1, 9, 9},
                      Case{"IntoAGroupTheStarsOpened", 12, 20, 1, 12, 13},
                      Case{"PastTheLastLevelAllAreOffered", 84, 280, 1, 84, 85},
                      Case{"AllUnlockedStays", 85, 280, 1, 84, 85}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
