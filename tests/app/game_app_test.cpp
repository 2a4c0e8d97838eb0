#include "app/game_app.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "tests/app/game_process_testing.h"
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

// Everything the game wrote on stderr, to its end.
std::string ReadToEnd(FILE* log) {
  std::string text;
  char chunk[4096];
  while (size_t n = std::fread(chunk, 1, sizeof chunk, log)) text.append(chunk, n);
  return text;
}

// Starts the game headless for `seconds` on `data`, its stderr readable from `log`; `inChild`, when
// given, runs in the child just before the game starts.
pid_t StartHeadless(const char* seconds, const fs::path& data, FILE*& log,
                    const std::function<void()>& inChild = {}) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDERR_FILENO);
    ::close(out[0]);
    if (inChild) inChild();
    ::execl(NAILGAME_EXE, NAILGAME_EXE, "--headless", "--seconds", seconds, "--data-dir", data.c_str(),
            nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  log = ::fdopen(out[0], "r");
  return pid;
}

// A disk that fills during the run (a file size limit, SIGXFSZ ignored as a full disk sends none):
// the run plays on, exits 1 for the progress and the events it could not write, and leaves the
// event log in whole lines, so that the next run on more room logs on with nothing to mend.
TEST(GameAppTest, AFullDiskIsAFaultAndLeavesTheEventLogWhole) {
  engine::testing::TempDir dir;
  const fs::path data = dir.Path() / "player";
  const fs::path events = data / "events.jsonl";
  const std::vector<std::string> args{"--headless", "--seconds", "0.2", "--data-dir", data.string()};
  ASSERT_EQ(game_process::Run(data, args).status, 0);
  const auto before = fs::file_size(events);

  FILE* stream = nullptr;
  const pid_t pid = StartHeadless("0.2", data, stream, [before] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = before + 100;  // part of a line fits, the store's log does not
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  ASSERT_GE(pid, 0);
  const std::string log = ReadToEnd(stream);
  std::fclose(stream);
  EXPECT_EQ(game_process::Wait(pid), 1) << log;
  EXPECT_NE(log.find("[error] settings: "), std::string::npos) << log;
  EXPECT_NE(log.find("[error] Services: " + events.string() + " had no room"), std::string::npos) << log;
  EXPECT_TRUE(game_process::Bytes(events).ends_with('\n')) << "half a line was left";

  const game_process::Outcome next = game_process::Run(data, args);
  EXPECT_EQ(next.status, 0) << next.log;
  EXPECT_EQ(next.log.find("Services: " + events.string()), std::string::npos) << next.log;
  for (const std::string& line : game_process::Lines(game_process::Bytes(events)))
    EXPECT_TRUE(nlohmann::json::parse(line, nullptr, false).is_object()) << line;
}

// A closed terminal (SIGHUP) is a stop asked for like SIGTERM: the clean quit, the store closed and
// its last good copy refreshed, exit 0.
TEST(GameAppTest, AHeadlessRunStoppedBySigtermOrSighupQuitsCleanly) {
  for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(name);
    engine::testing::TempDir dir;
    const fs::path data = dir.Path() / "player";
    FILE* log = nullptr;
    const pid_t pid = StartHeadless("3600", data, log);
    ASSERT_GE(pid, 0);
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
