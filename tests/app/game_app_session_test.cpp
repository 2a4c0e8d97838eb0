// --record and --replay on whole headless runs of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/session.h"
#include "engine/store/prefs.h"
#include "game/shared/player_settings.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

GameOptions Small(const fs::path& data) {
  GameOptions o;
  o.headless = true;
  o.dataDir = data;
  o.width = 270;
  o.height = 480;
  return o;
}

// The store and the event log a replay left in `replayed` are those its recording left in
// `recorded`, byte for byte.
void ExpectTheSameStoreAndEventLog(const fs::path& recorded, const fs::path& replayed) {
  for (const char* name : {"settings.db", "events.jsonl"}) {
    const std::string a = Bytes(recorded / name), b = Bytes(replayed / name);
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_TRUE(a == b) << name << " differs";
  }
}

// The recording's seed, start time and screen travel with it: the replay, asked for another
// screen, runs on the recorded one and writes the same event log and store.
TEST(GameAppSessionTest, AReplayedRunLeavesTheSameStoreAndEventLog) {
  engine::testing::TempDir dir;
  const fs::path file = dir.Path() / "run.session";
  GameOptions record = Small(dir.Path() / "recorded");
  record.seconds = 1.5;
  record.seed = 99;
  record.record = file;
  ASSERT_EQ(GameApp(record).Run(), kExitDone);
  const std::string text = Bytes(file);
  EXPECT_NE(text.find("\nseed 99\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nsize 270 480\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nframes 90\n"), std::string::npos) << text;

  engine::StaticReset::ResetAll();
  GameOptions replay = Small(dir.Path() / "replayed");
  replay.width = 1080;
  replay.height = 1920;
  replay.replay = file;
  ASSERT_EQ(GameApp(replay).Run(), kExitDone);
  EXPECT_TRUE(Log::Contains("replayed 90 of 90 frames"));
  ExpectTheSameStoreAndEventLog(dir.Path() / "recorded", dir.Path() / "replayed");
}

// The relaxed-tools switch a player turned on before recording travels with the recording: the
// replay, from an empty folder, plays with it on and leaves it on in the same store. A recording
// made with it off writes no such row where the store had none.
TEST(GameAppSessionTest, TheRelaxedToolsSwitchTravelsWithTheRecording) {
  for (const bool relaxed : {true, false}) {
    SCOPED_TRACE(relaxed ? "on" : "off");
    engine::testing::TempDir dir;
    const fs::path file = dir.Path() / "run.session";
    engine::StaticReset::ResetAll();
    if (relaxed) {
      engine::Prefs::Open(dir.Path() / "recorded");
      player_settings::SetRelaxedTools(true);
      engine::Prefs::Close();
    }
    GameOptions record = Small(dir.Path() / "recorded");
    record.seconds = 0.5;
    record.record = file;
    ASSERT_EQ(GameApp(record).Run(), kExitDone);
    EXPECT_NE(Bytes(file).find(relaxed ? "\nsetting Setting_RelaxedTools 1\n" : "\nsetting Setting_RelaxedTools 0\n"),
              std::string::npos);

    engine::StaticReset::ResetAll();
    GameOptions replay = Small(dir.Path() / "replayed");
    replay.replay = file;
    ASSERT_EQ(GameApp(replay).Run(), kExitDone);
    engine::Prefs::Open(dir.Path() / "replayed");
    EXPECT_EQ(player_settings::RelaxedTools(), relaxed);
    EXPECT_EQ(engine::Prefs::HasKey("Setting_RelaxedTools"), relaxed);
    engine::Prefs::Close();
  }
}

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(folder, none))
    files[entry.path().filename()] = Bytes(entry.path());
  return files;
}

// A level the bot played is recorded as the pointer events it fed, like a mouse's; replayed into
// a fresh folder they end in the same store, event log and photo, byte for byte, in the front end
// the recording names (the replay's command line does not name it).
class BotSessionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BotSessionTest, ALevelTheBotPlayedReplaysToTheSameStoreEventLogAndPhoto) {
  engine::testing::TempDir dir;
  const fs::path file = dir.Path() / "bot.session";
  GameOptions record = Small(dir.Path() / "recorded");
  record.scene = GetParam();
  record.seed = 5;
  record.record = file;
  record.autoplay = bot::Plan{1, false};
  ASSERT_EQ(GameApp(record).Run(), kExitDone);
  const std::string text = Bytes(file);
  EXPECT_NE(text.find("\nscene " + record.scene + "\n"), std::string::npos) << text.substr(0, 200);
  EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 200) << "the bot's presses and strokes";

  engine::StaticReset::ResetAll();
  GameOptions replay = Small(dir.Path() / "replayed");
  replay.replay = file;
  ASSERT_EQ(GameApp(replay).Run(), kExitDone);
  ExpectTheSameStoreAndEventLog(dir.Path() / "recorded", dir.Path() / "replayed");
  const auto photos = Files(dir.Path() / "recorded" / "photos");
  EXPECT_EQ(photos.size(), 1u) << "the level's photo";
  EXPECT_TRUE(photos == Files(dir.Path() / "replayed" / "photos")) << "the photos differ";
}

INSTANTIATE_TEST_SUITE_P(EachFrontEnd, BotSessionTest, ::testing::Values("live", "frontend2"),
                         [](const auto& info) { return std::string(info.param); });

// A damaged recording, or one of another build or scene, is refused before the player's folder is touched.
TEST(GameAppSessionTest, ARefusedReplayStopsTheRunBeforeItStarts) {
  engine::testing::TempDir dir;
  const fs::path file = dir.Path() / "run.session";
  GameOptions record = Small(dir.Path() / "recorded");
  record.seconds = 0.1;
  record.record = file;
  ASSERT_EQ(GameApp(record).Run(), kExitDone);
  std::string text = Bytes(file);
  const std::string original = text;
  text[text.find("size 270") + 5] = '3';
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

  engine::StaticReset::ResetAll();
  const fs::path data = dir.Path() / "replayed";
  GameOptions replay = Small(data);
  replay.replay = file;
  Log::Clear();
  EXPECT_EQ(GameApp(replay).Run(), kExitFault);
  EXPECT_TRUE(Log::Contains("check sum does not match", LogLevel::Error));
  EXPECT_FALSE(fs::exists(data));

  // Whole and unchanged, but with a header this build cannot play: another build's, or a scene it
  // does not have.
  struct Foreign {
    std::function<void(engine::SessionHeader&)> change;
    const char* says;
  };
  const Foreign cases[] = {
      {[](auto& h) { h.version = "nailgame 0000000000000000"; }, "recorded by build \"nailgame 0000000000000000\""},
      {[](auto& h) { h.scene = "frontend9"; }, "the scene \"frontend9\", which this build does not have"},
      {[](auto& h) { h.settings = {{"LikeNum", 5000}}; }, "it sets \"LikeNum\", which no recording carries"},
      {[](auto& h) { h.settings = {{"Setting_RelaxedTools", 2}}; }, "\"Setting_RelaxedTools\" to 2, not 0 or 1"},
  };
  for (const Foreign& c : cases) {
    SCOPED_TRACE(c.says);
    std::string error;
    auto foreign = engine::SessionFile::Parse(original, error);
    ASSERT_TRUE(foreign) << error;
    c.change(foreign->header);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << foreign->Format();
    Log::Clear();
    EXPECT_EQ(GameApp(replay).Run(), kExitFault);
    EXPECT_TRUE(Log::Contains(c.says, LogLevel::Error));
    EXPECT_FALSE(fs::exists(data));
  }

  // A good recording into a folder that holds anything: the recording's own folder (progress and
  // an event log), or one with a single stray file. It is refused, and the folder left as it was.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  fs::create_directories(dir.Path() / "stray");
  std::ofstream(dir.Path() / "stray" / "notes.txt") << "mine";
  for (const fs::path& folder : {dir.Path() / "recorded", dir.Path() / "stray"}) {
    SCOPED_TRACE(folder.string());
    const auto before = Files(folder);
    GameOptions into = Small(folder);
    into.replay = file;
    Log::Clear();
    EXPECT_EQ(GameApp(into).Run(), kExitFault);
    EXPECT_TRUE(Log::Contains("the data folder " + folder.string() + " is not empty", LogLevel::Error));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Files(folder) == before) << "the folder was touched";
  }
  // An empty folder is as good as a new one.
  fs::create_directories(data);
  Log::Clear();
  EXPECT_EQ(GameApp(replay).Run(), kExitDone);
  EXPECT_TRUE(Log::Contains("replayed 6 of 6 frames"));
}

}  // namespace
