#pragma once
// A test world holding the generated play-field content: the resource kinds and templates
// registered, a portrait 1080 x 1920 screen, the camera, the light and the tool rig.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/math/math.h"
#include "tests/support/test_world.h"

namespace content_testing {

using engine::Vec3;

/// The play field's tool table: start position and scale, and the clamp rectangle, per finger.
struct ToolStart {
  Vec3 position;
  Vec3 scale;
  float minX, maxX, minZ, maxZ;
};

inline const std::array<ToolStart, 5> kToolStarts = {{
    {{8.601f, 3.26f, -12.44f}, {0.7f, 0.7f, 0.7f}, 5.82f, 9.57f, -13.8f, -7.54f},
    {{6.21f, 2.08f, -14.21f}, {0.8f, 0.8f, 0.8f}, 3.294f, 7.00257f, -16.0529f, -9.15f},
    {{2.92f, 2.5f, -18.11f}, {0.88f, 0.88f, 0.88f}, -0.6109815f, 3.749123f, -20.50578f, -11.81975f},
    {{-1.59f, 2.0285f, -16.28f}, {0.85f, 0.88f, 0.88f}, -4.85825f, -0.293f, -18.588f, -10.42f},
    {{-5.262f, -0.8f, -4.982f}, {0.8f, 0.8f, 0.8f}, -8.135f, -4.584f, -6.2f, -1.17f},
}};

inline constexpr int kScreenWidth = 1080, kScreenHeight = 1920;

class ContentWorld {
 public:
  ContentWorld() {
    engine::Screen::SetSize(kScreenWidth, kScreenHeight);
    content::RegisterContentKinds();
    content::RegisterContentTemplates();
    camera = content::CreateMainCamera();
    anchor = content::CreateToolRig();
  }

  engine::testing::TestWorld world;
  engine::GameObject* camera = nullptr;
  engine::GameObject* anchor = nullptr;
};

}  // namespace content_testing
