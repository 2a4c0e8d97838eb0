/*
 * Checks the text form of a recorded session and its effect on a running world. A sample session
 * is formatted and parsed back, then hand-made and altered texts go through the same parser,
 * directly or by loading from disk, and must be refused with a reason. The remaining tests run a
 * world: beginning a session sets the random seed and the clock, and a recording saved from one
 * world is loaded and replayed in a second. Seed, clock, input, log and frame count are reached
 * through static calls, so each test builds its TestWorld before touching them.
 */
#include "engine/platform/session.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::TestWorld;

// The values are picked to be hard to carry through text: the seed is the largest 64-bit unsigned
// number, the UTC offset and one setting are negative, and 0.1, 959.9 and 1/60 have no exact
// binary form. Other tests lean on them too: the damage test searches the text for 270.25 and
// repeats the version string.
SessionFile Sample() {
  SessionFile file;
  file.header = {"nailgame 0123456789abcdef",
                 "frontend2",
                 18446744073709551615u,
                 DateTime::FromCivil(2026, 2, 28, 23, 59, 58),
                 -18000,
                 540,
                 960,
                 1.0 / 60,
                 true,
                 {{"Setting_RelaxedTools", 1}, {"Setting_Other", -7}}};
  InputEvent down{InputEvent::Kind::PointerDown, {270.25f, 480.125f}};
  InputEvent move{InputEvent::Kind::PointerMove, {0.1f, 959.9f}};
  InputEvent key{InputEvent::Kind::KeyDown, {0, 0}, Key::Escape};
  // Two events share frame 0, so their order within a frame has to survive as well. The last event
  // is in frame 7 and frames count from 0, so 8 is the smallest count that covers it.
  file.events = {{0, down}, {0, move}, {7, key}};
  file.frames = 8;
  return file;
}

TEST(SessionTest, FormatReadsBackToTheSameNumbers) {
  const SessionFile file = Sample();
  std::string error;
  auto read = SessionFile::Parse(file.Format(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->header.version, file.header.version);
  EXPECT_EQ(read->header.scene, "frontend2");
  EXPECT_EQ(read->header.seed, file.header.seed);
  EXPECT_EQ(read->header.start, file.header.start);
  EXPECT_EQ(read->header.utcOffsetSeconds, -18000);
  EXPECT_EQ(read->header.width, 540);
  EXPECT_EQ(read->header.height, 960);
  // Compared exactly, not within a tolerance: a step that lost a digit in the text would replay at
  // a slightly different pace.
  EXPECT_EQ(read->header.step, file.header.step);
  EXPECT_TRUE(read->header.window);
  EXPECT_EQ(read->header.settings, file.header.settings);
  ASSERT_EQ(read->events.size(), 3u);
  EXPECT_EQ(read->events[1].event.position, file.events[1].event.position);
  EXPECT_EQ(read->events[2].frame, 7);
  EXPECT_EQ(read->events[2].event.key, Key::Escape);
  EXPECT_EQ(read->frames, 8);
  // Formatting the parsed copy again covers what is not compared above, such as the event kinds
  // and the first event's position.
  EXPECT_EQ(read->Format(), file.Format());
}

// The sum is taken over every byte of the body, its last newline included, so a body must end its
// last line before it is passed in.
std::string Resummed(std::string body) {
  // A hand-made body with a correct check line, so that only the named fault is in it.
  return body + fmt::format("check {:016x}\n", engine::Fnv1a64(body));
}

// One text to refuse; `says` is a fragment that the logged reason must contain, not the whole
// message.
struct Damage {
  const char* name;
  std::string text;
  const char* says;
};

TEST(SessionTest, DamagedOrForeignFilesAreRefusedWithTheReason) {
  TestWorld world;
  const std::string good = Sample().Format();
  std::string flipped = good;
  // Turns 270.25 into 370.25, still a well-formed number inside the 540-wide screen, so the check
  // sum alone can tell.
  flipped[flipped.find("270.25")] = '3';
  const std::string header =
      "nailgame-session 1\nversion nailgame 0123456789abcdef\nscene live\nseed 1\nstart 2026-01-01 00:00:00 0\nsize 540 "
      "960\n"
      "step 0.016\nplayed headless\n";
  const Damage cases[] = {
      {"empty", "", "not a session recording"},
      {"an input script", "0.5 down 1 2\n", "not a session recording"},
      {"cut short", good.substr(0, good.size() / 2), "cut short"},
      {"one byte changed", flipped, "check sum does not match"},
      {"no frame count", Resummed(header + "3 down 1 2\n"), "cut short"},
      {"frames going backwards", Resummed(header + "3 down 1 2\n2 up 1 2\nframes 5\n"),
       "line 10: frames go backwards"},
      {"an unknown event", Resummed(header + "3 tap 1 2\nframes 5\n"), "line 9: unknown event 'tap'"},
      {"an event past the end", Resummed(header + "5 down 1 2\nframes 5\n"), "bad frame count"},
      {"a screen too small",
       Resummed(header.substr(0, header.find("size")) + "size 8 8\nstep 0.016\nframes 1\n"),
       "bad screen size"},
      {"no scene named", Resummed(header.substr(0, header.find("scene")) + "seed 1\n"), "line 3: expected 'scene'"},
      {"another build", Sample().Format(), "recorded by build \"nailgame 0123456789abcdef\""},
      {"two billion frames", Resummed(header + "frames 2000000000\n"), "run longer than one day of game time"},
      {"a step too small to play",
       Resummed(header.substr(0, header.find("step")) + "step 0.000001\nframes 1\n"), "bad step"},
      {"a setting among the events", Resummed(header + "3 down 1 2\nsetting Setting_RelaxedTools 1\nframes 5\n"),
       "line 10: a setting after the first event"},
      {"a setting without its value", Resummed(header + "setting Setting_RelaxedTools\nframes 5\n"),
       "line 9: bad setting"},
      {"a setting given twice",
       Resummed(header + "setting Setting_RelaxedTools 1\nsetting Setting_RelaxedTools 0\nframes 5\n"),
       "line 10: the setting 'Setting_RelaxedTools' twice"},
      {"played by neither", Resummed(header.substr(0, header.find("played")) + "played robot\nframes 1\n"),
       "bad played"},
      // The reason quotes an excerpt of a token, not all of it: a log line stays a line.
      {"a megabyte of event name", Resummed(header + "3 " + std::string(1 << 20, 'x') + " 1 2\nframes 5\n"),
       "(1048576 bytes)"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    const auto file = world.DataDir() / "s.session";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << d.text;
    Log::Clear();
    // This case's text is undamaged; what differs is the build asked for. Every other case asks
    // for the matching build, so a version mismatch cannot hide the reason under test.
    const bool foreign = std::string(d.name) == "another build";
    EXPECT_FALSE(Session::Load(file, foreign ? "nailgame ffffffffffffffff" : "nailgame 0123456789abcdef"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(d.says, LogLevel::Error)) << Log::Entries().back().text.substr(0, 300);
    // Matters for the megabyte event name, whose message must give the length without carrying the
    // token.
    EXPECT_LT(Log::Entries().back().text.size(), 500u);
  }
}

// A recording runs at most one day of game time, its frames times its step, as --seconds does.
TEST(SessionTest, ARecordingRunsAtMostOneDayOfGameTime) {
  struct Length {
    const char* step;
    int64_t frames;
    bool accepted;
  };
  // At 1/60 a day is 86400 x 60 = 5184000 frames, accepted, and one more is not. One frame of
  // 0.0009 is nowhere near a day, so it is refused for the step itself, while 0.001 is still
  // accepted.
  const Length cases[] = {
      {"0.016666666666666666", 5184000, true},  {"0.016666666666666666", 5184001, false},
      {"0.016666666666666666", 2000000000, false}, {"1", 86400, true},
      {"1", 86401, false},                          {"0.001", 86400000, true},
      {"0.0009", 1, false},                         {"1e-300", 1, false},
  };
  for (const Length& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " x " + std::to_string(c.frames));
    const std::string text = Resummed(
        "nailgame-session 1\nversion nailgame 0123456789abcdef\nscene live\nseed 1\nstart 2026-01-01 00:00:00 "
        "0\nsize 540 960\nstep " +
        std::string(c.step) + "\nplayed headless\nframes " + std::to_string(c.frames) + "\n");
    std::string error;
    EXPECT_EQ(SessionFile::Parse(text, error).has_value(), c.accepted) << error;
  }
}

// The session's seed and clock replace the world's; the clock moves with unscaled game time.
TEST(SessionTest, BeginSetsTheSeedAndAClockThatMovesWithGameTime) {
  TestWorld world;
  SessionHeader header = Sample().header;
  Session::Begin(header);
  // The first draw after Begin is compared with the first after seeding by hand, so the test does
  // not depend on the numbers the generator gives.
  const uint64_t first = Random::Next();
  Random::InitState(header.seed);
  EXPECT_EQ(Random::Next(), first);
  EXPECT_EQ(Clock::Now(), header.start);
  // The start is local time at five hours behind UTC, so UTC is 18000 seconds later.
  EXPECT_EQ(Clock::UtcNow(), header.start.AddSeconds(18000));
  world.Step(2.5);
  // 2.5 seconds are 150 frames of 1/60, and the clock shows whole seconds, dropping the half.
  // Starting at 23:59:58 on 28 February, it also crosses into 1 March.
  EXPECT_EQ(Clock::Now(), header.start.AddSeconds(2));
  EXPECT_EQ(Session::FramesRun(), 150);
}

// Recorded events are numbered by the frame that polled them and replay in that frame.
// A recording that cannot be written says why (the cause once read "Success") and leaves no part
// file behind.
TEST(SessionTest, ARecordingThatCannotBeWrittenSaysWhy) {
  TestWorld world;
  Session::StartRecording(Sample().header);
  world.StepFrames(1);
  const std::filesystem::path folder = world.DataDir() / "r.session";
  // A folder standing where the file should go makes the write fail.
  std::filesystem::create_directories(folder);
  Log::Clear();
  EXPECT_FALSE(Session::SaveRecording(folder));
  EXPECT_TRUE(Log::Contains("Record: cannot write " + folder.string() + ": ", LogLevel::Error));
  EXPECT_FALSE(Log::Contains(": Success", LogLevel::Error));
  EXPECT_FALSE(std::filesystem::exists(world.DataDir() / "r.session.part"));
}

TEST(SessionTest, RecordedEventsReplayInTheFrameThatPolledThem) {
  // Declared outside the block so that it outlives the recording world, which is gone before the
  // replay world is built.
  SessionFile recorded;
  {
    TestWorld world;
    Session::StartRecording(Sample().header);
    world.StepFrames(3);
    Input::PointerDown({10, 20});
    world.StepFrames(2);
    Input::PointerMove({11, 21});
    Input::PointerUp({12, 22});
    world.StepFrames(1);
    ASSERT_TRUE(Session::SaveRecording(world.DataDir() / "r.session"));
    recorded = *Session::Load(world.DataDir() / "r.session", Sample().header.version);
  }
  ASSERT_EQ(recorded.events.size(), 3u);
  // Three steps ran frames 0 to 2, so the press is polled in frame 3. Two more steps run 3 and 4,
  // and the move and release fall in frame 5, the sixth and last.
  EXPECT_EQ(recorded.events[0].frame, 3);
  EXPECT_EQ(recorded.events[2].frame, 5);
  EXPECT_EQ(recorded.frames, 6);

  TestWorld world;
  Session::StartReplay(recorded);
  world.StepFrames(3);
  // Frames 0 to 2 have run and the press belongs to frame 3, so a replay that delivered it early
  // would fail here.
  EXPECT_FALSE(Input::GetMouseButton(0));
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
  // Runs frames 4 and 5. The move and the release arrive together in frame 5, and the position
  // left is that of the later one.
  world.StepFrames(2);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), Vec2(12, 22));
}

}  // namespace
}  // namespace engine
