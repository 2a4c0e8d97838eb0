// The engine's conventions: left-handed, y up, z forward, x right, degrees, Euler angles applied
// z, then x, then y. Each case below gives a different answer under a right-handed system or
// another Euler order, so a wrong convention fails here rather than as a mirrored scene.
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include "tests/support/expect_near.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(MathTest, EulerAnglesFollowTheEngineConvention) {
  // Left-handed, y up: 90 degrees about y turns forward (z) to the right (x); about x turns
  // forward down; about z turns right up.
  ExpectNear(math::Euler(0, 90, 0) * math::kForward, math::kRight);
  ExpectNear(math::Euler(90, 0, 0) * math::kForward, -math::kUp);
  ExpectNear(math::Euler(0, 0, 90) * math::kRight, math::kUp);
  // z applies first, then x, then y.
  Quat q = math::Euler(30, 40, 50);
  Quat composed = math::AngleAxis(40, math::kUp) * math::AngleAxis(30, math::kRight) *
                  math::AngleAxis(50, math::kForward);
  EXPECT_LT(math::Angle(q, composed), 1e-3f);
  for (Vec3 e : {Vec3{30, 40, 50}, Vec3{350, 10, 200}, Vec3{0, 270, 0}, Vec3{89, 0, 0}, Vec3{300, 120, 45}}) {
    EXPECT_LT(math::Angle(math::Euler(math::EulerAngles(math::Euler(e))), math::Euler(e)), 1e-2f)
        << e.x << "," << e.y << "," << e.z;
  }
  ExpectNear(math::EulerAngles(math::Euler(-10, 370, 0)), {350, 10, 0}, 1e-3f);
}

TEST(MathTest, AnglesWrapTheShortWay) {
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(math::WrapAngle(-90), 270);
  EXPECT_FLOAT_EQ(math::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(math::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(math::MoveTowards(9, 10, 3), 10);
}

struct EulerCase {
  Vec3 degrees;
  Vec3 from, to;  // the rotation turns `from` into `to`
};

class EulerOrderTest : public ::testing::TestWithParam<EulerCase> {};

// Two turns that do not commute: with y before x, or x before z, the vector lands elsewhere.
TEST_P(EulerOrderTest, ZThenXThenY) {
  const EulerCase& c = GetParam();
  ExpectNear(math::Euler(c.degrees) * c.from, c.to);
}

INSTANTIATE_TEST_SUITE_P(Turns, EulerOrderTest,
                         ::testing::Values(
                             // x turns forward down; y then leaves down alone (y first: right).
                             EulerCase{{90, 90, 0}, math::kForward, -math::kUp},
                             // z turns right up; y then leaves up alone (y first: back).
                             EulerCase{{0, 90, 90}, math::kRight, math::kUp},
                             // z turns right up; x then turns up forward (x first: right stays up).
                             EulerCase{{90, 0, 90}, math::kRight, math::kForward},
                             // Negative and beyond a full turn mean the same as their wrapped angles.
                             EulerCase{{0, -90, 0}, math::kForward, -math::kRight},
                             EulerCase{{0, 450, 0}, math::kForward, math::kRight}));

TEST(MathTest, AngleAxisIsLeftHandedForAnyAxisLength) {
  // Positive about y turns z towards x, about x turns y towards z, about z turns x towards y.
  ExpectNear(math::AngleAxis(90, {0, 5, 0}) * math::kForward, math::kRight);
  ExpectNear(math::AngleAxis(90, math::kRight) * math::kUp, math::kForward);
  ExpectNear(math::AngleAxis(90, math::kForward) * math::kRight, math::kUp);
  ExpectNear(math::AngleAxis(-90, math::kUp) * math::kRight, math::kForward);
}

TEST(MathTest, EulerAnglesAtGimbalLockPutTheFreeTurnInY) {
  // Looking straight down, only y + z is defined: the read-back keeps the rotation with z at 0.
  Quat q = math::Euler(90, 30, 20);
  Vec3 e = math::EulerAngles(q);
  EXPECT_NEAR(e.x, 90, 1e-2f);
  EXPECT_NEAR(e.z, 0, 1e-3f);
  EXPECT_LT(math::Angle(math::Euler(e), q), 1e-2f);
  for (float c : {e.x, e.y, e.z}) {
    EXPECT_GE(c, 0);
    EXPECT_LT(c, 360);
  }
}

TEST(MathTest, LookRotationPointsForwardWithUpInItsPlane) {
  for (Vec3 forward : {Vec3{1, 0, 0}, Vec3{0, 0, -3}, Vec3{1, 2, 3}, Vec3{-4, -1, 0.5f}}) {
    Quat q = math::LookRotation(forward, math::kUp);
    ExpectNear(q * math::kForward, glm::normalize(forward));
    Vec3 up = q * math::kUp;
    EXPECT_NEAR(glm::dot(up, glm::normalize(forward)), 0, 1e-4f);
    EXPECT_GT(up.y, 0) << "up stays on the side of the given up";
    // Left-handed: right is up x forward.
    ExpectNear(q * math::kRight, glm::cross(up, q * math::kForward));
  }
  EXPECT_LT(math::Angle(math::LookRotation(math::kRight), math::Euler(0, 90, 0)), 1e-3f);
  ExpectNear(math::LookRotation({0, 0, -1}) * math::kRight, -math::kRight);
}

TEST(MathTest, LookRotationOfDegenerateInputStaysARotation) {
  EXPECT_LT(math::Angle(math::LookRotation({0, 0, 0}), Quat{1, 0, 0, 0}), 1e-4f);
  for (Vec3 forward : {Vec3{0, 2, 0}, Vec3{0, -1, 0}}) {
    Quat q = math::LookRotation(forward, math::kUp);
    ExpectNear(q * math::kForward, glm::normalize(forward));
    EXPECT_NEAR(glm::length(q), 1, 1e-4f);
  }
}

TEST(MathTest, SlerpTakesTheShortArcAndClamps) {
  Quat a = math::Euler(0, 10, 0), b = math::Euler(0, 350, 0);
  EXPECT_LT(math::Angle(math::Slerp(a, b, 0.5f), Quat{1, 0, 0, 0}), 1e-3f);
  EXPECT_LT(math::Angle(math::Slerp(a, b, 2.0f), b), 1e-3f);
  EXPECT_LT(math::Angle(math::Slerp(a, b, -1.0f), a), 1e-3f);
  // q and -q are one rotation.
  EXPECT_NEAR(math::Angle(a, -a), 0, 1e-2f);
  EXPECT_NEAR(math::Angle(Quat{1, 0, 0, 0}, math::Euler(0, 90, 0)), 90, 1e-3f);
}

TEST(MathTest, TrsScalesThenRotatesThenTranslates) {
  Mat4 m = math::TRS({10, 0, 0}, math::Euler(0, 90, 0), {2, 1, 1});
  // (1, 0, 0) scaled to (2, 0, 0), turned about y to (0, 0, -2), moved by (10, 0, 0).
  ExpectNear(math::TransformPoint(m, {1, 0, 0}), {10, 0, -2});
  ExpectNear(math::TransformVector(m, {1, 0, 0}), {0, 0, -2});
  ExpectNear(math::TransformPoint(m, {0, 0, 1}), {11, 0, 0});
}

TEST(MathTest, WrapAndDeltaStayInTheirHalfOpenRanges) {
  struct Case {
    float a, b, delta;
  };
  for (Case c :
       {Case{0, 180, 180}, Case{180, 0, 180}, Case{0, 540, 180}, Case{-720, 10, 10}, Case{90, 90, 0}}) {
    EXPECT_FLOAT_EQ(math::DeltaAngle(c.a, c.b), c.delta) << c.a << " to " << c.b;
  }
  for (float d : {360.0f, -360.0f, 720.0f, -1e-7f}) {
    float w = math::WrapAngle(d);
    EXPECT_GE(w, 0) << d;
    EXPECT_LT(w, 360) << d;
  }
  EXPECT_FLOAT_EQ(math::WrapAngle(725.5f), 5.5f);
}

TEST(MathTest, LerpClampsUnlessToldNot) {
  EXPECT_FLOAT_EQ(math::Lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(math::Lerp(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(math::LerpUnclamped(2, 4, 1.5f), 5);
  ExpectNear(math::Lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 3), {2, 4, 6});
  EXPECT_FLOAT_EQ(math::LerpAngle(10, 350, 2), -10);  // the short way round, clamped, not wrapped
  Color c = Color::Lerp(Color::Black(), Color::White(), 2);
  EXPECT_EQ(c, Color::White());
  EXPECT_EQ(Color::FromBytes(255, 0, 51), (Color{1, 0, 0.2f, 1}));
}

}  // namespace
}  // namespace engine
