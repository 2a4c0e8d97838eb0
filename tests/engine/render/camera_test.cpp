/*
 * Checks how a camera maps world points to screen pixels and back, and which camera counts as the
 * main one. Screen points are in pixels from the lower left corner, with z holding the depth along
 * the camera's forward axis. The mapping tests set the screen size first, because the expected
 * pixels depend on it.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::TestWorld;

// The tolerance is an argument because callers compare both world units and pixels, which need
// different ones.
void ExpectNear(Vec3 a, Vec3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Angles are in degrees, and fov is the vertical field of view.
struct Pose {
  Vec3 position;
  Vec3 euler;
  float fov;
};

class CameraRoundTrip : public ::testing::TestWithParam<Pose> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBack) {
  TestWorld world;
  Screen::SetSize(1080, 1920);
  GameObject* go = world.Create("MainCamera");
  go->GetTransform()->SetPosition(GetParam().position);
  go->GetTransform()->SetEulerAngles(GetParam().euler);
  auto* cam = go->AddComponent<Camera>();
  cam->SetFieldOfView(GetParam().fov);
  const Transform* t = go->GetTransform();
  // Points in the camera's own space, all with positive z and so in front of it.
  for (Vec3 local : {Vec3{0, 0, 5}, Vec3{1.5f, -2, 7}, Vec3{-0.3f, 0.8f, 1.2f}}) {
    const Vec3 worldPoint = t->Position() + t->Rotation() * local;
    const Vec3 screen = cam->WorldToScreenPoint(worldPoint);
    EXPECT_NEAR(screen.z, local.z, 1e-4f);  // depth along the camera's forward
    ExpectNear(cam->ScreenToWorldPoint(screen), worldPoint, 1e-3f);
    const Ray ray = cam->ScreenPointToRay(screen);
    // The point on the ray's line nearest to worldPoint; the formula holds only for a direction of
    // length 1. It equals worldPoint just when the line passes through it.
    const Vec3 along = ray.origin + ray.direction * glm::dot(worldPoint - ray.origin, ray.direction);
    ExpectNear(along, worldPoint, 1e-3f);  // the ray passes through the point
  }
  // The screen's centre looks straight ahead; right and up are +x and +y on screen.
  ExpectNear(cam->WorldToScreenPoint(t->Position() + t->Forward() * 3.0f), {540, 960, 3}, 1e-2f);
  const Vec3 right = cam->WorldToScreenPoint(t->Position() + t->Forward() * 3.0f + t->Right());
  const Vec3 up = cam->WorldToScreenPoint(t->Position() + t->Forward() * 3.0f + t->Up());
  // How far one unit moves on screen depends on the pose's field of view, so only the direction is
  // checked.
  EXPECT_GT(right.x, 540);
  EXPECT_GT(up.y, 960);
}

// Starts with a camera that is not turned, then adds pitch and yaw, and last a negative pitch, a
// yaw beyond 180 degrees and some roll.
INSTANTIATE_TEST_SUITE_P(Poses, CameraRoundTrip,
                         ::testing::Values(Pose{{0, 0, 0}, {0, 0, 0}, 60}, Pose{{1, 2, -10}, {20, 30, 0}, 40},
                                           Pose{{-3, 0.5f, 4}, {-10, 200, 15}, 90}));

TEST(CameraTest, VerticalFieldOfViewSpansTheScreenHeight) {
  TestWorld world;
  Screen::SetSize(1080, 1920);
  auto* cam = world.Create("cam")->AddComponent<Camera>();
  cam->SetFieldOfView(90);
  // At depth 1 a 90 degree view spans y from -1 to 1: y = 1 is the top edge.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 1, 1}).y, 1920, 1e-2f);
  // The half width at depth 1 is the aspect ratio, 1080/1920 = 0.5625, so x = -0.5625 falls on the
  // left edge.
  EXPECT_NEAR(cam->WorldToScreenPoint({-1080.0f / 1920.0f, 0, 1}).x, 0, 1e-2f);
}

TEST(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
  TestWorld world;
  EXPECT_EQ(Camera::Main(), nullptr);
  // Created first and never tagged, so it is the fallback whenever the tagged camera drops out.
  auto* plain = world.Create("plain")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), plain);
  GameObject* tagged = world.Create("tagged");
  tagged->SetTag("MainCamera");
  auto* main = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), main);
  tagged->SetActive(false);
  EXPECT_EQ(Camera::Main(), plain);
  // Active again, so that in the next check only the disabled component can rule the camera out.
  tagged->SetActive(true);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), plain);
  main->SetEnabled(true);
  // The answer must change at once, with no frame stepped in between.
  DestroyImmediate(tagged);
  EXPECT_EQ(Camera::Main(), plain);
}

}  // namespace
}  // namespace engine
