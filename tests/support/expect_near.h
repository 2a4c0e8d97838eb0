#pragma once
// Comparison of vectors within a tolerance, component by component, so a failure names the axis.
#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine::testing {

inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace engine::testing
