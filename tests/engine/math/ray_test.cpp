#include "engine/math/ray.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Distances along a ray are world units, so the direction is normalised; a zero direction, which
// has none, looks forward rather than poisoning every hit with NaN.
TEST(RayTest, DirectionIsNormalisedAndZeroLooksForward) {
  Ray r({1, 2, 3}, {0, 0, -5});
  EXPECT_FLOAT_EQ(glm::length(r.direction), 1);
  EXPECT_EQ(r.GetPoint(2), Vec3(1, 2, 1));
  Ray none({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(none.direction, math::kForward);
  EXPECT_EQ(Ray().GetPoint(3), Vec3(0, 0, 3));
}

}  // namespace
}  // namespace engine
