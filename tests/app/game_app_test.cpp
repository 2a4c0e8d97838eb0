#include "app/game_app.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;

GameOptions Headless(const fs::path& dataDir) {
  GameOptions o;
  o.headless = true;
  o.seconds = 0.05;
  o.dataDir = dataDir;
  return o;
}

// Content that cannot serve the game stops the run before anything is loaded: one line, no store.
TEST(GameAppTest, UnusableContentStopsStartUpInOneLine) {
  engine::testing::TestWorld world;
  const fs::path data = world.DataDir() / "player";
  for (const fs::path& content : {world.DataDir() / "nowhere", world.DataDir() / "empty"}) {
    fs::create_directories(world.DataDir() / "empty");
    GameOptions o = Headless(data);
    o.contentDir = content;
    Log::Clear();
    EXPECT_EQ(GameApp(o).Run(), kExitFault);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_EQ(Log::Entries().size(), 1u) << Log::Entries().back().text;
    EXPECT_TRUE(Log::Contains(content.string(), LogLevel::Error));
    EXPECT_FALSE(fs::exists(data));
  }
}

TEST(GameAppTest, AScreenshotPathThatIsNoRegularFileIsRefusedBeforeTheRun) {
  engine::testing::TestWorld world;
  const fs::path fifo = world.DataDir() / "shot.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  GameOptions o = Headless(world.DataDir() / "player");
  o.screenshot = fifo;
  Log::Clear();
  EXPECT_EQ(GameApp(o).Run(), kExitFault);
  EXPECT_TRUE(Log::Contains("it is a FIFO", LogLevel::Error));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_FALSE(fs::exists(world.DataDir() / "player")) << "no run was started";
}

// A folder no one may create files in: the run plays, but its one product is missing.
TEST(GameAppTest, AScreenshotThatCouldNotBeWrittenFailsTheRun) {
  engine::testing::TempDir dir;
  GameOptions o = Headless(dir.Path() / "player");
  o.screenshot = "/proc/nailgame-screenshot.png";
  EXPECT_EQ(GameApp(o).Run(), kExitFault);
  EXPECT_TRUE(Log::Contains("nailgame-screenshot.png", LogLevel::Error));
}

// Without a display the run falls back to headless and loses nothing: a warning, not a fault.
TEST(GameAppTest, NoDisplayRunsHeadlessWithAWarningAndExitsZero) {
  engine::testing::TestWorld world;
  GameOptions o = Headless(world.DataDir() / "player");
  o.headless = false;
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    ::unsetenv(name);
  }
  Log::Clear();
  EXPECT_EQ(GameApp(o).Run(), kExitDone);
  for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
  EXPECT_TRUE(Log::Contains("no display; running headless", LogLevel::Warning));
  EXPECT_EQ(Log::Count(LogLevel::Error), 0) << Log::Entries().back().text;
}

// Reads the child's log until a line holds `text`; false when the child closed it first.
bool WaitForLine(FILE* log, const std::string& text) {
  char line[4096];
  while (std::fgets(line, sizeof line, log)) {
    if (std::string(line).find(text) != std::string::npos) return true;
  }
  return false;
}

// A closed terminal (SIGHUP) is a stop asked for like SIGTERM: the clean quit, the store closed and
// its last good copy refreshed, exit 0.
TEST(GameAppTest, AHeadlessRunStoppedBySigtermOrSighupQuitsCleanly) {
  for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(name);
    engine::testing::TempDir dir;
    const fs::path data = dir.Path() / "player";
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::dup2(out[1], STDERR_FILENO);
      ::close(out[0]);
      ::execl(NAILGAME_EXE, NAILGAME_EXE, "--headless", "--seconds", "3600", "--data-dir", data.c_str(),
              nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    FILE* log = ::fdopen(out[0], "r");
    // The start-up line comes after the handlers are in place.
    const bool started = WaitForLine(log, "Game: content");
    ::kill(pid, signal);
    const bool stopped = WaitForLine(log, std::string("stopped by ") + name);
    // Read to the end: a log closed early would end the child by SIGPIPE.
    WaitForLine(log, "\x01");
    std::fclose(log);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(started);
    EXPECT_TRUE(stopped);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(data / "settings.db"));
    EXPECT_FALSE(fs::exists(data / "settings.db-wal")) << "the store was closed, not abandoned";
    EXPECT_TRUE(fs::exists(data / "settings.db.bak")) << "the last good copy was refreshed";
  }
}

}  // namespace
