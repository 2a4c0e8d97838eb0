// The collection: star groups, plays, both stored list formats across a restart, damaged lists and
// the price table.
#include "game/second/progress/book_pic_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "tests/game/second/progress/progress_testing.h"

namespace {

using engine::Prefs;

// Drives the level collection through unlocks, plays, price lookups and the choice of the next
// level, and checks both the lists in memory and the text left in Prefs. Init reads the stored
// lists and the price table, so a test puts its stored text or table in place before calling it.
// Levels move from the no-play list to the has-play list, and a restart shows that Prefs alone can
// rebuild both.
class BookPicManagerTest : public progress_testing::ProgressTest {
 protected:
  void Unlock(int stars) { Book().CalculateNormalUnlock(stars, DataManager::UnlockNeedStar); }
};

TEST_F(BookPicManagerTest, StarGroupsUnlockNineOfTwelveUpToTheLastWholeGroup) {
  Book().Init();
  Unlock(0);
  EXPECT_EQ(Prefs::GetString("NormalNoPlayList"), "1,2,3,4,5,6,7,8,9");
  // Level 14 belongs to the group 13 to 21, which 19 stars do not open, so the list holds 9 + 1 =
  // 10. When 45 stars open that group, 14 takes its sorted place and is not listed twice.
  Book().AddNormalNoPlayIndex(14);  // one level of the next group bought on its own
  Unlock(19);
  EXPECT_EQ(Book().NormalNoPlayList.size(), 10u);
  Unlock(45);
  EXPECT_EQ(Prefs::GetString("NormalNoPlayList"),
            "1,2,3,4,5,6,7,8,9,13,14,15,16,17,18,19,20,21,25,26,27,28,29,30,31,32,33");
  // Seven groups of nine make 63. The last group starts at 73 and gives 73 to 81, so 82 stays
  // locked even with the highest star count.
  Unlock(280);
  EXPECT_EQ(Book().NormalNoPlayList.size(), 63u);
  EXPECT_EQ(Book().NormalNoPlayList.back(), 81);
  EXPECT_FALSE(Book().IsNormalHasIndex(82));
}

TEST_F(BookPicManagerTest, APlayKeepsTheBestStarsAndBothListsSurviveARestart) {
  Book().Init();
  Unlock(0);
  // The scores 2, 3 and 1 for the same level leave 3: a better play replaces the stored stars and
  // a worse one does not.
  Book().AddNormalHasPlayIndex(2, 2);
  Book().AddNormalHasPlayIndex(2, 3);
  Book().AddNormalHasPlayIndex(2, 1);
  Book().AddNormalHasPlayIndex(5, 1);
  Book().AddNormalHasPlayIndex(50, 3);  // never unlocked: logged, nothing recorded
  Book().AddSpecialNoPlayIndex(4);
  Book().AddSpecialNoPlayIndex(1);
  Book().AddSpecialHasPlayIndex(1, 2);
  EXPECT_EQ(Prefs::GetString("NormalHasPlayList"), "2,3|5,1");
  EXPECT_TRUE(engine::Log::Contains("增加已玩普通关卡出错2：50", engine::LogLevel::Error));

  Restart();
  Book().Init();
  // Levels 2 and 5 left this list when they were played, so a level is in one list or the other.
  EXPECT_EQ(Book().NormalNoPlayList, (std::vector<int>{1, 3, 4, 6, 7, 8, 9}));
  EXPECT_EQ(Book().NormalHasPlayList, (std::vector<int>{2, 5}));
  EXPECT_EQ(Book().GetNormalHasPlayStar(2), 3);
  EXPECT_EQ(Book().GetNormalHasPlayStar(9), 0);  // never played
  EXPECT_EQ(Book().SpecialNoPlayList, (std::vector<int>{4}));
  EXPECT_EQ(Book().GetSpecialHasPlayStar(1), 2);
  EXPECT_TRUE(Book().IsSpecialHasIndex(4));
  EXPECT_FALSE(Book().IsSpecialHasPlay(4));
}

TEST_F(BookPicManagerTest, ADamagedListKeepsWhatReadsWarnsOnceAndIsWrittenBackClean) {
  struct Case {
    const char* what;
    const char* key;
    const char* stored;
    const char* afterChange;  // the same list once the next change has written it
  };
  for (const Case c : {
           Case{"a non-numeric entry", "NormalNoPlayList", "1,x,3", "1,3,7"},
           Case{"a level out of range", "NormalNoPlayList", "1,85,0,3", "1,3,7"},
           Case{"a level twice", "NormalNoPlayList", "1,3,3", "1,3,7"},
           Case{"a played level twice", "NormalHasPlayList", "1,3|1,2|3,1", "1,3|3,1|7,2"},
           Case{"an entry without stars", "NormalHasPlayList", "1,3|3|4,", "1,3|7,2"},
           Case{"stars out of range", "NormalHasPlayList", "1,3|3,9", "1,3|7,2"},
       }) {
    SCOPED_TRACE(c.what);
    // Prefs outlive a restart, so the store is emptied as well to keep one case from leaking into
    // the next. The damaged text has to be stored before Init, which reads it.
    Restart();
    Prefs::DeleteAll();
    engine::Log::Clear();
    Prefs::SetString(c.key, c.stored);
    Book().Init();
    // One warning covers the whole list, even where two entries are bad, as with 85 and 0 in
    // "1,85,0,3".
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(engine::Log::Contains(c.key, engine::LogLevel::Warning));
    if (std::string_view(c.key) == "NormalNoPlayList") {
      Book().AddNormalNoPlayIndex(7);
    } else {
      // A play of a level that is not unlocked records nothing, so 7 is unlocked first. Only the
      // play after it rewrites the has-play list.
      Book().AddNormalNoPlayIndex(7);
      Book().AddNormalHasPlayIndex(7, 2);
    }
    EXPECT_EQ(Prefs::GetString(c.key), c.afterChange);
  }
}

TEST_F(BookPicManagerTest, TheNextLevelIsTheFirstUnplayedElseAPlayedOneElseLevelOne) {
  Book().Init();
  int type = 0, index = 0;
  Book().GetNextLevel(type, index);
  EXPECT_EQ(std::pair(type, index), std::pair(1, 1));  // nothing unlocked at all

  // With no normal level unlocked, the unplayed special level 3 is offered as type 2. Once normal
  // levels are unlocked, unplayed level 1 goes before it on each of the 20 calls.
  Book().AddSpecialNoPlayIndex(3);
  Book().GetNextLevel(type, index);
  EXPECT_EQ(std::pair(type, index), std::pair(2, 3));
  Unlock(0);
  for (int i = 0; i < 20; ++i) {
    Book().GetNextLevel(type, index);
    EXPECT_EQ(std::pair(type, index), std::pair(1, 1));
  }
  for (int level = 1; level <= 9; ++level) Book().AddNormalHasPlayIndex(level, 3);
  Book().AddSpecialHasPlayIndex(3, 1);
  int specials = 0;
  // With everything unlocked already played, the pick is random. About 490 of 1000 picks should be
  // special; the standard deviation is near 16, so a margin of 60 rarely fails by chance.
  for (int i = 0; i < 1000; ++i) {
    Book().GetNextLevel(type, index);
    if (type == 2) {
      ++specials;
      EXPECT_EQ(index, 3);
    } else {
      EXPECT_TRUE(index >= 1 && index <= 9) << index;
    }
  }
  EXPECT_NEAR(specials, 490, 60);
}

TEST_F(BookPicManagerTest, PricesComeFromTheTableAndAnUnreadablePriceMakesTheLevelUnbuyable) {
  Book().Init();  // the generated table
  ASSERT_EQ(Book().SpecialGoldList.size(), 12u);
  EXPECT_EQ(Book().GetSpecialUnLockGold(1), 500);
  for (int i = 2; i <= 12; ++i)
    EXPECT_GT(*Book().GetSpecialUnLockGold(i), *Book().GetSpecialUnLockGold(i - 1));
  EXPECT_EQ(Book().GetSpecialUnLockGold(13), std::nullopt);

  // Spaces and the carriage return around a price are ignored. The unreadable second line keeps
  // its place, so 900 remains the price of level 3 and does not slide down to level 2.
  engine::Resources::Add<engine::TextAsset>("Config/specialgold",
                                            std::make_shared<engine::TextAsset>(" 300\r\nfree\r\n900 "));
  Book().Init();
  EXPECT_EQ(Book().GetSpecialUnLockGold(1), 300);
  EXPECT_EQ(Book().GetSpecialUnLockGold(2), std::nullopt);
  EXPECT_EQ(Book().GetSpecialUnLockGold(3), 900);
  EXPECT_EQ(Book().GetSpecialUnLockGold(4), std::nullopt);
  EXPECT_TRUE(engine::Log::Contains("cannot be bought", engine::LogLevel::Error));

  // An empty table must also clear the three prices loaded before it.
  engine::Resources::Add<engine::TextAsset>("Config/specialgold", std::make_shared<engine::TextAsset>(""));
  Book().Init();
  EXPECT_TRUE(Book().SpecialGoldList.empty());
  EXPECT_TRUE(engine::Log::Contains("特殊关卡数据为空", engine::LogLevel::Error));
}

}  // namespace
