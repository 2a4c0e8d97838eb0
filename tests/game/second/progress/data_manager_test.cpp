// The progress store: start-up from a fresh or older store, gold, the next level, the star bands,
// the short number text and the carry-over of the live front end's progress.
#include "game/second/progress/data_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/shared/stored_settings.h"
#include "sdk/event_log.h"
#include "tests/game/second/progress/progress_testing.h"
#include "tests/support/raw_row.h"

namespace {

using engine::Prefs;

class DataManagerTest : public progress_testing::ProgressTest {};

TEST_F(DataManagerTest, AFreshInstallStartsAtLevelOneWithTheFirstNineLevelsUnlocked) {
  auto views = std::make_shared<progress_testing::ViewCallCount>();
  ProgressSeams::SetViews(views);
  int& refreshed = views->refreshes;
  Data().Init();
  EXPECT_EQ(Data().Level(), 1);
  EXPECT_EQ(Data().LevelUnlock(), 1);
  EXPECT_EQ(Data().Star(), 0);
  EXPECT_EQ(Data().Gold(), 0);
  EXPECT_EQ(Data().HandSkinSelect(), 1);
  EXPECT_EQ(Prefs::GetString("NormalNoPlayList"), "1,2,3,4,5,6,7,8,9");
  EXPECT_EQ(refreshed, 0);
  EXPECT_TRUE(sdk::EventLog::Find("AppsFlyer", "level_achieved_1").empty());  // loads report nothing
}

TEST_F(DataManagerTest, TheOlderLevelCounterIsCarriedOnceAndCappedAtAllUnlocked) {
  struct Case {
    int levelNew, level, unlock;
  };
  for (const Case c : {Case{120, 120, 85}, Case{40, 40, 40}, Case{1, 1, 1}}) {
    SCOPED_TRACE(c.levelNew);
    Prefs::DeleteAll();
    Prefs::SetInt("LevelNew", c.levelNew);
    Data().Init();
    EXPECT_EQ(Data().Level(), c.level);
    EXPECT_EQ(Data().LevelUnlock(), c.unlock);
    EXPECT_EQ(Prefs::GetInt("LevelNew", -1), c.levelNew > 1 ? 0 : c.levelNew);
  }
}

TEST_F(DataManagerTest, GoldNeverDropsBelowZeroAndIsStored) {
  auto views = std::make_shared<progress_testing::ViewCallCount>();
  ProgressSeams::SetViews(views);
  int& refreshed = views->refreshes;
  Data().Init();
  Data().ChangeGold(300);
  Data().ChangeGold(-500);
  EXPECT_EQ(Data().Gold(), 0);
  EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
  Data().ChangeGold(INT_MAX);
  Data().ChangeGold(5);
  EXPECT_EQ(Data().Gold(), INT_MAX);
  EXPECT_EQ(refreshed, 4);
}

TEST_F(DataManagerTest, SettersStoreAndTheLevelSetterReportsBothEvents) {
  Data().Init();
  Data().EndOnce();
  Data().SetStar(25);
  Data().SetHandSkinSelect(3);
  Restart();
  Data().Init();
  EXPECT_EQ(Data().Level(), 2);
  EXPECT_EQ(Data().Star(), 25);
  EXPECT_EQ(Data().HandSkinSelect(), 3);
  EXPECT_EQ(sdk::EventLog::Find("AppsFlyer", "level_achieved_2").size(), 1u);
  EXPECT_EQ(Prefs::GetString("NormalNoPlayList"), "1,2,3,4,5,6,7,8,9,13,14,15,16,17,18,19,20,21");
}

TEST_F(DataManagerTest, TheNextNormalLevelIsTheHighestUnlockedUntilAllAreThenAnyButNever85) {
  Data().Init();
  Data().SetLevelUnlock(40);
  EXPECT_EQ(Data().GetNextNormalLevel(), 40);
  Data().SetLevelUnlock(85);
  std::set<int> seen;
  for (int i = 0; i < 3000; ++i) seen.insert(Data().GetNextNormalLevel());
  EXPECT_EQ(seen.size(), 84u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 84);
}

TEST_F(DataManagerTest, TheStarBandIsTheThresholdsAroundTheStars) {
  Data().Init();
  struct Case {
    int stars, last, next;
  };
  for (const Case c : {Case{0, 0, 20}, Case{19, 0, 20}, Case{20, 20, 40}, Case{139, 120, 140},
                       Case{279, 260, 280}, Case{280, 260, 280}, Case{5000, 260, 280}}) {
    SCOPED_TRACE(c.stars);
    Data().SetStar(c.stars);
    int last = -1, next = -1;
    Data().GetNextUnlockStar(last, next);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(next, c.next);
  }
}

TEST(DataManagerText, ShortNumbersCutToATenthInSinglePrecision) {
  struct Case {
    int n;
    const char* text;
  };
  for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.0K"}, Case{1234, "1.2K"},
                       Case{1299, "1.2K"}, Case{99999, "99.9K"}, Case{100000, "100K"}, Case{123456, "123K"},
                       Case{999999, "1,000K"}, Case{1999999, "2,000K"}, Case{123456789, "123,457K"}}) {
    EXPECT_EQ(DataManager::SwitchNumToString(c.n), c.text) << c.n;
  }
}

TEST_F(DataManagerTest, DebugDataUnlocksEverythingWithoutRefreshingTheView) {
  auto views = std::make_shared<progress_testing::ViewCallCount>();
  ProgressSeams::SetViews(views);
  int& refreshed = views->refreshes;
  Data().Init();
  Data().DebugData();
  EXPECT_EQ(Prefs::GetInt("Star"), 252);
  EXPECT_EQ(Prefs::GetInt("Gold"), 95478);
  EXPECT_EQ(Prefs::GetInt("LevelUnlock"), 85);
  EXPECT_EQ(Book().NormalNoPlayList.size(), 63u);
  EXPECT_EQ(refreshed, 0);
}

// ---- the carry-over of the live front end's progress ----

struct LiveCase {
  int level, likes;
  std::array<int, 4> themeLevels;
  int stars;
  std::vector<int> specials;
};

TEST_F(DataManagerTest, LiveProgressBecomesStarsGoldAndSpecialLevels) {
  for (const LiveCase& c : {LiveCase{11, 5000, {2, 0, 1, 0}, 30, {1, 2, 3}},
                            LiveCase{45, 7, {6, 6, 6, 2}, 132, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                            LiveCase{1, 900, {1, 0, 0, 0}, 0, {}}}) {
    SCOPED_TRACE(c.level);
    Restart();
    Prefs::DeleteAll();
    Prefs::SetInt("Level", c.level);
    Prefs::SetInt("LikeNum", c.likes);
    for (int t = 0; t < 4; ++t) Prefs::SetInt(fmt::format("SpecialLevel{}", t + 1), c.themeLevels[t]);
    Data().StartUp();
    EXPECT_EQ(Data().Star(), c.stars);
    EXPECT_EQ(Data().Gold(), c.level > 1 ? c.likes : 0);
    EXPECT_EQ(Book().SpecialNoPlayList, c.specials);
    // The live front end starts again from level 1, a value it reads without a word.
    engine::Log::Clear();
    EXPECT_EQ(Prefs::GetInt("Level", -1), 1);
    EXPECT_EQ(StoredSettings::Get(stored::kLevel), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
  }
}

TEST_F(DataManagerTest, TheCarryOverSurvivesARestartAndLaterLivePlayNeverRepeatsIt) {
  Prefs::SetInt("Level", 11);
  Prefs::SetInt("LikeNum", 5000);
  Prefs::SetInt("SpecialLevel1", 2);
  Data().StartUp();
  Data().ChangeGold(-1000);

  // The live front end on the same folder starts from level 1, and play raises it again.
  Restart();
  EXPECT_EQ(StoredSettings::Get(stored::kLevel), 1);
  StoredSettings::Set(stored::kLevel, 20);
  StoredSettings::Set(stored::kLikeNum, 9999);

  Restart();
  Data().StartUp();
  EXPECT_EQ(Data().Star(), 30);
  EXPECT_EQ(Data().Gold(), 4000);
  EXPECT_EQ(Book().SpecialNoPlayList, (std::vector<int>{1, 2}));
  EXPECT_EQ(Prefs::GetInt("Level"), 20);
}

TEST_F(DataManagerTest, AFolderFirstStartedWithoutLiveProgressIsNeverCarriedLater) {
  Data().StartUp();
  Data().ChangeGold(70);
  Prefs::SetInt("Level", 30);
  Restart();
  Data().StartUp();
  EXPECT_EQ(Data().Gold(), 70);
  EXPECT_EQ(Data().Star(), 0);
}

// The mark lost or damaged after the second generation has played: its own gold and stars stay,
// however high the live level has been raised since, and one line says so. Without any progress of
// its own the folder is carried over as on its first start.
TEST_F(DataManagerTest, AMissingOrDamagedMarkNeverCarriesOverTheSecondGenerationsOwnProgress) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"deleted", [](const std::string& k) { Prefs::DeleteKey(k); }, "is missing"},
      {"a text", [](const std::string& k) { Prefs::SetString(k, "abc"); }, "is damaged"},
      {"a text marked as a number",
       [](const std::string& k) { engine::testing::WriteRawRow(k, "1", "'abc'"); }, "is damaged"},
      {"NULL", [](const std::string& k) { engine::testing::WriteRawRow(k, "1", "NULL"); }, "is damaged"},
      {"7", [](const std::string& k) { Prefs::SetInt(k, 7); }, "is damaged"},
      {"0", [](const std::string& k) { Prefs::SetInt(k, 0); }, "is 0"},
  };
  const std::string mark = "LiveProgressCarried";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Prefs::DeleteAll();
    Prefs::SetInt("Level", 11);
    Prefs::SetInt("LikeNum", 5000);
    Data().StartUp();
    Data().ChangeGold(3167 - 5000);
    Data().SetStar(24);
    // Live play afterwards, then the mark goes bad.
    StoredSettings::Set(stored::kLevel, 3);
    StoredSettings::Set(stored::kLikeNum, 2520);
    c.damage(mark);

    Restart();
    engine::Log::Clear();
    Data().StartUp();
    EXPECT_EQ(Data().Gold(), 3167);
    EXPECT_EQ(Data().Star(), 24);
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    EXPECT_TRUE(engine::Log::Contains("\"" + mark + "\" " + c.said +
                                          " but the second generation's own progress is stored; the live "
                                          "progress is not carried over onto it",
                                      engine::LogLevel::Warning));
    EXPECT_EQ(Prefs::GetInt(mark, -1), 1);  // repaired: the next start says nothing
    Restart();
    engine::Log::Clear();
    Data().StartUp();
    EXPECT_FALSE(engine::Log::Contains("progress:"));
  }
  // No progress of its own: the live progress is carried, and the line says what was carried.
  Restart();
  Prefs::DeleteAll();
  Prefs::SetInt("Level", 11);
  Prefs::SetInt("LikeNum", 5000);
  Prefs::SetString(mark, "abc");
  engine::Log::Clear();
  Data().StartUp();
  EXPECT_EQ(Data().Gold(), 5000);
  EXPECT_EQ(Data().Star(), 30);
  EXPECT_TRUE(
      engine::Log::Contains("progress: carried the live progress over (level 11): 30 stars, 5000 gold, "
                            "0 special levels"));
}

// A stored list that does not read in full is told of once per start, on every way the start
// takes: the first one (with or without live progress to carry over) and a later one.
TEST_F(DataManagerTest, ADamagedStoredListIsWarnedAboutOnceInAStart) {
  struct Case {
    const char* name;
    std::function<void()> before;
  };
  const std::vector<Case> cases = {
      {"first start", [] {}},
      {"first start carrying live progress",
       [] {
         Prefs::SetInt("Level", 11);
         Prefs::SetInt("SpecialLevel1", 2);
       }},
      {"later start", [] { Prefs::SetInt("LiveProgressCarried", 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Prefs::DeleteAll();
    c.before();
    Prefs::SetString("NormalNoPlayList", "1,x,2");
    engine::Log::Clear();
    Data().StartUp();
    int told = 0;
    for (const engine::LogEntry& e : engine::Log::Entries())
      told += e.text.find("stored \"NormalNoPlayList\" had 1 unreadable entries") != std::string::npos;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Book().IsNormalHasIndex(2)) << "what reads is kept";
  }
}

}  // namespace
