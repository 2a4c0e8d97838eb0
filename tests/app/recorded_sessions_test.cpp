// Sessions recorded once and kept (tests/data/sessions), each front end from a fresh store: three
// levels played by the bot with the day's reward collected ("live3", "second3"), and a player's
// window sessions with the hand hurt until the level failed and a retry, the day's reward taken
// as it is ("fail_*") or doubled by an advertisement closed by its button ("ad_*"; the second
// generation's first press on the double comes before any advertisement is ready).
// Whatever the code's shape, replaying one must leave the data folder the recording left, byte
// for byte: the store, its last good copy, the event log and every photo.
//
// A recording names the build that made it and a replay refuses any other, so each is re-signed
// for this build before it runs; everything else in it is as recorded. A session's `.expected`
// lists, per file of the data folder it left, an FNV-1a 64 digest, the size and the path. When a
// change is meant to alter what a session leaves, record the session again (`nailgame --record
// FILE --data-dir NEW ...`, headless with the bot or in a window) and list the folder it left;
// the failure below shows the replay's list in the same form.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/game_app.h"
#include "engine/core/statics.h"
#include "engine/platform/session.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "digest size path" for every file under `folder`, in the order of their paths, one a line.
std::string Listing(const fs::path& folder) {
  std::map<std::string, std::string> rows;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = Bytes(entry.path());
    const std::string path = fs::relative(entry.path(), folder).generic_string();
    rows[path] = fmt::format("{:016x} {} {}\n", engine::Fnv1a64(bytes), bytes.size(), path);
  }
  std::string text;
  for (const auto& [path, row] : rows) text += row;
  return text;
}

class RecordedSessionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RecordedSessionTest, ReplaysToTheDataFolderItsRecordingLeft) {
  const fs::path kept = fs::path(NAIL_SESSIONS_DIR) / GetParam();
  std::string error;
  auto session = engine::SessionFile::Parse(Bytes(kept.string() + ".session"), error);
  ASSERT_TRUE(session) << error;
  session->header.version = GameApp::BuildVersion();

  engine::testing::TempDir dir;
  const fs::path file = dir.Path() / "resigned.session";
  std::ofstream(file, std::ios::binary) << session->Format();
  engine::StaticReset::ResetAll();
  GameOptions options;
  options.headless = true;
  options.dataDir = dir.Path() / "data";
  options.replay = file;
  ASSERT_EQ(GameApp(options).Run(), kExitDone);

  EXPECT_EQ(Listing(options.dataDir), Bytes(kept.string() + ".expected"))
      << "the replay of " << GetParam() << " left another data folder than its recording";
}

INSTANTIATE_TEST_SUITE_P(Kept, RecordedSessionTest,
                         ::testing::Values("live3", "second3", "fail_live", "fail_second", "ad_live", "ad_second"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
