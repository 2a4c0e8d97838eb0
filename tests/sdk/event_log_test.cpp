// The event log keeps every outgoing call in order, writes it as JSON lines, survives a damaged,
// unwritable or full file without stopping or leaving half a line, and never writes a secret.
#include "sdk/event_log.h"

#include <gtest/gtest.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_world.h"

namespace sdk {
namespace {

// Binary mode keeps the bytes as they are on disk, so two reads can be compared exactly; a file
// that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class EventLogTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
  std::filesystem::path File() const { return world.DataDir() / EventLog::kFileName; }
};

TEST_F(EventLogTest, AppendsOneJsonLinePerEventAcrossRunsAndRedactsSecrets) {
  {
    // The inner scope closes this stream, so the earlier run's line is on disk before Open looks
    // at the file.
    std::ofstream earlier(File());
    earlier << R"({"time":"2026-05-31 09:00:00","service":"AppsFlyer","event":"start","params":{}})"
            << "\n";
  }
  EventLog::AddSecret("SECRETKEY0123456789abc");
  EventLog::Open(world.DataDir());
  ASSERT_TRUE(EventLog::WritesToFile());
  EventLog::Append("AppsFlyer", "Level001");
  // One value is the registered secret and the other merely looks like a key; only the first may
  // be replaced.
  EventLog::Append("Mediation", "configure",
                   {{"key", "SECRETKEY0123456789abc"}, {"unit", "0123456789abcdef"}});

  std::istringstream lines(ReadAll(File()));
  std::vector<nlohmann::json> parsed;
  for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
  // The earlier run's line is parsed[0], so this run's two events are at 1 and 2. A broken line
  // would already have thrown in parse.
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(parsed[1]["event"], "Level001");
  EXPECT_EQ(parsed[1]["service"], "AppsFlyer");
  // The stamp comes from the world's manual clock, which starts at noon on 1 June 2026, so it is
  // the same on every run.
  EXPECT_EQ(parsed[1]["time"], "2026-06-01 12:00:00");
  EXPECT_EQ(parsed[2]["params"]["key"], "[redacted]");
  EXPECT_EQ(parsed[2]["params"]["unit"], "0123456789abcdef");
  // The raw text is searched for the secret's beginning, so a partly written secret is caught too.
  EXPECT_EQ(ReadAll(File()).find("SECRETKEY"), std::string::npos);
  EXPECT_EQ(EventLog::Events().size(), 2u);  // this run's only
}

// What an earlier run left: a line cut off mid-write is dropped and the lines before it kept;
// other damage is kept aside whole and a new log begins; a folder in the way keeps the run's
// events in memory, a fault. Logging goes on wherever a file can be written.
TEST_F(EventLogTest, AnEarlierRunsDamageIsSetAsideAndLoggingGoesOn) {
  struct Case {
    const char* name;
    void (*prepare)(const std::filesystem::path& file);
    const char* kept;   // the file's lines before this run's, or null when no file can be written
    const char* aside;  // what events.jsonl.damaged-... holds, or null when there is none
    bool warned;        // a line that says what was mended
  };
  const Case cases[] = {
      {"cut-off last line",
       [](const std::filesystem::path& f) { std::ofstream(f) << "{\"event\":\"a\"}\n{\"event\":\"tru"; },
       "{\"event\":\"a\"}\n", nullptr, true},
      {"whole last line without its break",
       [](const std::filesystem::path& f) { std::ofstream(f) << "{\"event\":\"a\"}"; }, "{\"event\":\"a\"}\n",
       nullptr, false},
      {"not JSON", [](const std::filesystem::path& f) { std::ofstream(f) << "\x01\x02garbage\n"; }, "",
       "\x01\x02garbage\n", true},
      {"a bad line before a cut one",
       [](const std::filesystem::path& f) { std::ofstream(f) << "{\"event\":\"a\"}\n[1]\n{\"ev"; }, "",
       "{\"event\":\"a\"}\n[1]\n{\"ev", true},
      {"a folder in the way", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestWorld fresh;
    const auto file = fresh.DataDir() / EventLog::kFileName;
    const auto aside = fresh.DataDir() / "events.jsonl.damaged-20260601-120000";
    c.prepare(file);
    engine::Log::Clear();
    EventLog::Open(fresh.DataDir());
    EventLog::Append("AppsFlyer", "Level001");
    ASSERT_EQ(EventLog::Find("AppsFlyer", "Level001").size(), 1u);
    EXPECT_EQ(EventLog::WritesToFile(), c.kept != nullptr);
    EXPECT_EQ(engine::Application::FaultReported(), c.kept == nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), c.kept ? 0 : 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), c.warned ? 1 : 0);
    if (c.warned || !c.kept) {
      const auto level = c.kept ? engine::LogLevel::Warning : engine::LogLevel::Error;
      EXPECT_TRUE(engine::Log::Contains(EventLog::kFileName, level));
    }
    if (c.kept) {
      EXPECT_EQ(ReadAll(file), c.kept + EventLog::ToLine(EventLog::Events().back()) + "\n");
    }
    EXPECT_EQ(std::filesystem::exists(aside), c.aside != nullptr);
    if (c.aside) {
      EXPECT_EQ(ReadAll(aside), c.aside);
    }
  }
}

// A disk that fills mid-write: the write is taken back whole, the events wait in order, and they
// follow once there is room; a run that ends with the disk still full reports the fault, and the
// next run logs on.
TEST_F(EventLogTest, AFullDiskLeavesNoHalfLineAndTheEventsFollowWhenThereIsRoom) {
  for (const bool roomComesBack : {true, false}) {
    SCOPED_TRACE(roomComesBack ? "room comes back" : "the disk stays full");
    engine::testing::TestWorld fresh;
    const auto file = fresh.DataDir() / EventLog::kFileName;
    EventLog::Open(fresh.DataDir());
    EventLog::Append("AppsFlyer", "first");
    const auto size = std::filesystem::file_size(file);
    {
      // Less than a line fits.
      engine::testing::FileSizeLimit full(size + 20);
      EventLog::Append("AppsFlyer", "second");
      EventLog::Append("AppsFlyer", "third");
      EXPECT_EQ(std::filesystem::file_size(file), size) << "half a line was left";
      EXPECT_TRUE(EventLog::WritesToFile());
      EXPECT_TRUE(engine::Log::Contains("held back until it has room", engine::LogLevel::Warning));
      if (!roomComesBack) {
        EXPECT_FALSE(EventLog::Flush());
        EXPECT_TRUE(engine::Log::Contains("had no room for the last 2 events", engine::LogLevel::Error));
      }
    }
    if (roomComesBack) {
      EventLog::Append("AppsFlyer", "fourth");
      EXPECT_TRUE(engine::Log::Contains("the 3 events held back are in it"));
      EXPECT_TRUE(EventLog::Flush());
    } else {
      engine::Log::Clear();
      EventLog::Open(fresh.DataDir());
      EventLog::Append("AppsFlyer", "next run");
      EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0) << "the next run found nothing to mend";
    }
    EXPECT_EQ(engine::Application::FaultReported(), !roomComesBack);
    std::istringstream lines(ReadAll(file));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line)["event"]);
    const std::vector<std::string> expected = roomComesBack
                                                  ? std::vector<std::string>{"first", "second", "third", "fourth"}
                                                  : std::vector<std::string>{"first", "next run"};
    EXPECT_EQ(events, expected);
  }
}

}  // namespace
}  // namespace sdk
