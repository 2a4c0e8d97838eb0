/*
 * Checks that the static calls of AnimatorControll write each parameter to both animators held in
 * its shared record, the camera's and the hand's. A second part destroys the hand and calls again,
 * to show that the camera is still written.
 */
#include "game/live/flow/animator_controll.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace {

// Parameters of the camera and hand controllers; no poses are needed to read them back.
constexpr const char* kController = R"({"kind": "AnimatorController", "default": "Hold",
  "parameters": {"Finger": {"type": "float"}, "Quick": {"type": "bool"}, "ComeBack": {"type": "bool"},
                 "ComePlay": {"type": "int"}},
  "states": [{"name": "Hold", "pose": "Hold"}], "poses": {"Hold": {}}})";

TEST(AnimatorControllTest, EachParameterReachesTheCameraAndTheHand) {
  engine::testing::TestWorld world;
  auto controller = engine::AnimatorController::Parse(kController, "test");
  ASSERT_TRUE(controller);
  engine::Animator* camera = world.Create("MainCamera")->AddComponent<engine::Animator>();
  engine::Animator* hand = world.Create("Hand")->AddComponent<engine::Animator>();
  camera->SetController(controller);
  hand->SetController(controller);
  // The calls below take no animator, so the two they write to must be assigned here first.
  AnimatorControll::shared.cameraAnimator = camera;
  AnimatorControll::shared.fingerAnimator = hand;

  AnimatorControll::SwitchState("Finger", 3);
  AnimatorControll::Quick("Quick", true);
  AnimatorControll::Reset("ComeBack", true);
  AnimatorControll::ComePlay("ComePlay", 4);
  for (engine::Animator* a : {camera, hand}) {
    EXPECT_EQ(a->GetFloat("Finger"), 3);
    EXPECT_TRUE(a->GetBool("Quick"));
    EXPECT_TRUE(a->GetBool("ComeBack"));
    EXPECT_EQ(a->GetInteger("ComePlay"), 4);
  }

  // The hand goes at once and fingerAnimator is not reassigned. The new value 1 differs from the 3
  // written before, so the camera's reading proves that this call got through.
  engine::DestroyImmediate(hand->GetGameObject());
  AnimatorControll::SwitchState("Finger", 1);  // the hand of a level just left: skipped
  EXPECT_EQ(camera->GetFloat("Finger"), 1);
}

}  // namespace
