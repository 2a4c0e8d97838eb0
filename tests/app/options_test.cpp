/*
 * Checks how a command line becomes the options of a run, without starting the game. Each test
 * hands its words to Parse, which calls ParseCommandLine with string streams in place of the
 * terminal and returns the result with both texts. An accepted line has options set; a refused
 * line or a request for help leaves them unset, and the exit status tells those two apart.
 * Accepted values come first, test by test; the refused ones share a single parameterised test fed
 * by the table at the end. The tests share no state, so their order does not matter.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// What one call of ParseCommandLine left behind: its result, and what it wrote to each of its two
// streams, kept apart so that a test can tell help from an error.
struct Parsed {
  CommandLine line;
  std::string out, err;
};

// Takes the words by value because it puts the program's name in front of them, where argv[0]
// stands. A test therefore lists only what a player would type after the name, and {} is a bare
// start.
Parsed Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "nailgame");
  std::ostringstream out, err;
  CommandLine line = ParseCommandLine(static_cast<int>(args.size()), args.data(), out, err);
  return {std::move(line), out.str(), err.str()};
}

// One line carries many options at once, so an option that swallowed its neighbour's value would
// show up in the fields after it. The seed is 2^64 - 1, the largest a uint64_t holds, and the size
// is written with a capital X.
TEST(OptionsTest, EachOptionIsReadWhole) {
  Parsed p = Parse({"--headless",
                    "--seconds",
                    "2.5",
                    "--size",
                    "720X1280",
                    "--seed",
                    "18446744073709551615",
                    "--data-dir",
                    "d",
                    "--content-dir",
                    "c",
                    "--screenshot",
                    "s.png",
                    "--scene",
                    "demo",
                    "--consent-region",
                    "not-applies",
                    "--draw-every-frame",
                    "--record",
                    "r.session",
                    "--replay",
                    "p.session"});
  // Fatal, because the next line dereferences the options; the parser's own error text is printed
  // when there are none.
  ASSERT_TRUE(p.line.options) << p.err;
  const GameOptions& o = *p.line.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_TRUE(o.sizeGiven);
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.scene, "demo");
  EXPECT_EQ(o.consentRegion, sdk::ConsentRegion::DoesNotApply);
  EXPECT_TRUE(o.drawEveryFrame);
  EXPECT_EQ(o.record, "r.session");
  EXPECT_EQ(o.replay, "p.session");
}

// --frontend picks the scene: 1 gives "live", 2 gives "frontend2", and neither option gives
// "live". Naming --scene as well is accepted when the two agree, and 1 also yields to another
// scene such as "demo". The same "demo" beside 2 is refused in the table below.
TEST(OptionsTest, FrontendChoosesTheGenerationTheDefaultBeingTheLiveGame) {
  struct Case {
    std::vector<const char*> args;
    const char* scene;
  };
  for (const Case& c : {Case{{}, "live"}, Case{{"--frontend", "1"}, "live"}, Case{{"--frontend", "2"}, "frontend2"},
                        Case{{"--frontend", "2", "--scene", "frontend2"}, "frontend2"},
                        Case{{"--frontend", "1", "--scene", "demo"}, "demo"}}) {
    Parsed p = Parse(c.args);
    ASSERT_TRUE(p.line.options) << p.err;
    EXPECT_EQ(p.line.options->scene, c.scene);
  }
}

TEST(OptionsTest, NowIsAMomentOrAShiftFromTheRealTime) {
  // A fixed moment stands in for the real time, so the expected shifts do not depend on the day
  // the test runs.
  const engine::DateTime real = engine::DateTime::FromCivil(2026, 6, 1, 12);
  struct Case {
    const char* text;
    int64_t shift;
  };
  // Shifts are in seconds. A full date is measured against `real`: 3 June 12:00 less 1 June 12:00
  // is 2 * 86400, and 11:59 on the same day is -60. A signed amount is multiplied out by its unit:
  // +90m is 90 * 60 = 5400. +3650d is the longest shift accepted; one day more is refused below.
  for (Case c : {Case{"2026-06-03 12:00:00", 2 * 86400}, Case{"2026-06-01 11:59:00", -60}, Case{"+90m", 5400},
                 Case{"+2d", 172800}, Case{"-3h", -10800}, Case{"+0s", 0}, Case{"+3650d", 3650 * 86400LL}}) {
    Parsed p = Parse({"--now", c.text});
    ASSERT_TRUE(p.line.options && p.line.options->now) << c.text << ": " << p.err;
    EXPECT_EQ(p.line.options->now->ShiftFrom(real), c.shift) << c.text;
  }
}

TEST(OptionsTest, AutoplayIsANumberOfLevelsOrAll) {
  struct Case {
    const char* text;
    int levels;
    bool all;
  };
  // 1 and 1000 are the two ends of the accepted range; 0 and 1001 are refused below.
  for (Case c :
       {Case{"1", 1, false}, Case{"44", 44, false}, Case{"1000", 1000, false}, Case{"all", 0, true}}) {
    Parsed p = Parse({"--headless", "--autoplay", c.text});
    ASSERT_TRUE(p.line.options && p.line.options->autoplay) << c.text << ": " << p.err;
    EXPECT_EQ(p.line.options->autoplay->all, c.all) << c.text;
    // With "all" the level count is not checked, so the 0 in that case is only a filler.
    if (!c.all) {
      EXPECT_EQ(p.line.options->autoplay->levels, c.levels) << c.text;
    }
  }
  EXPECT_FALSE(Parse({}).line.options->autoplay) << "a player plays unless the bot is asked for";
}

TEST(OptionsTest, TheBotsHandAndTheRelaxedToolsGoWithAutoplay) {
  struct Case {
    std::vector<const char*> args;
    bool human, relaxed;
    uint64_t seed;
  };
  // The bot's plan carries the --seed value too, or 0 when none is given. The third case puts
  // --seed and --relaxed-tools before --autoplay, so the result must not depend on the order of
  // the words.
  for (const Case& c : {Case{{"--autoplay", "2"}, false, false, 0},
                        Case{{"--autoplay", "2", "--human", "--seed", "9"}, true, false, 9},
                        Case{{"--seed", "4", "--relaxed-tools", "--autoplay", "all", "--human"}, true, true, 4},
                        Case{{"--autoplay", "1", "--relaxed-tools"}, false, true, 0}}) {
    Parsed p = Parse(c.args);
    ASSERT_TRUE(p.line.options && p.line.options->autoplay) << p.err;
    EXPECT_EQ(p.line.options->autoplay->human, c.human);
    EXPECT_EQ(p.line.options->autoplay->relaxedTools, c.relaxed);
    EXPECT_EQ(p.line.options->autoplay->seed, c.seed);
  }
  for (const char* alone : {"--human", "--relaxed-tools"}) {
    Parsed p = Parse({alone});
    EXPECT_FALSE(p.line.options) << alone;
    EXPECT_EQ(p.line.exitStatus, kExitUsage) << alone;
    EXPECT_NE(p.err.find("goes with --autoplay"), std::string::npos) << p.err;
  }
}

TEST(OptionsTest, DefaultsLeaveTheRunToTheGame) {
  Parsed p = Parse({});
  ASSERT_TRUE(p.line.options);
  EXPECT_FALSE(p.line.options->seconds);
  EXPECT_FALSE(p.line.options->seed);
  EXPECT_FALSE(p.line.options->now);
  EXPECT_TRUE(p.line.options->dataDir.empty());
  EXPECT_FALSE(p.line.options->drawEveryFrame);
  // Tells the default 1080 by 1920 from the same size typed by the player, which the width and
  // height alone could not.
  EXPECT_FALSE(p.line.options->sizeGiven);
  EXPECT_EQ(p.line.options->width, 1080);
  EXPECT_EQ(p.line.options->height, 1920);
}

TEST(OptionsTest, HelpNamesEachRangeAndRunsNothing) {
  Parsed p = Parse({"--help"});
  EXPECT_FALSE(p.line.options);
  // The options are unset here just as after an error, so the status is what marks help as a
  // success. The text is looked for in `out`, not `err`.
  EXPECT_EQ(p.line.exitStatus, kExitDone);
  EXPECT_NE(p.out.find("at most 86400 (one day)"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("from 16 to 8192"), std::string::npos) << p.out;
}

struct Refused {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  // The first word must be the option at fault, since the test looks for it in the error text.
  std::vector<const char*> args;
  /// The words of the error line that say what the option accepts.
  const char* says;
};

class RefusedOptionTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOptionTest, StopsWithTheRangeInWords) {
  Parsed p = Parse(GetParam().args);
  EXPECT_FALSE(p.line.options);
  EXPECT_EQ(p.line.exitStatus, kExitUsage);
  EXPECT_NE(p.err.find(GetParam().args[0]), std::string::npos) << p.err;
  EXPECT_NE(p.err.find(GetParam().says), std::string::npos) << p.err;
  // The limit reads as a number a person can take in, not as the largest double's 309 digits.
  EXPECT_LT(p.err.size(), 400u) << p.err;
}

// These fragments are matched word for word against the error line, so rewording a message or
// moving a limit in the parser means changing them here too.
const char* const kSeconds = "above 0 and at most 86400 (one day)";
const char* const kSize = "two whole numbers of pixels from 16 to 8192";
const char* const kFolder = "not an empty text";
const char* const kAutoplay = "a whole number of levels from 1 to 1000, or all";
const char* const kNow = "such as +90m or -2d, of at most 3650 days";

// Numeric limits are tried just outside the range: 86401 seconds, 15 and 8193 pixels, 2^64 as a
// seed, 1001 levels and 3651 days. Others begin with a valid number and go on with stray text,
// such as 5s or 200x300abc, which fails a parser that stops at the first character it cannot read.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedOptionTest,
    ::testing::Values(
        Refused{"SecondsNan", {"--seconds", "nan"}, kSeconds},
        Refused{"SecondsInfinite", {"--seconds", "inf"}, kSeconds},
        Refused{"SecondsZero", {"--seconds", "0"}, kSeconds},
        Refused{"SecondsNegative", {"--seconds", "-3"}, kSeconds},
        Refused{"SecondsHuge", {"--seconds", "1e308"}, kSeconds},
        Refused{"SecondsBeyondADay", {"--seconds", "86401"}, kSeconds},
        Refused{"SecondsTrailingText", {"--seconds", "5s"}, kSeconds},
        Refused{"SizeTrailingText", {"--size", "200x300abc"}, kSize},
        Refused{"SizeThreeNumbers", {"--size", "1080x1920x3"}, kSize},
        Refused{"SizeOneNumber", {"--size", "1080"}, kSize},
        Refused{"SizeSigned", {"--size", "+1080x1920"}, kSize},
        Refused{"SizeTooSmall", {"--size", "15x1920"}, kSize},
        Refused{"SizeTooLarge", {"--size", "1080x8193"}, kSize},
        Refused{"SeedNegative", {"--seed", "-1"}, "from 0 to 18446744073709551615"},
        Refused{"SeedBeyond64Bits", {"--seed", "18446744073709551616"}, "from 0 to"},
        Refused{"SeedTrailingText", {"--seed", "12abc"}, "from 0 to"},
        Refused{"EmptyDataDir", {"--data-dir", ""}, kFolder},
        Refused{"EmptyContentDir", {"--content-dir", ""}, kFolder},
        Refused{"EmptyScreenshot", {"--screenshot", ""}, kFolder},
        Refused{"EmptyRecord", {"--record", ""}, kFolder}, Refused{"EmptyReplay", {"--replay", ""}, kFolder},
        Refused{"UnknownConsentRegion", {"--consent-region", "eu"}, "applies, not-applies or unknown"},
        Refused{"NowNoSign", {"--now", "2d"}, kNow}, Refused{"NowUnknownUnit", {"--now", "+2w"}, kNow},
        Refused{"NowFraction", {"--now", "+1.5h"}, kNow}, Refused{"NowNoNumber", {"--now", "+d"}, kNow},
        Refused{"NowTwoSigns", {"--now", "+-2d"}, kNow},
        Refused{"NowBeyondTenYears", {"--now", "-3651d"}, kNow},
        Refused{"NowHugeSeconds", {"--now", "+99999999999999999999s"}, kNow},
        Refused{"NowNoSuchDate", {"--now", "2027-02-30 00:00:00"}, kNow},
        Refused{"NowDateOnly", {"--now", "2027-02-01"}, kNow},
        Refused{"AutoplayZero", {"--autoplay", "0"}, kAutoplay},
        Refused{"AutoplayNegative", {"--autoplay", "-2"}, kAutoplay},
        Refused{"AutoplayBeyondTheMaximum", {"--autoplay", "1001"}, kAutoplay},
        Refused{"AutoplayFraction", {"--autoplay", "2.5"}, kAutoplay},
        Refused{"AutoplayTrailingText", {"--autoplay", "3levels"}, kAutoplay},
        Refused{"AutoplayAllCapitals", {"--autoplay", "ALL"}, kAutoplay},
        Refused{"AutoplayEmpty", {"--autoplay", ""}, kAutoplay},
        Refused{"UnknownScene", {"--scene", "menu"}, "live"},
        Refused{"FrontendThree", {"--frontend", "3"}, "1 or 2"},
        Refused{"FrontendWord", {"--frontend", "two"}, "1 or 2"},
        Refused{"FrontendTwoWithAnotherScene", {"--frontend", "2", "--scene", "demo"}, "frontend2"},
        Refused{"UnknownOption", {"--fullscreen"}, "fullscreen"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
