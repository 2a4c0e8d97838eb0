#include "content/draw/sdf.h"

#include <gtest/gtest.h>

namespace content::draw {
namespace {

// The generator places hearts by their centre and the interface stands them on their tip; both
// must be the same shape, half its size apart.
TEST(SdfTest, AHeartOnItsTipIsTheCentredHeartRaisedByHalfItsSize) {
  const float size = 40;
  const Vec2 tip{100, 50};
  for (float x = 60; x <= 140; x += 7.5f) {
    for (float y = 30; y <= 110; y += 7.5f) {
      const Vec2 p{x, y};
      EXPECT_NEAR(sdf::HeartOnTip(p, tip, size), sdf::Heart(p, tip + Vec2{0, size * 0.5f}, size), 1e-3f)
          << x << "," << y;
    }
  }
  EXPECT_NEAR(sdf::HeartOnTip(tip, tip, size), 0, 1e-4f);                // the tip is on the outline
  EXPECT_LT(sdf::HeartOnTip(tip + Vec2{0, size * 0.5f}, tip, size), 0);  // the middle is inside
}

TEST(SdfTest, ShapesMeasureTheirDistance) {
  EXPECT_FLOAT_EQ(sdf::Box({15, 0}, {0, 0}, {10, 5}), 5);
  EXPECT_FLOAT_EQ(sdf::Box({0, 0}, {0, 0}, {10, 5}), -5);
  // A rounded corner measures from its arc: the corner point is radius * (sqrt 2 - 1) outside.
  EXPECT_NEAR(sdf::Box({10, 5}, {0, 0}, {10, 5}, 4), 4 * (std::sqrt(2.0f) - 1), 1e-5f);
  EXPECT_FLOAT_EQ(sdf::Segment({5, 3}, {0, 0}, {10, 0}, 1), 2);
  EXPECT_FLOAT_EQ(sdf::Segment({-3, 4}, {0, 0}, {10, 0}, 1), 4);  // past an end, from the end
  EXPECT_NEAR(sdf::Triangle({0.5f, -1}, {0, 0}, {1, 0}, {0.5f, 1}), 1, 1e-6f);
  EXPECT_LT(sdf::Triangle({0.5f, 0.3f}, {0, 0}, {1, 0}, {0.5f, 1}), 0);
  // The winding does not matter.
  EXPECT_NEAR(sdf::Triangle({0.5f, -1}, {0.5f, 1}, {1, 0}, {0, 0}), 1, 1e-6f);
}

}  // namespace
}  // namespace content::draw
