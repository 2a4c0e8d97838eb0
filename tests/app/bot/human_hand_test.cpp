// The human hand between the bot and the pointer: it lands with the scatter its style gives
// (scaled with the screen), never moves faster than its top speed, answers a change of mind only
// at its next look (150 to 250 ms after the last), throws a long move past its mark and puts it
// right before a press goes down; the same seed plays the same hand. The exact hand passes
// everything straight on.
#include "app/bot/human_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace {

using bot::Hand;
using bot::HumanStyle;
using engine::Vec2;

// A style without scatter, so that a path shows only the throw and the correction.
HumanStyle Steady() {
  HumanStyle style = HumanStyle::ForScreen(540, 960);
  style.sigma = 0;
  return style;
}

class HumanHandTest : public ::testing::Test {
 protected:
  // One frame: the hand's share, then the world's.
  void Frame(Hand& hand) {
    hand.Frame(engine::Time::UnscaledTime());
    world.Pointer().StepFrame();
  }
  // Frames until `done`, at most `limit`; the frames run.
  template <class Done>
  int FramesUntil(Hand& hand, Done done, int limit = 600) {
    int frames = 0;
    while (!done() && frames < limit) {
      Frame(hand);
      ++frames;
    }
    return frames;
  }
  // Puts `hand` at rest on `at`, up.
  void RestAt(Hand& hand, Vec2 at) {
    hand.MoveTo(at);
    FramesUntil(hand, [&] { return hand.Idle(); });
    for (int i = 0; i < 30; ++i) Frame(hand);
  }

  engine::testing::TestWorld world;
};

struct ScreenCase {
  int width, height;
  float sigma, topSpeed;
};

TEST_F(HumanHandTest, PressesScatterAsTheStyleScaledToTheScreenSays) {
  const ScreenCase cases[] = {{540, 960, 6, 1500}, {1080, 1920, 12, 3000}, {1080, 2340, 12, 3000}, {720, 960, 6, 1500}};
  for (const ScreenCase& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.width << "x" << k.height);
    const HumanStyle style = HumanStyle::ForScreen(k.width, k.height);
    EXPECT_FLOAT_EQ(style.sigma, k.sigma);
    EXPECT_FLOAT_EQ(style.topSpeed, k.topSpeed);
    Hand hand(world.Pointer(), style, 7);
    const Vec2 mark{300, 400};
    RestAt(hand, mark);
    // Presses on the same mark, each aimed afresh: the landings' spread per axis.
    constexpr int kPresses = 200;
    double sum[2] = {0, 0}, squares[2] = {0, 0};
    for (int i = 0; i < kPresses; ++i) {
      hand.Press(mark);
      FramesUntil(hand, [&] { return hand.Down(); });
      const Vec2 d = hand.Position() - mark;
      for (int axis = 0; axis < 2; ++axis) {
        sum[axis] += d[axis];
        squares[axis] += d[axis] * d[axis];
      }
      hand.Release();
      FramesUntil(hand, [&] { return hand.Idle(); });
    }
    for (int axis = 0; axis < 2; ++axis) {
      const double mean = sum[axis] / kPresses;
      const double spread = std::sqrt(squares[axis] / kPresses - mean * mean);
      EXPECT_NEAR(mean, 0, 0.3 * k.sigma) << "axis " << axis;
      EXPECT_NEAR(spread, k.sigma, 0.15 * k.sigma) << "axis " << axis;
    }
  }
}

TEST_F(HumanHandTest, MovesNoFasterThanItsTopSpeedAndArrives) {
  const HumanStyle style = HumanStyle::ForScreen(1080, 1920);
  Hand hand(world.Pointer(), style, 3);
  RestAt(hand, {100, 100});
  const Vec2 mark{900, 1500};
  hand.MoveTo(mark);
  const float most = style.topSpeed * engine::Time::FixedDeltaTime() * 1.001f;
  Vec2 last = hand.Position();
  float fastest = 0;
  const int frames = FramesUntil(hand, [&] {
    fastest = std::max(fastest, glm::length(hand.Position() - last));
    last = hand.Position();
    return hand.Idle();
  });
  EXPECT_LE(fastest, most);
  EXPECT_GT(fastest, 0.9f * most) << "a long move goes at the top speed";
  EXPECT_LT(frames, 600);
  EXPECT_LT(glm::length(hand.Position() - mark), 4 * style.sigma);
}

TEST_F(HumanHandTest, AnswersAChangeOfMindOnlyAtItsNextLook) {
  HumanStyle style = Steady();
  style.farMove = 1e6f;  // no throws: the path turns only at a look
  Hand hand(world.Pointer(), style, 11);
  double soonest = 1, latest = 0;
  for (int trial = 0; trial < 20; ++trial) {
    RestAt(hand, {270, 480});
    // Rested long: it looks at once, and heads right.
    hand.MoveTo({520, 480});
    Frame(hand);
    const double looked = engine::Time::UnscaledTime() - engine::Time::FixedDeltaTime();
    ASSERT_GT(hand.Position().x, 270);
    // Then the mark goes left: the hand keeps right until it looks again.
    hand.MoveTo({20, 480});
    float x = hand.Position().x;
    FramesUntil(hand, [&] {
      const bool turned = hand.Position().x < x;
      x = hand.Position().x;
      return turned;
    });
    const double delay = engine::Time::UnscaledTime() - engine::Time::FixedDeltaTime() - looked;
    EXPECT_GE(delay, style.reactMin - 1e-6);
    EXPECT_LE(delay, style.reactMax + engine::Time::FixedDeltaTime() + 1e-6);
    soonest = std::min(soonest, delay);
    latest = std::max(latest, delay);
  }
  EXPECT_LT(soonest, 0.18) << "the reaction time varies";
  EXPECT_GT(latest, 0.22) << "the reaction time varies";
}

TEST_F(HumanHandTest, ALongPressOvershootsAndIsPutRightBeforeItGoesDown) {
  const HumanStyle style = Steady();
  Hand hand(world.Pointer(), style, 5);
  RestAt(hand, {100, 500});
  const Vec2 mark{400, 500};
  hand.Press(mark);
  float farthest = 0;
  FramesUntil(hand, [&] {
    farthest = std::max(farthest, hand.Position().x);
    EXPECT_TRUE(!hand.Down() || hand.Position() == mark) << "down only once put right";
    return hand.Down();
  });
  ASSERT_TRUE(hand.Down());
  EXPECT_EQ(hand.Position(), mark);
  EXPECT_GE(farthest - mark.x, style.overshootMin * 300 - 0.01f);
  EXPECT_LE(farthest - mark.x, style.overshootMax * 300 + 0.01f);
  // A short press lands without a throw.
  hand.Release();
  FramesUntil(hand, [&] { return hand.Idle(); });
  const Vec2 near = mark + Vec2{style.farMove / 2, 0};
  hand.Press(near);
  FramesUntil(hand, [&] {
    EXPECT_LE(hand.Position().x, near.x);
    return hand.Down();
  });
  EXPECT_EQ(hand.Position(), near);
}

TEST_F(HumanHandTest, TheSameSeedPlaysTheSameHand) {
  // Where each press lands, from the same start.
  auto path = [&](uint64_t seed) {
    world.Pointer().MoveTo({260, 480});
    Hand hand(world.Pointer(), HumanStyle::ForScreen(540, 960), seed);
    std::vector<Vec2> out;
    const Vec2 marks[] = {{50, 50}, {500, 900}, {260, 480}, {262, 478}};
    for (const Vec2& mark : marks) {
      hand.Press(mark);
      FramesUntil(hand, [&] { return hand.Down(); });
      out.push_back(hand.Position());
      hand.Release();
      FramesUntil(hand, [&] { return hand.Idle(); });
    }
    return out;
  };
  const auto first = path(42);
  EXPECT_EQ(path(42), first);
  EXPECT_NE(path(43), first);
}

TEST_F(HumanHandTest, TheExactHandPassesEverythingStraightOn) {
  Hand hand(world.Pointer());
  EXPECT_FALSE(hand.Human());
  hand.Press({10, 20});
  EXPECT_TRUE(hand.Down());
  EXPECT_TRUE(hand.Held());
  hand.MoveTo({30, 40});
  EXPECT_EQ(hand.Position(), Vec2(30, 40));
  EXPECT_TRUE(hand.Idle());
  hand.Release();
  EXPECT_FALSE(hand.Down());
  EXPECT_FALSE(hand.Held());
}

}  // namespace
