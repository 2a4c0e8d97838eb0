#include "engine/render/view_volume.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// A camera at the origin looking along +z (near 0.3, far 1000 by default) and unit boxes placed
// about it: only a box wholly beyond one side of the view may be left out.
TEST(ViewVolume, LeavesOutOnlyBoxesWhollyBeyondOneSide) {
  testing::TestWorld world;
  Screen::SetSize(100, 100);
  auto* camera = world.Create("MainCamera")->AddComponent<Camera>();
  camera->SetFieldOfView(60);
  const Mat4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
  const Bounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  struct Case {
    const char* what;
    Vec3 at;
    float scale;
    bool outside;
  };
  // At depth 10 the view is about 11.5 wide, edges at x = +-5.77.
  for (const Case& c : {Case{"ahead", {0, 0, 10}, 1, false},
                        Case{"across the right edge", {5.9f, 0, 10}, 1, false},
                        Case{"across the near plane", {0, 0, 0.4f}, 1, false},
                        Case{"around the camera", {0, 0, 0}, 4, false},
                        Case{"across the upper right corner", {6.2f, 6.2f, 10}, 1, false},
                        Case{"left", {-7, 0, 10}, 1, true},
                        Case{"right", {7, 0, 10}, 1, true},
                        Case{"below", {0, -7, 10}, 1, true},
                        Case{"above", {0, 7, 10}, 1, true},
                        Case{"behind the camera", {0, 0, -3}, 1, true},
                        Case{"beyond the far plane", {0, 0, 1200}, 1, true}}) {
    SCOPED_TRACE(c.what);
    const Mat4 model = math::TRS(c.at, Quat(1, 0, 0, 0), Vec3(c.scale));
    EXPECT_EQ(OutsideViewVolume(viewProjection * model, unit), c.outside);
  }
}

}  // namespace
}  // namespace engine
