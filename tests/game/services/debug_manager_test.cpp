// The debug switch file in the content folder: only the number 1 (white space around it aside)
// turns debug mode on; anything else leaves it off, with one error line when it is no number.
// On, it gives the second generation its test progress without losing the collection, through
// the seam that generation's start-up connects; the live game has none to give.
#include "game/services/debug_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/second/flow/live_seams.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/services/adsdk.h"
#include "tests/support/test_world.h"

namespace {

class DebugManagerTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
  engine::testing::TempDir content;

  void SetUp() override { engine::Application::SetContentPath(content.Path()); }
  void Write(std::string_view text) {
    std::ofstream(content.Path() / "tmp.txt", std::ios::binary) << text;
  }
  void Start() { world.Create("DebugManager")->AddComponent<DebugManager>(); }
};

TEST_F(DebugManagerTest, OnlyTheNumberOneTurnsDebugOn) {
  using namespace std::string_literals;  // the binary texts hold NUL bytes
  struct Case {
    std::string text;
    bool on;
    bool error;
  };
  const Case cases[] = {
      {"1", true, false},       {"  1  ", true, false},  {"1\n", true, false},  {"\t1\r\n", true, false},
      {"\xEF\xBB\xBF" "1\n", true, false},                {"+1", true, false},  {"01", true, false},
      {"2", false, false},      {"0", false, false},     {"-1", false, false},
      {"", false, true},        {"\n", false, true},     {"1.0", false, true}, {"1 1", false, true},
      {"one", false, true},     {"1x", false, true},     {"0x1", false, true}, {"+-1", false, true},
      {"99999999999", false, true},
      // Binary: a NUL after the number, a program's first bytes, "1" saved as UTF-16.
      {"1\0"s, false, true},   {"\x7F" "ELF\x02\x01\x01\0"s, false, true}, {"\xFF\xFE" "1\0"s, false, true},
      // Longer than any switch line: not read whole, even when it starts with the number.
      {"1" + std::string(300, ' '), false, true},
  };
  for (const Case& c : cases) {
    engine::Log::Clear();
    DebugManager::shared.IsDebug = !c.on;
    Write(c.text);
    Start();
    EXPECT_EQ(DebugManager::shared.IsDebug, c.on) << '"' << c.text << '"';
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), c.error ? 1 : 0) << '"' << c.text << '"';
  }
}

TEST_F(DebugManagerTest, NoFileOrAFolderInItsPlaceLeavesDebugOff) {
  Start();
  EXPECT_FALSE(DebugManager::shared.IsDebug);
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << "no file is the normal case";

  std::filesystem::create_directory(content.Path() / "tmp.txt");
  Start();
  EXPECT_FALSE(DebugManager::shared.IsDebug);
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
}

TEST_F(DebugManagerTest, DebugModeGivesTestProgressKeepsTheCollectionAndMakesAdsReady) {
  // A collection from earlier play, and a run in which nothing has read it yet.
  BookPicManager::Instance().Init();
  BookPicManager::Instance().AddNormalNoPlayIndex(5);
  BookPicManager::Instance().AddNormalHasPlayIndex(5, 3);
  BookPicManager::Instance().AddNormalNoPlayIndex(11);
  Singleton<BookPicManager>::ResetInstance();
  EXPECT_FALSE(ADSDK::IsDebugMode());

  Write("1\n");
  InstallSecondGenerationDebug();
  Start();
  ASSERT_TRUE(DebugManager::shared.IsDebug);
  EXPECT_TRUE(ADSDK::IsDebugMode());
  EXPECT_EQ(DataManager::Instance().Star(), 252);
  EXPECT_EQ(DataManager::Instance().Gold(), 95478);

  BookPicManager& book = BookPicManager::Instance();
  book.Init();  // as stored
  EXPECT_EQ(book.GetNormalHasPlayStar(5), 3);
  const auto& unplayed = book.NormalNoPlayList;
  EXPECT_EQ(std::count(unplayed.begin(), unplayed.end(), 5), 0) << "a played level is not unplayed again";
  EXPECT_EQ(std::count(unplayed.begin(), unplayed.end(), 11), 1);
  EXPECT_EQ(std::count(unplayed.begin(), unplayed.end(), 1), 1) << "the star groups opened";
}

// The start-up has read the collection before the switch is looked at: the test progress adds to
// what it read, and a damaged list it already told of is not told of again.
TEST_F(DebugManagerTest, TheTestProgressDoesNotReadTheCollectionAgain) {
  engine::Prefs::SetString("NormalNoPlayList", "11,x");
  engine::Log::Clear();
  DataManager::Instance().StartUp();
  Write("1\n");
  InstallSecondGenerationDebug();
  Start();
  ASSERT_TRUE(DebugManager::shared.IsDebug);
  int told = 0;
  for (const engine::LogEntry& e : engine::Log::Entries())
    told += e.text.find("stored \"NormalNoPlayList\" had 1 unreadable entries") != std::string::npos;
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(BookPicManager::Instance().IsNormalHasIndex(11)) << "the test progress kept what was read";
}

TEST_F(DebugManagerTest, TheLiveGameHasNoTestProgressToGive) {
  Write("1\n");
  Start();
  ASSERT_TRUE(ADSDK::IsDebugMode());
  DataManager::Instance().Init();
  EXPECT_EQ(DataManager::Instance().Gold(), 0) << "no second-generation progress written by the live game";
}

}  // namespace
