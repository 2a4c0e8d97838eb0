// The bot as the game's process runs it (`nailgame --headless --autoplay N`): its one line per
// level on stdout, the wrap past the last normal level, progress that survives SIGKILL in the
// middle of a level, and a damaged data folder that is named in one line and played on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/game_process_testing.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

using game_process::Bytes;
using game_process::Outcome;
using game_process::Report;
using game_process::Store;
using game_process::Stored;
using game_process::Wait;

std::vector<std::string> AutoplayArgs(const fs::path& data, const char* levels) {
  return {"--headless", "--size", "270x480", "--seed", "3", "--autoplay", levels, "--data-dir", data.string()};
}

// Starts the game headless on a small screen with the bot playing `levels` levels on `data`;
// its stdout comes through `out` (a pipe's write end, or a file), its stderr goes to `log`.
pid_t Start(const fs::path& data, const char* levels, int out, const fs::path& log) {
  return game_process::Start(AutoplayArgs(data, levels), out, log);
}

Outcome Autoplay(const fs::path& data, const char* levels) { return game_process::Run(data, AutoplayArgs(data, levels)); }

int PngsIn(const fs::path& folder) {
  int n = 0;
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(folder, none)) n += entry.path().extension() == ".png";
  return n;
}

TEST(GameAppAutoplayTest, PrintsOneLinePerLevelAndKeepsEachPhoto) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  const Outcome o = Autoplay(data, "2");
  EXPECT_EQ(o.status, 0) << o.log;
  ASSERT_EQ(o.lines.size(), 2u) << o.log;
  EXPECT_EQ(Report(o.lines[0]).first, 1) << o.lines[0];
  EXPECT_EQ(Report(o.lines[1]).first, 2) << o.lines[1];
  EXPECT_EQ(PngsIn(data / "photos"), 2);
  // The daily reward of a fresh store, collected by pressing, and the two levels' likes.
  EXPECT_EQ(Stored(data, "LikeNum"), 1000 + Report(o.lines[0]).second + Report(o.lines[1]).second);
  EXPECT_EQ(Stored(data, "Level"), 3);
}

TEST(GameAppAutoplayTest, AfterTheLastNormalLevelTheNextStartPlaysLevelOne) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  Store(data, "Level", 45);
  const Outcome o = Autoplay(data, "1");
  EXPECT_EQ(o.status, 0) << o.log;
  ASSERT_EQ(o.lines.size(), 1u) << o.log;
  EXPECT_EQ(Report(o.lines[0]).first, 1) << o.lines[0];
  EXPECT_EQ(Stored(data, "Level"), 45) << "replayed levels are not stored over the progress";
}

TEST(GameAppAutoplayTest, SigkillInTheMiddleOfALevelKeepsEveryLikeCountedBeforeIt) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = Start(data, "3", out[1], dir.Path() / "killed.log");
  ASSERT_GT(pid, 0);
  ::close(out[1]);
  FILE* lines = ::fdopen(out[0], "r");
  char line[256] = {};
  const bool first = std::fgets(line, sizeof line, lines) != nullptr;
  // Level 2 is under way: its hand comes in and the bot clips.
  ::usleep(700 * 1000);
  ::kill(pid, SIGKILL);
  std::fclose(lines);
  EXPECT_EQ(Wait(pid), -SIGKILL);
  ASSERT_TRUE(first) << Bytes(dir.Path() / "killed.log");
  const auto [level, likes] = Report(std::string(line, std::strlen(line) - 1));
  ASSERT_EQ(level, 1) << line;
  EXPECT_EQ(Stored(data, "LikeNum"), 1000 + likes) << "the daily reward and level 1's likes";
  EXPECT_EQ(Stored(data, "Level"), 2);

  const Outcome again = Autoplay(data, "1");
  EXPECT_EQ(again.status, 0) << again.log;
  ASSERT_EQ(again.lines.size(), 1u) << again.log;
  const auto [next, more] = Report(again.lines[0]);
  EXPECT_EQ(next, 2) << "the level the kill cut short is played again";
  EXPECT_EQ(Stored(data, "LikeNum"), 1000 + likes + more);
}

// A damaged data folder is named in one error line with its subsystem's prefix, and the bot
// still finishes its level.
struct BadFolder {
  const char* name;
  std::function<void(const fs::path&)> damage;
  const char* says;
};

void PrintTo(const BadFolder& folder, std::ostream* os) { *os << folder.name; }

class DamagedDataFolderTest : public ::testing::TestWithParam<BadFolder> {};

TEST_P(DamagedDataFolderTest, IsNamedInOneLineAndPlayedOn) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  fs::create_directories(data);
  GetParam().damage(data);
  const Outcome o = Autoplay(data, "1");
  EXPECT_EQ(o.status, 0) << o.log;
  ASSERT_EQ(o.lines.size(), 1u) << o.log;
  EXPECT_EQ(Report(o.lines[0]).first, 1) << o.lines[0];
  EXPECT_EQ(game_process::Errors(o.log).size(), 1u) << o.log;
  EXPECT_NE(o.log.find(GetParam().says), std::string::npos) << o.log;
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDataFolderTest,
    ::testing::Values(
        BadFolder{"StoreNotADatabase",
                  [](const fs::path& d) { Write(d / "settings.db", std::string(4096, '\x5a')); },
                  "[error] settings: "},
        BadFolder{"EventLogCutShort",
                  [](const fs::path& d) { Write(d / "events.jsonl", "{\"time\": 1}\n{\"time\": 2, \"fr"); },
                  "[error] Services: "},
        BadFolder{"PhotosFolderIsAFile", [](const fs::path& d) { Write(d / "photos", "not a folder"); },
                  "[error] Photo gallery: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
