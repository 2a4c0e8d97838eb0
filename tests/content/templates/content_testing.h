#pragma once
// A test world holding the generated play-field content: the resource kinds and templates
// registered, a portrait 1080 x 1920 screen, the camera, the light and the tool rig. The tool's
// places are play's own table (game/tables/play_field.h).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/math/math.h"
#include "game/tables/play_field.h"
#include "tests/support/test_world.h"

namespace content_testing {

using engine::Vec3;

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
