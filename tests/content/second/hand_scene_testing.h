#pragma once
// The second hand's scene on the build's packages, with normal level 1 current, a play view
// stand-in on the hand's seam (the step wheel's next-step button, the next-finger button, the
// clippers' failure) and the hand driven once per frame; and the aiming a player's eye does: move
// the pointer until a tool point shows over a world point.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/second/hand_scene.h"
#include "content/templates/models.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/second/hand/asset_bundle_manager.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/hand/play_tool_step.h"
#include "tests/support/test_world.h"

namespace hand_testing {

using engine::Vec2;
using engine::Vec3;

struct PlayViewStandIn : HandPlayViewCalls {
  int totalStep = 0, nextStepShown = 0, nextFingerShown = 0, failed = 0;
  engine::Ref<PlayToolStep> wheel;
  void SetTotalStep(int steps) override {
    totalStep = steps;
    if (wheel) wheel->Init(steps);
  }
  void ShowNextStepBtn() override { ++nextStepShown; }
  void ShowNextFingerOrPhoto() override { ++nextFingerShown; }
  void ShowClipperFailed() override { ++failed; }
};

// Whoever runs the level drives the hand once per frame.
class HandDriver : public engine::Behaviour {
 public:
  void Update() override {
    if (HandControl::Instance) HandControl::Instance->FrameUpdate();
  }
};

class HandSceneWorld {
 public:
  explicit HandSceneWorld(int levelType = 1, int level = 1) {
    content::RegisterContentKinds();
    auto* bundles = world.Create("AssetBundle")->AddComponent<AssetBundleManager>();
    auto* paints = world.Create("PaintAssetBundle")->AddComponent<PaintAssetBundleMananger>();
    bundles->Init();
    paints->Init();
    EXPECT_TRUE(world.StepUntil([&] { return bundles->_spriteAb != nullptr; }));
    bool open = false;
    paints->LoadPaintAssetBundle(levelType, level, [&] { open = true; });
    EXPECT_TRUE(world.StepUntil([&] { return open; }));
    view = std::make_shared<PlayViewStandIn>();
    view->wheel = world.Create("Wheel")->AddComponent<PlayToolStep>();
    HandSeams::SetPlayView(view);
    scene = content::BuildHandScene();
    content::StartHandScene(scene);
    world.Create("HandDriver")->AddComponent<HandDriver>();
  }

  /// Steers the pointer (held) until `point` shows over `target` on the screen, then holds it
  /// there while `done` is false; whether `done` came within `maxFrames`.
  bool Aim(const engine::Transform* point, const std::function<Vec3()>& target, const std::function<bool()>& done,
           int maxFrames = 240) {
    const engine::Camera* camera = engine::Camera::Main();
    int frames = world.Pointer().Steer(
        [&]() -> std::optional<Vec2> {
          if (done()) return std::nullopt;
          const Vec3 at = camera->WorldToScreenPoint(point->Position());
          const Vec3 want = camera->WorldToScreenPoint(target());
          const Vec2 pos = world.Pointer().Position();
          return Vec2{pos.x + (want.x - at.x), pos.y + (want.y - at.y)};
        },
        maxFrames);
    return frames < maxFrames && done();
  }

  engine::testing::TestWorld world;
  std::shared_ptr<PlayViewStandIn> view;
  content::HandScene scene;
};

}  // namespace hand_testing
