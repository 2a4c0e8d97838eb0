// The event log keeps every outgoing call in order, writes it as JSON lines, survives a damaged or
// unwritable file without stopping, and never writes a secret.
#include "sdk/event_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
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

TEST_F(EventLogTest, ADamagedOrUnusableFileKeepsTheRunsEventsInMemory) {
  struct Case {
    const char* name;
    void (*prepare)(const std::filesystem::path& file);
  };
  // The first case has a good line before the broken one, so one bad line is enough to stop
  // writing to the file.
  const Case cases[] = {
      {"cut-off last line",
       [](const std::filesystem::path& f) { std::ofstream(f) << "{\"event\":\"a\"}\n{\"event\":\"tru"; }},
      {"not JSON", [](const std::filesystem::path& f) { std::ofstream(f) << "\x01\x02garbage\n"; }},
      {"a folder in the way", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own empty folder and reset statics, or the file and events of the case
    // before would carry over.
    engine::testing::TestWorld fresh;
    const auto file = fresh.DataDir() / EventLog::kFileName;
    c.prepare(file);
    // A folder has no bytes to compare, so that case leaves this empty and skips the last check.
    const std::string before = std::filesystem::is_regular_file(file) ? ReadAll(file) : "";
    // Cleared so that the count of exactly one error covers only Open and Append.
    engine::Log::Clear();
    EventLog::Open(fresh.DataDir());
    EventLog::Append("AppsFlyer", "Level001");
    EXPECT_FALSE(EventLog::WritesToFile());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(engine::Log::Contains(EventLog::kFileName, engine::LogLevel::Error));
    EXPECT_EQ(EventLog::Find("AppsFlyer", "Level001").size(), 1u);
    if (std::filesystem::is_regular_file(file))
      EXPECT_EQ(ReadAll(file), before) << "the damaged file was changed";
  }
}

}  // namespace
}  // namespace sdk
