// The second generation as the game's process runs it (`nailgame --frontend 2`): a live player's
// progress carried over on the first start, with the live game playing on the same folder
// afterwards from level 1 without a fault; and the debug switch file read from the content
// folder by the start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "game/shared/stored_keys.h"
#include "game/shared/stored_settings.h"
#include "tests/app/game_process_testing.h"
#include "tests/support/linked_content.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using game_process::Errors;
using game_process::Outcome;
using game_process::Stored;

constexpr const char* kHomeLine = "[info] Start-up: the home screen is up";

// The second generation headless, run past its start-up to the home screen.
Outcome SecondGame(const fs::path& data, const std::optional<fs::path>& content = std::nullopt) {
  std::vector<std::string> args = {"--frontend", "2",   "--headless", "--size",        "270x480",
                                   "--seconds",  "2",   "--data-dir", data.string()};
  if (content) args.insert(args.end(), {"--content-dir", content->string()});
  return game_process::Run(data, args);
}

// The build's content folder, where the game looks for it: beside its build folder.
fs::path BuiltContent() { return fs::path(NAILGAME_EXE).parent_path().parent_path() / "resources"; }

TEST(GameAppSecondTest, ALivePlayersProgressIsCarriedOverAndTheLiveGameThenPlaysFromLevelOne) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  // As the live game leaves a player who finished ten levels, saved 5000 likes and bought a
  // level of each of two themes through the book.
  engine::Prefs::Open(data);
  StoredSettings::Set(stored::kLevel, 11);
  StoredSettings::Set(stored::kLikeNum, 5000);
  StoredSettings::Set(stored::kSpecialLevel[0], 1);
  StoredSettings::Set(stored::kSpecialLevel[1], 1);
  StoredSettings::Set(stored::kLogLevel1, 1);
  engine::Prefs::Close();

  const Outcome second = SecondGame(data);
  EXPECT_EQ(second.status, 0) << second.log;
  EXPECT_NE(second.log.find(kHomeLine), std::string::npos) << second.log;
  EXPECT_EQ(Errors(second.log), std::vector<std::string>{});
  EXPECT_EQ(Stored(data, "Star"), 30);
  EXPECT_EQ(Stored(data, "Gold"), 5000);
  EXPECT_EQ(game_process::StoredText(data, "SpecialNoPlayList"), "1,2") << "two special levels, not yet played";

  const Outcome live = game_process::Run(
      data, {"--headless", "--size", "270x480", "--seed", "3", "--autoplay", "1", "--data-dir", data.string()});
  EXPECT_EQ(live.status, 0) << live.log;
  ASSERT_EQ(live.lines.size(), 1u) << live.log;
  EXPECT_EQ(game_process::Report(live.lines[0]).first, 1) << live.lines[0];
  EXPECT_EQ(Errors(live.log), std::vector<std::string>{}) << "a state the game wrote itself is no fault";
  EXPECT_EQ(Stored(data, "Level"), 2) << "live play raises the level again";
  EXPECT_EQ(Stored(data, "Gold"), 5000) << "the second generation's gold is its own";
}

// The switch file's bytes (none: no file) and whether they turn debug mode on, which gives the
// second generation its test progress. The contents one by one are the switch's own tests; here
// the start-up reads the file from the content folder it was given.
struct Switch {
  const char* name;
  std::optional<std::string> bytes;
  bool on;
  int errors;
};

void PrintTo(const Switch& s, std::ostream* os) { *os << s.name; }

class DebugSwitchTest : public ::testing::TestWithParam<Switch> {};

TEST_P(DebugSwitchTest, OnlyItsExpectedLineTurnsDebugModeOn) {
  const Switch& s = GetParam();
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  std::map<fs::path, std::string> replaced;
  if (s.bytes) replaced["tmp.txt"] = *s.bytes;
  const engine::testing::LinkedContent content(BuiltContent(), replaced);

  const Outcome o = SecondGame(data, content.Path());
  EXPECT_EQ(o.status, 0) << o.log;
  EXPECT_NE(o.log.find(kHomeLine), std::string::npos) << o.log;
  const std::vector<std::string> errors = Errors(o.log);
  EXPECT_EQ(static_cast<int>(errors.size()), s.errors) << o.log;
  for (const std::string& line : errors) {
    EXPECT_EQ(line.rfind("[error] Debug: ", 0), 0u) << line;
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        << "the file's bytes are written out, not sent to the log as they are";
  }
  EXPECT_EQ(Stored(data, "Gold"), s.on ? 95478 : 0);
  EXPECT_EQ(Stored(data, "Star"), s.on ? 252 : 0);
  EXPECT_EQ(Stored(data, "LevelUnlock", 1), s.on ? 85 : 1);
}

using namespace std::string_literals;
INSTANTIATE_TEST_SUITE_P(Contents, DebugSwitchTest,
                         ::testing::Values(Switch{"One", "1", true, 0}, Switch{"OneAndCrLf", "1\r\n", true, 0},
                                           Switch{"Empty", "", false, 1},
                                           Switch{"Binary", "\x7F" "ELF\x02\x01\x01\0\x01\0"s, false, 1},
                                           Switch{"Missing", std::nullopt, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
