// The bot as the game's process runs it (`nailgame --headless --autoplay N`): its one line per
// level on stdout, the wrap past the last normal level, progress that survives SIGKILL in the
// middle of a level (the live game's likes, the second generation's gold), the second
// generation's step that does not happen, and a damaged data folder that is named in one line and
// played on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture2d.h"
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

// A fixed start time: a run across midnight would collect a second day's reward on the way.
std::vector<std::string> AutoplayArgs(const fs::path& data, const char* levels, const char* frontend) {
  return {"--frontend", frontend, "--headless", "--size", "270x480", "--seed", "3", "--now", "2026-06-01 12:00:00",
          "--autoplay", levels, "--data-dir", data.string()};
}

// Starts the game (`frontend` 1 or 2) headless on a small screen with the bot playing `levels`
// levels on `data`; its stdout comes through `out` (a pipe's write end, or a file), its stderr
// goes to `log`.
pid_t Start(const fs::path& data, const char* levels, int out, const fs::path& log, const char* frontend = "1") {
  return game_process::Start(AutoplayArgs(data, levels, frontend), out, log);
}

Outcome Autoplay(const fs::path& data, const char* levels, const char* frontend = "1") {
  return game_process::Run(data, AutoplayArgs(data, levels, frontend));
}

// The second generation's line: its type, level and gold, or {"", 0, 0} when the line is not one.
struct Report2 {
  std::string type;
  int level = 0;
  int gold = 0;
};

Report2 ReportOf2(const std::string& line) {
  static const std::regex kLine(R"((normal|special) level (\d+) stars [0-3] gold (\d+) seconds \d+\.\d first-time [0-5]/5 health-lost \d+)");
  std::smatch m;
  if (!std::regex_match(line, m, kLine)) return {};
  return {m[1], std::stoi(m[2]), std::stoi(m[3])};
}

// Waits up to 30 s of wall time for the game's log to show what `shows` looks for.
bool WaitForLog(const fs::path& log, const std::function<bool(const std::string&)>& shows) {
  for (int tries = 0; tries < 6000; ++tries) {
    if (shows(Bytes(log))) return true;
    ::usleep(5 * 1000);
  }
  return false;
}

int PngsIn(const fs::path& folder) {
  int n = 0;
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(folder, none)) n += entry.path().extension() == ".png";
  return n;
}

// The share of a picture's pixels that differ from its lower-left one (the backdrop's colour).
double ShareUnlikeTheCorner(const engine::Texture2D& picture) {
  const std::vector<engine::Color> pixels = picture.GetPixels();
  const engine::Color corner = pixels.front();
  size_t unlike = 0;
  for (const engine::Color& c : pixels) unlike += c != corner;
  return static_cast<double>(unlike) / static_cast<double>(pixels.size());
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
  // Where there is a GPU, each photo shows the finished hand beside the polish bottle, not the
  // bare backdrop.
  if (o.log.find("Renderer: no GPU") == std::string::npos) {
    for (const auto& entry : fs::directory_iterator(data / "photos")) {
      const auto photo = engine::Texture2D::LoadPng(entry.path());
      ASSERT_TRUE(photo) << entry.path();
      EXPECT_GT(ShareUnlikeTheCorner(*photo), 0.2) << entry.path();
    }
  }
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
  const fs::path log = dir.Path() / "killed.log";
  const pid_t pid = Start(data, "3", out[1], log);
  ASSERT_GT(pid, 0);
  ::close(out[1]);
  FILE* lines = ::fdopen(out[0], "r");
  char line[256] = {};
  const bool first = std::fgets(line, sizeof line, lines) != nullptr;
  // Level 2 is under way: the bot has come to its third finger, two fingers short of its likes.
  // Waiting for the bot's word rather than for a time, so a quick machine cannot reach the count.
  const bool midway = first && WaitForLog(log, [](const std::string& text) {
    return text.find("Bot: level 2, finger 3") != std::string::npos;
  });
  ::kill(pid, SIGKILL);
  std::fclose(lines);
  EXPECT_EQ(Wait(pid), -SIGKILL);
  ASSERT_TRUE(first && midway) << Bytes(log);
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

// The second generation's gold is stored as it is counted: a kill as the next level opens (its
// package just loaded, nothing of it counted yet) loses none of the first level's, and the
// level cut short is offered again.
TEST(GameAppAutoplayTest, SigkillInTheMiddleOfASecondGenerationLevelKeepsEveryGoldCoinCountedBeforeIt) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player", log = dir.Path() / "killed.log";
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = Start(data, "3", out[1], log, "2");
  ASSERT_GT(pid, 0);
  ::close(out[1]);
  FILE* lines = ::fdopen(out[0], "r");
  char line[256] = {};
  const bool first = std::fgets(line, sizeof line, lines) != nullptr;
  // The bot's line for level 1 is logged before the home screen's start opens level 2's package.
  const bool opened = first && WaitForLog(log, [](const std::string& text) {
    const size_t done = text.find("Bot: level 1 done");
    return done != std::string::npos && text.find("AB包加载完成", done) != std::string::npos;
  });
  ::kill(pid, SIGKILL);
  std::fclose(lines);
  EXPECT_EQ(Wait(pid), -SIGKILL);
  ASSERT_TRUE(first && opened) << Bytes(log);
  const Report2 one = ReportOf2(std::string(line, std::strlen(line) - 1));
  ASSERT_EQ(one.level, 1) << line;
  EXPECT_EQ(one.type, "normal");
  EXPECT_GT(one.gold, 0);
  const int day1 = 200;  // the day's reward of a fresh store, collected on the home screen
  EXPECT_EQ(Stored(data, "Gold"), day1 + one.gold);
  EXPECT_EQ(Stored(data, "LevelUnlock"), 2);

  const Outcome again = Autoplay(data, "1", "2");
  EXPECT_EQ(again.status, 0) << again.log;
  ASSERT_EQ(again.lines.size(), 1u) << again.log;
  const Report2 two = ReportOf2(again.lines[0]);
  EXPECT_EQ(two.level, 2) << "the level the kill cut short is offered again: " << again.lines[0];
  EXPECT_EQ(Stored(data, "Gold"), day1 + one.gold + two.gold);
  EXPECT_EQ(PngsIn(data / "photos"), 2) << "each finished level's photo";
}

// Where the ad service asks for consent, each front end's bot answers the dialog as a player
// would (both questions accepted) and plays its level; in the second generation the dialog opens
// over the day's reward, which the bot then collects.
TEST(GameAppAutoplayTest, EachBotAnswersTheConsentDialogWhereItIsAskedAndPlaysItsLevel) {
  for (const char* frontend : {"1", "2"}) {
    SCOPED_TRACE(frontend);
    engine::testing::TempDir dir;
    const fs::path data = dir.Path() / "player";
    std::vector<std::string> args = AutoplayArgs(data, "1", frontend);
    args.insert(args.end(), {"--consent-region", "applies"});
    const Outcome o = game_process::Run(data, args);
    EXPECT_EQ(o.status, 0) << o.log;
    EXPECT_EQ(o.lines.size(), 1u) << o.log;
    EXPECT_EQ(Stored(data, "GDPRStatus", -1), 3) << "both questions accepted";
  }
}

// A step of the second generation's bot that does not happen within its time (here a special
// level the store has no gold for) ends the run with one line saying where the bot stood, and
// the fault's status.
TEST(GameAppAutoplayTest, ASecondGenerationStepThatDoesNotHappenEndsTheRunInOneLine) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  engine::Prefs::Open(data);
  std::string played;
  for (int level = 1; level <= 84; ++level) played += (played.empty() ? "" : "|") + std::to_string(level) + ",3";
  engine::Prefs::SetString("NormalHasPlayList", played);
  engine::Prefs::SetInt("Star", 252);
  engine::Prefs::SetInt("LevelUnlock", 85);
  engine::Prefs::SetInt("LiveProgressCarried", 1);
  engine::Prefs::SetInt("DailyRewardIndex", 10);
  engine::Prefs::SetInt("Gold", 0);
  engine::Prefs::Close();
  const Outcome o = Autoplay(data, "all", "2");
  EXPECT_EQ(o.status, 1) << o.log;
  EXPECT_TRUE(o.lines.empty()) << "no level was played";
  const std::vector<std::string> errors = game_process::Errors(o.log);
  ASSERT_EQ(errors.size(), 1u) << o.log;
  EXPECT_EQ(errors[0],
            "[error] Bot: stuck in the collection: \"special level 1 bought with 0 gold\" did not happen within "
            "120 s of game time");
  EXPECT_EQ(Stored(data, "Gold"), 0);
}

// A damaged or unusable data folder is named in one line with its subsystem's prefix, and the bot
// still finishes its level. What loses the player's progress, a photo or events is a fault: the
// run plays on and exits 1. A fallback that loses nothing (a store set aside and started afresh,
// a cut last line of the event log dropped) leaves the exit status alone.
struct BadFolder {
  const char* name;
  std::function<void(const fs::path&)> damage;
  const char* says;  // the start of the one error or warning line
  int status;
};

void PrintTo(const BadFolder& folder, std::ostream* os) { *os << folder.name; }

class DamagedDataFolderTest : public ::testing::TestWithParam<BadFolder> {};

TEST_P(DamagedDataFolderTest, IsNamedInOneLineAndPlayedOn) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  fs::create_directories(data);
  GetParam().damage(data);
  const Outcome o = Autoplay(data, "1");
  EXPECT_EQ(o.status, GetParam().status) << o.log;
  ASSERT_EQ(o.lines.size(), 1u) << o.log;
  EXPECT_EQ(Report(o.lines[0]).first, 1) << o.lines[0];
  const bool error = std::string_view(GetParam().says).starts_with("[error]");
  EXPECT_EQ(game_process::Errors(o.log).size(), error ? 1u : 0u) << o.log;
  EXPECT_NE(o.log.find(GetParam().says), std::string::npos) << o.log;
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDataFolderTest,
    ::testing::Values(
        BadFolder{"StoreNotADatabase",
                  [](const fs::path& d) { Write(d / "settings.db", std::string(4096, '\x5a')); },
                  "[error] settings: ", 0},
        BadFolder{"StoreIsAFolder", [](const fs::path& d) { fs::create_directory(d / "settings.db"); },
                  "[error] settings: ", 1},
        BadFolder{"EventLogCutShort",
                  [](const fs::path& d) { Write(d / "events.jsonl", "{\"time\": 1}\n{\"time\": 2, \"fr"); },
                  "[warning] Services: ", 0},
        BadFolder{"EventLogIsAFolder", [](const fs::path& d) { fs::create_directory(d / "events.jsonl"); },
                  "[error] Services: ", 1},
        BadFolder{"PhotosFolderIsAFile", [](const fs::path& d) { Write(d / "photos", "not a folder"); },
                  "[error] Photo gallery: ", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
