// Rectangles have their corner at the lower left (screen and texture space) and own their lower and
// left edges only, so that tiles laid side by side claim each point once.
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, OwnsItsLowerAndLeftEdgesOnly) {
  Rect r{10, 20, 30, 40};
  EXPECT_TRUE(r.Contains({10, 20}));
  EXPECT_TRUE(r.Contains({39.99f, 59.99f}));
  EXPECT_FALSE(r.Contains({40, 30}));
  EXPECT_FALSE(r.Contains({20, 60}));
  EXPECT_FALSE(r.Contains({9.99f, 30}));
  // Two tiles sharing an edge: the point on it belongs to the upper one alone.
  Rect below{10, 0, 30, 20};
  EXPECT_FALSE(below.Contains({15, 20}));
  EXPECT_FALSE(below.Overlaps(r));
  EXPECT_TRUE(Rect({10, 19, 30, 2}).Overlaps(r));
}

TEST(RectTest, CornersCentreAndMinMaxAgree) {
  Rect r = Rect::MinMax({-2, 1}, {4, 5});
  EXPECT_EQ(r, (Rect{-2, 1, 6, 4}));
  EXPECT_EQ(r.Max(), Vec2(4, 5));
  EXPECT_EQ(r.Min(), Vec2(-2, 1));
  EXPECT_EQ(r.Center(), Vec2(1, 3));
  EXPECT_EQ(r.Size(), Vec2(6, 4));
  EXPECT_FLOAT_EQ(r.XMax(), 4);
  EXPECT_FLOAT_EQ(r.YMax(), 5);
}

}  // namespace
}  // namespace engine
