// The like badge's count towards the total: it moves, lands exactly, and never overshoots or wraps.
#include "game/live/ui/like_counter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

constexpr float kFrame = 1.0f / 60;

// Frames the badge takes from `shown` to `target` at 60 frames a second, checking each step goes
// the right way and stops on the target; -1 if it never gets there in 10 s.
int FramesToReach(int shown, int target) {
  for (int frame = 1; frame <= 600; ++frame) {
    const int next = BadgeCountStep(shown, target, kFrame);
    if (target > shown) {
      EXPECT_GT(next, shown);
      EXPECT_LE(next, target);
    } else {
      EXPECT_LT(next, shown);
      EXPECT_GE(next, target);
    }
    if (next == target) return frame;
    shown = next;
  }
  return -1;
}

TEST(BadgeCountStep, AClaimCountsUpInUnderASecondAndSpendingCountsDown) {
  struct Case {
    int from, to;
    int withinFrames;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{0, 1000, 60}, Case{1000, 11000, 60}, Case{3000, 0, 60},
                        Case{0, 2000000, 120}, Case{INT_MIN, INT_MAX, 240}, Case{INT_MAX, INT_MIN, 240}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    const int frames = FramesToReach(c.from, c.to);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, c.withinFrames);
    if (std::abs(c.to - static_cast<long long>(c.from)) >= 1000) {
      EXPECT_GE(frames, 10) << "seen moving, not a jump";
    }
  }
}

TEST(BadgeCountStep, AtTheTargetOrAfterALongFrameItShowsTheTotal) {
  EXPECT_EQ(BadgeCountStep(1500, 1500, kFrame), 1500);
  EXPECT_EQ(BadgeCountStep(0, 5000, 1.0f), 5000);
  EXPECT_EQ(BadgeCountStep(0, 5000, 0), 1) << "a frame without time still moves a like";
}

}  // namespace
