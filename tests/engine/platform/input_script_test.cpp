/*
 * Covers the text form of timed input events and its replay. Parse turns lines into events, Play
 * hands them to Input as frame time reaches each one, and StartRecording captures live input that
 * can be saved and loaded again. The replay tests step the world one or more frames at a time and
 * read Input after each step, because events only show once a frame has polled them.
 */
#include "engine/platform/input_script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class InputScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::InitHeadless(1080, 1920); }
  testing::TestWorld world;
};

TEST_F(InputScriptTest, ParsesEveryKindOfEvent) {
  auto events = InputScript::Parse(
      "# a tap and a key\n"
      "\n"
      "0.5 down 540 300\r\n"
      "  0.55\tmove 548.5 310\n"
      "0.6 up 548.5 310\n"
      "1 keydown Alpha1\n"
      "1.05 keyup Alpha1\n"
      "1.1 scroll 0 -2\n");
  // Eight lines give six events: the comment and the blank line are skipped. The carriage return,
  // the leading spaces and the tab in the input must not disturb parsing either.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_DOUBLE_EQ(events[1].time, 0.55);
  EXPECT_EQ(events[1].event.kind, InputEvent::Kind::PointerMove);
  EXPECT_EQ(events[1].event.position, Vec2(548.5f, 310));
  EXPECT_EQ(events[3].event.kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(events[3].event.key, Key::Alpha1);
  EXPECT_EQ(events[5].event.kind, InputEvent::Kind::Scroll);
  // A scroll has no pointer position, so its wheel amounts travel in the position field.
  EXPECT_EQ(events[5].event.position, Vec2(0, -2));
  EXPECT_EQ(InputScript::Parse(InputScript::Format(events)).size(), 6u) << "a recording reads back";
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(InputScriptTest, AMalformedLineIsReportedWithItsNumberAndEndsTheScript) {
  struct Case {
    // Placed as the third line of a script whose second line is valid at 0.2 s. That is why 0.1
    // counts as going back in time while 0.4 does not.
    const char* badLine;
    // A fragment of the expected message, not the whole text.
    const char* why;
  };
  const Case cases[] = {
      {"0.4 tap 1 2", "unknown event"},     {"0.4 down 1", "takes x and y"},
      {"0.4 down 1 two", "bad position"},   {"x down 1 2", "bad time"},
      {"-1 down 1 2", "bad time"},          {"0.1 down 1 2", "earlier than the line before"},
      {"0.4 keydown Shift", "unknown key"}, {"0.4 keydown", "takes a key name"},
      {"0.4 up nan 2", "bad position"},     {"0.4 scroll 1", "takes the wheel's"},
  };
  for (const Case& c : cases) {
    Log::Clear();
    // The closing line is valid by itself; it is there to show that parsing does not resume after
    // the bad one.
    std::string text = std::string("# header\n0.2 down 1 2\n") + c.badLine + "\n0.9 up 1 2\n";
    auto events = InputScript::Parse(text, "bot.txt");
    EXPECT_EQ(events.size(), 1u) << c.badLine << ": the lines before it stay, the rest is ignored";
    EXPECT_TRUE(Log::Contains("bot.txt line 3", LogLevel::Error)) << c.badLine;
    EXPECT_TRUE(Log::Contains(c.why, LogLevel::Error)) << c.badLine;
  }
}

TEST_F(InputScriptTest, ReplaysByFrameTimeIntoInput) {
  InputScript::Play(InputScript::Parse("0 down 10 20\n0.05 move 30 20\n0.1 up 30 20\n0.1 keydown Space\n"));
  world.StepFrames(1);  // t = 1/60
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
  world.StepFrames(2);  // t = 3/60 = 0.05: the move is due now, not a frame later
  EXPECT_EQ(Input::MousePosition(), Vec2(30, 20));
  EXPECT_TRUE(Input::GetMouseButton(0));
  world.StepFrames(3);  // t = 0.1
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  // Playback ends with the frame that delivers the last event, with no extra idle frame.
  EXPECT_FALSE(InputScript::IsPlaying());
}

TEST_F(InputScriptTest, ARecordingReplaysToTheSameFrames) {
  InputScript::StartRecording();
  world.StepFrames(3);
  // Three frames have run, so this press is polled in frame 4. The move and key press below land
  // in frame 5, and the two releases in frame 7.
  Input::PointerDown({100, 100});
  world.StepFrames(1);
  Input::PointerMove({110, 90});
  Input::KeyDown(Key::Z);
  world.StepFrames(2);
  Input::PointerUp({110, 90});
  Input::KeyUp(Key::Z);
  world.StepFrames(1);
  const auto recorded = InputScript::Recorded();
  ASSERT_EQ(recorded.size(), 5u);

  testing::TempDir dir;
  ASSERT_TRUE(InputScript::SaveRecording(dir.Path() / "session.txt"));
  auto loaded = InputScript::Load(dir.Path() / "session.txt");
  ASSERT_EQ(loaded.size(), recorded.size());
  for (size_t i = 0; i < loaded.size(); ++i) {
    // Compared exactly, not within a tolerance: a time rounded on its way through the file could
    // fall on the other side of a frame boundary and arrive a frame off.
    EXPECT_EQ(loaded[i].time, recorded[i].time) << i;
    EXPECT_EQ(loaded[i].event.position, recorded[i].event.position) << i;
  }

  // Replayed from a fresh start, each event arrives in the frame it was recorded in.
  InputScript::Play(loaded);
  // Lists rather than single numbers, so an event seen in two frames or in none fails too. The
  // loop runs one frame past the last event to catch a late repeat.
  std::vector<int> downFrames, upFrames, keyFrames;
  for (int frame = 1; frame <= 8; ++frame) {
    world.StepFrames(1);
    if (Input::GetMouseButtonDown(0)) downFrames.push_back(frame);
    if (Input::GetMouseButtonUp(0)) upFrames.push_back(frame);
    if (Input::GetKeyDown(Key::Z)) keyFrames.push_back(frame);
  }
  EXPECT_EQ(downFrames, std::vector<int>{4});
  EXPECT_EQ(keyFrames, std::vector<int>{5});
  EXPECT_EQ(upFrames, std::vector<int>{7});
}

TEST_F(InputScriptTest, AMissingFileIsAnErrorAndNoEvents) {
  EXPECT_TRUE(InputScript::Load("/nonexistent/script.txt").empty());
  EXPECT_TRUE(Log::Contains("/nonexistent/script.txt", LogLevel::Error));
}

}  // namespace
}  // namespace engine
