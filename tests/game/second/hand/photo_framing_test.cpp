// Framing the finished hand for the photo: wherever the camera starts, the points end up in the
// photo's square, centred, their wider extent the share of its side asked for, the camera turned
// as it was.
#include "game/second/hand/photo_framing.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

struct Case {
  const char* name;
  int width, height;
  Vec3 cameraStart;
  std::vector<Vec3> points;
};

TEST(PhotoFramingTest, ThePointsFillThePhotosSquareCentred) {
  // A hand's five nails spread wide, a tight cluster, and a camera that starts behind the points.
  const std::vector<Vec3> nails = {{7.4f, 1.5f, -11.5f},
                                   {3.7f, 1.6f, -13.8f},
                                   {0, 1.7f, -14.6f},
                                   {-3.7f, 1.6f, -13.6f},
                                   {-8.2f, 1.1f, -7}};
  const Case cases[] = {
      {"wide hand, portrait", 1080, 1920, {7.4f, 12.7f, -20}, nails},
      {"wide hand, tall phone", 1080, 2340, {0, 0, 0}, nails},
      {"a cluster", 1080, 1920, {0, 12, -30}, {{0, 0, 0}, {0.2f, 0, 0.1f}, {-0.1f, 0.1f, 0.3f}}},
      {"camera beyond the points", 1080, 1920, {0, -5, 10}, nails},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestWorld world;
    engine::Screen::SetSize(c.width, c.height);
    engine::GameObject* o = world.Create("Camera");
    o->GetTransform()->SetPosition(c.cameraStart);
    o->GetTransform()->SetEulerAngles({60, 0, 0});
    engine::Camera* camera = o->AddComponent<engine::Camera>();
    camera->SetFieldOfView(35);
    const engine::Quat turned = o->GetTransform()->Rotation();
    const PhotoRect square = Photo::RectOf(c.width, c.height);

    FrameForPhoto(*camera, c.points, square, 0.86f);

    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vec3& p : c.points) {
      const Vec3 s = camera->WorldToScreenPoint(p);
      EXPECT_GT(s.z, camera->NearClipPlane()) << "in front of the camera";
      minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
      minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    EXPECT_GE(minX, square.x);
    EXPECT_LE(maxX, square.x + square.side);
    EXPECT_GE(minY, square.y);
    EXPECT_LE(maxY, square.y + square.side);
    EXPECT_NEAR(std::max(maxX - minX, maxY - minY), 0.86f * square.side, 0.02f * square.side);
    EXPECT_NEAR(0.5f * (minX + maxX), square.x + 0.5f * square.side, 2);
    EXPECT_NEAR(0.5f * (minY + maxY), square.y + 0.5f * square.side, 2);
    EXPECT_NEAR(glm::dot(o->GetTransform()->Rotation(), turned), 1, 1e-5f) << "the camera keeps its turn";
  }
}

}  // namespace
