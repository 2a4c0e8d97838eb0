// The bots' aim: whatever the tool's scale to the touch (one to one, held back on the thumb,
// faster), or a stretch where the tool's limits hold it still, the steered touch brings the
// working point within half a pixel of the target in a few steps, and it then stays put.
#include "app/bot/hand_eye.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using engine::Vec2;

struct AimCase {
  const char* name;
  float scale;     // screen pixels the tool moves for one of the touch
  float heldLeft;  // the tool stays left of this x, whatever the touch does (0: no limit)
  Vec2 target;
  int steps;       // steps it may take before it shows on the target
};

void PrintTo(const AimCase& c, std::ostream* os) { *os << c.name; }

class AimTest : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimTest, BringsTheWorkingPointOverTheTarget) {
  const AimCase& k = GetParam();
  const Vec2 landing{400, 600}, offset{-35, 80};  // the tool sits off the finger where it landed
  Vec2 touch = landing;
  auto tool = [&] {
    Vec2 p = landing + offset + (touch - landing) * k.scale;
    if (k.heldLeft > 0) p.x = std::min(p.x, k.heldLeft);
    return p;
  };
  bot::Aim aim(tool);
  int steps = 0;
  while (std::optional<Vec2> next = aim.Step(k.target, touch)) {
    ASSERT_LT(++steps, k.steps + 1) << "still off by " << std::hypot(aim.Point().x - k.target.x, aim.Point().y - k.target.y);
    touch = *next;
  }
  EXPECT_LT(std::hypot(aim.Point().x - k.target.x, aim.Point().y - k.target.y), 0.5f);
  EXPECT_FALSE(aim.Step(k.target, touch)) << "on the target it stays";
}

INSTANTIATE_TEST_SUITE_P(
    Tools, AimTest,
    ::testing::Values(AimCase{"OneToOneAtOnce", 1, 0, {120, 900}, 1},
                      AimCase{"HalfAsFastOnTheThumb", 0.5f, 0, {120, 900}, 3},
                      AimCase{"ThreeTimesFaster", 3, 0, {700, 300}, 3},
                      AimCase{"AShortHopBelowWhatTeaches", 0.5f, 0, {366, 681.5f}, 6},
                      // Held by its limits the tool teaches nothing; the gain it had stays.
                      AimCase{"HeldThenFree", 1, 300, {250, 700}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
