// The give-up rule every bot's steps share: a step that does not happen within 120 s of game time
// from its own start ends the run with one line naming it, and not a frame before; each step's
// time starts afresh, so a run longer than the limit is no fault. The second bot's own line for
// its first step, on a world where its start-up never comes.
#include "app/bot/pointer_bot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/second/autoplay2.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace {

// Waits in turn for game times to come, each a step of its own (or a press on nothing).
class TimedBot : public bot::PointerBot {
 public:
  TimedBot(engine::PointerDriver& pointer, std::vector<double> happenAt, bool press)
      : PointerBot(pointer, [] { return engine::Vec2{0, 0}; }), happenAt_(std::move(happenAt)), press_(press) {
    Begin(Run());
  }

 private:
  bot::Script Run() {
    for (size_t i = 0; i < happenAt_.size(); ++i) {
      const double at = happenAt_[i];
      const std::string name = "step " + std::to_string(i + 1);
      if (press_) {
        bot::Script s = Press([] { return static_cast<engine::GameObject*>(nullptr); },
                              [this, at] { return Now() >= at; }, name);
        co_await s;
      } else {
        bot::Script s = Until([this, at] { return Now() >= at; }, name);
        co_await s;
      }
    }
  }
  std::string Describe(const std::string& step) const override { return "stuck at " + step; }

  std::vector<double> happenAt_;
  bool press_;
};

struct GiveUpCase {
  const char* name;
  std::vector<double> happenAt;  // game seconds after the start
  bool press;
  std::string failure;  // empty: the run ends well
  double failsAt;       // game seconds after the start the run ends stuck
};

void PrintTo(const GiveUpCase& c, std::ostream* os) { *os << c.name; }

class GiveUp : public ::testing::TestWithParam<GiveUpCase> {
 protected:
  engine::testing::TestWorld world;
};

TEST_P(GiveUp, EndsTheRunWhenAStepIsOverdueAndNotBefore) {
  const GiveUpCase& k = GetParam();
  const double start = engine::Time::UnscaledTime(), frame = engine::Time::FixedDeltaTime();
  TimedBot player(world.Pointer(), [&] {
    std::vector<double> at;
    for (double t : k.happenAt) at.push_back(start + t);
    return at;
  }(), k.press);
  while (player.Tick()) world.Pointer().StepFrame();
  const double ended = engine::Time::UnscaledTime() - start;
  EXPECT_EQ(player.Failure(), k.failure);
  EXPECT_EQ(player.Finished(), k.failure.empty());
  if (!k.failure.empty()) {
    EXPECT_GT(ended, k.failsAt) << "still going at the limit";
    EXPECT_LE(ended, k.failsAt + 2 * frame) << "a frame or so past it at most";
    EXPECT_FALSE(player.Tick()) << "stuck is the end";
    EXPECT_EQ(player.Failure(), k.failure);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GiveUp,
    ::testing::Values(GiveUpCase{"EachStepWithinItsOwnTime", {100, 200, 300}, false, "", 0},
                      GiveUpCase{"JustInTime", {119.5}, false, "", 0},
                      GiveUpCase{"TheFirstStepLate", {121}, false, "stuck at step 1", 120},
                      GiveUpCase{"ALaterStepLate", {100, 230}, false, "stuck at step 2", 220},
                      GiveUpCase{"APressJustInTime", {50, 169.5}, true, "", 0},
                      GiveUpCase{"APressOnNothingLate", {50, 171}, true, "stuck at step 2", 170}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GiveUpRule, TheLimitItselfIsStillInTime) {
  EXPECT_FALSE(bot::PointerBot::Overdue(10, 130));
  EXPECT_TRUE(bot::PointerBot::Overdue(10, 130.001));
  EXPECT_FALSE(bot::PointerBot::Overdue(10, 12, 2));
  EXPECT_TRUE(bot::PointerBot::Overdue(10, 12.5, 2));
}

TEST(Autoplay2GiveUp, WithoutItsStartUpTheSecondBotStopsOnItsFirstStepWithItsLine) {
  engine::testing::TestWorld world;
  const double start = engine::Time::UnscaledTime();
  bot::Autoplay2 player(world.Pointer(), bot::Plan{}, nullptr);
  while (player.Tick()) world.Pointer().StepFrame();
  const double ended = engine::Time::UnscaledTime() - start;
  EXPECT_EQ(player.Failure(),
            "Bot: stuck on the home screen: \"the home screen after the start-up\" did not happen within 120 s of "
            "game time");
  EXPECT_GT(ended, bot::PointerBot::kStepLimit);
  EXPECT_LE(ended, bot::PointerBot::kStepLimit + 2 * engine::Time::FixedDeltaTime());
  EXPECT_FALSE(player.Finished());
  EXPECT_EQ(player.LevelsPlayed(), 0);
}

}  // namespace
