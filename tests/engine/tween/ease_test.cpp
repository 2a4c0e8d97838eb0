/*
 * Checks the easing functions against hand-computed numbers. Each test calls Evaluate with a curve
 * and a progress value, or converts between a curve and its name. The table kAll drives both the
 * endpoint test and the name round trip, while the formula and overshoot tests pick their own
 * curves and points. Nothing is shared between tests except that constant table, so they can run
 * in any order.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Listed by hand: Linear plus ten families of In, Out and InOut, 31 in all. A new curve has to be
// added here, or the loops over this table will not reach it.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  for (Ease ease : kAll) {
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6) << EaseName(ease);
    // Progress outside 0 to 1 gives the end values, even for curves such as Back and Elastic that
    // leave that range in between.
    EXPECT_NEAR(Evaluate(ease, -0.5f), 0, 1e-6) << EaseName(ease) << ": progress is clamped";
    EXPECT_NEAR(Evaluate(ease, 1.5f), 1, 1e-6) << EaseName(ease) << ": progress is clamped";
  }
}

TEST(EaseTest, CurvesFollowTheStandardFormulas) {
  struct Case {
    Ease ease;
    float t;
    double expected;  // worked out by hand from the formulas
  };
  // The default overshoot of the Back curves. InBack at 0.5 is 2.70158 * 0.125 - 1.70158 * 0.25,
  // about -0.0877, and OutBack mirrors it to about 1.0877.
  const double s = 1.70158;
  const double pi = 3.14159265358979;
  // InOut entries are easy to derive from the In curve: at 0.25 the value is half of In at 0.5, so
  // InOutQuad gives 0.25 / 2 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3},
      {Ease::InSine, 0.5f, 1 - std::cos(pi / 4)},
      {Ease::OutSine, 0.5f, std::sin(pi / 4)},
      {Ease::InOutSine, 0.25f, (1 - std::cos(pi / 4)) / 2},
      {Ease::InQuad, 0.5f, 0.25},
      {Ease::OutQuad, 0.5f, 0.75},
      {Ease::OutQuad, 0.25f, 0.4375},
      {Ease::InOutQuad, 0.25f, 0.125},
      {Ease::InOutQuad, 0.75f, 0.875},
      {Ease::InCubic, 0.5f, 0.125},
      {Ease::OutCubic, 0.5f, 0.875},
      {Ease::InOutCubic, 0.25f, 0.0625},
      {Ease::InQuart, 0.5f, 0.0625},
      {Ease::OutQuart, 0.5f, 0.9375},
      {Ease::InOutQuart, 0.25f, 0.03125},
      {Ease::InQuint, 0.5f, 0.03125},
      {Ease::OutQuint, 0.5f, 0.96875},
      {Ease::InOutQuint, 0.75f, 1 - 0.5 * 0.03125},
      {Ease::InExpo, 0.5f, 0.03125},
      {Ease::OutExpo, 0.5f, 0.96875},
      {Ease::InOutExpo, 0.25f, 0.015625},
      {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75)},
      {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75)) / 2},
      {Ease::InBack, 0.5f, (s + 1) * 0.125 - s * 0.25},
      {Ease::OutBack, 0.5f, 1 - (s + 1) * 0.125 + s * 0.25},
      {Ease::InOutBack, 0.5f, 0.5},
      {Ease::InElastic, 0.5f, -0.015625},
      {Ease::OutElastic, 0.5f, 1.015625},
      {Ease::InOutElastic, 0.5f, 0.5},
      {Ease::OutBounce, 0.5f, 0.765625},
      {Ease::OutBounce, 0.2f, 7.5625 * 0.04},
      {Ease::InBounce, 0.5f, 0.234375},
      {Ease::InOutBounce, 0.25f, (1 - 0.765625) / 2},
  };
  for (const Case& c : cases) {
    // Evaluate returns a float while the expected values are doubles, so the tolerance leaves room
    // for rounding in the sines, roots and powers.
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-5) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, BackCurvesOvershootByAboutATenthAndTheOvershootIsAdjustable) {
  float peak = 0, dip = 0;
  // Samples 1001 points, dense enough to land close to the true extremes.
  for (int i = 0; i <= 1000; ++i) {
    peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.0f));
    dip = std::min(dip, Evaluate(Ease::InBack, i / 1000.0f));
  }
  EXPECT_NEAR(peak, 1.1, 0.01);
  EXPECT_NEAR(dip, -0.1, 0.01);
  // With overshoot 0 the formula shrinks to 1 - 0.5^3 = 0.875.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0), 0.875, 1e-6) << "no overshoot is OutCubic";
}

TEST(EaseTest, NamesRoundTrip) {
  for (Ease ease : kAll) EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  // Lookup ignores case, but the whole name must match: one extra letter gives nullopt.
  EXPECT_EQ(EaseFromName("outquart"), Ease::OutQuart);
  EXPECT_EQ(EaseFromName("OutBackk"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
