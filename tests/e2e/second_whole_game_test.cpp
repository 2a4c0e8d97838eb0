// The second generation played whole by its bot (`--autoplay all`) in-process, through the pointer
// as a player plays it, split between groups of the collection so that the parts run side by
// side: the first three groups of normal levels from a fresh store (their advertisement-only
// cards opened by the advertisement), the next two and the last two from stores that have played
// the levels before them, and every special level bought with the gold the normal levels leave.
// Every level is played in order with full stars and its photo, and the progress is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "tests/support/second_world.h"

namespace {

using engine::testing::SecondWorld;
constexpr int kNormal = DataManager::TotalNormalLevel;
constexpr int kSpecial = DataManager::TotalSpecialLevel;
// A second-generation store (no live progress to carry over) that has played normal levels 1 to
// `last` with three stars each, as the collection and the home screen's offer would have it after
// playing them in order.
void PlayedUpTo(int last) {
  engine::Prefs::SetInt("LiveProgressCarried", 1);
  // Long past the daily reward's nine days: no day's gold comes in besides the levels'.
  engine::Prefs::SetInt("DailyRewardIndex", 10);
  std::string played;
  for (int level = 1; level <= last; ++level)
    played += (played.empty() ? "" : "|") + std::to_string(level) + ",3";
  engine::Prefs::SetString("NormalHasPlayList", played);
  engine::Prefs::SetInt("Star", 3 * last);
  engine::Prefs::SetInt("LevelNew2", last + 1);
  engine::Prefs::SetInt("LevelUnlock", last + 1);
}

// The reports are the levels of `levelType` from `first` to `last` in order, each with full
// stars, gold and time, and one photo each.
void ExpectLevels(const SecondWorld::Played& run, int levelType, int first, int last) {
  EXPECT_EQ(run.failure, "");
  ASSERT_EQ(static_cast<int>(run.reports.size()), last - first + 1);
  EXPECT_EQ(SecondWorld::Photos(), last - first + 1) << "one photo per level";
  for (int i = 0; i < static_cast<int>(run.reports.size()); ++i) {
    const bot::LevelReport2& r = run.reports[i];
    SCOPED_TRACE(bot::FormatReport(r));
    EXPECT_EQ(r.levelType, levelType);
    EXPECT_EQ(r.level, first + i);
    EXPECT_EQ(r.stars, 3) << "every finger painted in full";
    EXPECT_GE(r.gold, 120) << "at least the result's gold";
    EXPECT_GT(r.seconds, 10);
  }
}

int PlayedNormal() {
  int n = 0;
  for (int level = 1; level <= kNormal; ++level) n += BookPicManager::Instance().IsNormalHasPlay(level);
  return n;
}

// A part of the normal levels, whole groups of twelve: from a fresh store when it begins at level
// 1, else from a store that has played every level before it.
struct Part {
  const char* name;
  int first;
  int last;
};

void PrintTo(const Part& part, std::ostream* os) { *os << part.name; }

class SecondWholeGameNormalTest : public ::testing::TestWithParam<Part> {};

TEST_P(SecondWholeGameNormalTest, TheBotPlaysEveryLevelOfThePartThroughTheCollection) {
  const Part part = GetParam();
  SecondWorld game;
  if (part.first > 1) PlayedUpTo(part.first - 1);
  ASSERT_TRUE(game.StartUp());
  const size_t count = part.last - part.first + 1;
  const auto run = game.Play({0, true}, [count](const SecondWorld::Played& p) { return p.reports.size() == count; });
  ExpectLevels(run, 1, part.first, part.last);
  EXPECT_EQ(PlayedNormal(), part.last);
  EXPECT_EQ(DataManager::Instance().Star(), 3 * part.last);
  // The home screen's offer moved over the cards the advertisement opened and played, and past
  // the last level to "all unlocked".
  EXPECT_EQ(DataManager::Instance().LevelUnlock(), part.last + 1);
  EXPECT_EQ(engine::Prefs::GetInt("LevelUnlock"), part.last + 1) << "stored";
}

// Split so that each part takes about as long (the later levels have more layers).
INSTANTIATE_TEST_SUITE_P(Parts, SecondWholeGameNormalTest,
                         ::testing::Values(Part{"TheFirstThreeGroupsFromAFreshStore", 1, 36},
                                           Part{"TheFourthAndFifthGroups", 37, 60},
                                           Part{"TheLastTwoGroups", 61, kNormal}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SecondWholeGameTest, EverySpecialLevelBoughtWithTheGoldTheNormalLevelsLeave) {
  SecondWorld game;
  PlayedUpTo(kNormal);
  // Somewhat less than a whole run's normal levels leave (27 690 gold in one): the last prices
  // are paid with gold the special levels themselves earn.
  constexpr int kGold = 20000;
  engine::Prefs::SetInt("Gold", kGold);
  ASSERT_TRUE(game.StartUp());
  ASSERT_EQ(DataManager::Instance().Gold(), kGold);
  int prices = 0, earned = 0;
  for (int level = 1; level <= kSpecial; ++level) prices += BookPicManager::Instance().GetSpecialUnLockGold(level).value_or(0);
  ASSERT_GT(prices, kGold) << "the gold alone would not do";
  const auto run = game.Play({0, true});
  EXPECT_TRUE(run.finished) << "`all` ends once every level is played";
  ExpectLevels(run, 2, 1, kSpecial);
  for (const auto& r : run.reports) earned += r.gold;
  for (int level = 1; level <= kSpecial; ++level) EXPECT_TRUE(BookPicManager::Instance().IsSpecialHasPlay(level)) << level;
  EXPECT_EQ(DataManager::Instance().Gold(), kGold + earned - prices) << "each price paid once";
  EXPECT_EQ(engine::Prefs::GetInt("Gold"), kGold + earned - prices) << "stored";
}

}  // namespace
