/*
 * Drives an Animator over a small Rig, Arm and Hand hierarchy and checks which state it picks, how
 * it blends objects towards that state's pose and what it reports when names or types do not fit.
 * The tests set parameters, advance the world and then read the current state and the local
 * transforms. States are tried in the order the controller lists them, so Idle, which is last and
 * has no conditions, is reached when no other state matches.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// A camera-and-hand style controller with the parameters the level flow drives.
constexpr const char* kRigController = R"({
  "kind": "AnimatorController",
  "parameters": {"Finger": {"type": "int"}, "Quick": {"type": "bool"}, "ComeBack": {"type": "bool"},
                 "ComePlay": {"type": "int"}, "Zoom": {"type": "float", "default": 1}},
  "default": "Idle",
  "poses": {
    "Finger1": {"Arm": {"position": [1, 0, 0]}, "Arm/Hand": {"rotation": [0, 90, 0]}}
  },
  "states": [
    {"name": "Menu", "when": [{"param": "ComeBack", "op": "equals", "value": true}], "blend": 1.0,
     "pose": {"": {"position": [0, 5, -10], "rotation": [20, 0, 0]}}},
    {"name": "Finger1Quick", "blend": 0.1, "pose": "Finger1",
     "when": [{"param": "Finger", "op": "equals", "value": 1}, {"param": "Quick", "op": "equals", "value": true}]},
    {"name": "Finger1", "blend": 0.5, "pose": "Finger1", "when": [{"param": "Finger", "op": "equals", "value": 1}]},
    {"name": "Finger2", "blend": 0.5, "pose": {"Arm": {"position": [-1, 2, 0], "scale": [2, 2, 2]}},
     "when": [{"param": "Finger", "op": "equals", "value": 2}]},
    {"name": "Zoomed", "blend": 0.2, "pose": {"": {"position": [0, 0, 3]}},
     "when": [{"param": "Zoom", "op": "greater", "value": 1.5}, {"param": "ComePlay", "op": "notEquals", "value": 0}]},
    {"name": "Idle", "blend": 0, "pose": {"Arm": {"position": [0, 0, 0]}}}
  ]
})";

// Builds the hierarchy that the controller's pose paths expect: "Arm" and "Arm/Hand" are looked up
// below the rig, so the object names and their nesting must match the JSON.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_ = world_.Create("Rig");
    arm_ = world_.Create("Arm", rig_->GetTransform())->GetTransform();
    hand_ = world_.Create("Hand", arm_)->GetTransform();
    animator_ = rig_->AddComponent<Animator>();
    auto controller = AnimatorController::Parse(kRigController, "Anim/Rig");
    ASSERT_TRUE(controller);
    animator_->SetController(controller);
    // One frame lets the animator enter Idle, whose blend of 0 puts Arm at the origin at once. The
    // tests therefore start from a known pose.
    world_.StepFrames(1);
    ASSERT_EQ(animator_->CurrentState(), "Idle");
  }

  testing::TestWorld world_;
  // These raw pointers do not keep their objects alive; a test that destroys one must not use its
  // pointer afterwards.
  GameObject* rig_ = nullptr;
  Transform* arm_ = nullptr;
  Transform* hand_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, ReachesPoseWithinBlendTime) {
  // Quick is still false, so Finger1Quick is passed over and Finger1 is taken with its blend of
  // 0.5 s. Arm goes from x = 0 to 1, which puts it near 0.5 after 0.25 s.
  animator_->SetInteger("Finger", 1);
  world_.Step(0.25);
  EXPECT_EQ(animator_->CurrentState(), "Finger1");
  EXPECT_TRUE(animator_->IsBlending());
  EXPECT_NEAR(arm_->LocalPosition().x, 0.5f, 0.05f) << "linear blend, halfway";
  world_.Step(0.25);
  EXPECT_FALSE(animator_->IsBlending());
  EXPECT_NEAR(arm_->LocalPosition().x, 1, 1e-5);
  // Measured as an angle between rotations, because a quaternion and its negation are the same
  // rotation and comparing components could fail.
  EXPECT_NEAR(math::Angle(hand_->LocalRotation(), math::Euler(0, 90, 0)), 0, 0.01f);
  // Held: the pose stays put while the animator runs.
  world_.Step(1.0);
  EXPECT_NEAR(arm_->LocalPosition().x, 1, 1e-5);
}

TEST_F(AnimatorTest, TargetFollowsParametersAndBlendsFromWhereObjectsAre) {
  animator_->SetInteger("Finger", 1);
  world_.Step(0.25);
  // Arm is near (0.5, 0, 0) here, about 2.5 units from Finger2's position. The limit of 0.1 below
  // leaves room for one frame of a 0.5 s blend, but not for a snap to the target or back to Idle's
  // origin, 0.5 away.
  const Vec3 midway = arm_->LocalPosition();
  animator_->SetInteger("Finger", 2);
  world_.StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Finger2");
  EXPECT_LT(glm::distance(arm_->LocalPosition(), midway), 0.1f) << "no jump when the target changes";
  world_.Step(0.5);
  EXPECT_NEAR(glm::distance(arm_->LocalPosition(), Vec3(-1, 2, 0)), 0, 1e-5);
  EXPECT_NEAR(arm_->LocalScale().x, 2, 1e-5);

  // Earlier states win, and every condition of a state must hold.
  animator_->SetBool("ComeBack", true);
  // Finger is still 2, so Finger2 matches as well; Menu wins because it is listed first.
  world_.StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Menu");
  animator_->SetBool("ComeBack", false);
  animator_->SetInteger("Finger", 1);
  animator_->SetBool("Quick", true);
  world_.StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Finger1Quick");
  world_.Step(0.1);
  EXPECT_NEAR(arm_->LocalPosition().x, 1, 1e-5);
  // Finger 4 matches no state and Zoom passes 1.5, but ComePlay is still 0, so the choice falls
  // through to Idle.
  animator_->SetInteger("Finger", 4);
  animator_->SetFloat("Zoom", 2);
  world_.StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Idle") << "Zoomed needs ComePlay too";
  animator_->SetInteger("ComePlay", 3);
  world_.StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Zoomed");
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesObjectsWhereTheyAre) {
  animator_->SetInteger("Finger", 1);
  world_.Step(0.2);
  animator_->SetEnabled(false);
  const Vec3 pushed{0.3f, -0.4f, 0.2f};
  arm_->SetLocalPosition(pushed);
  // The parameter is set while the animator is disabled, yet it is kept: once enabled, the
  // animator heads for Finger2.
  animator_->SetInteger("Finger", 2);
  world_.Step(1.0);
  EXPECT_EQ(arm_->LocalPosition(), pushed);

  // Enabled again, it blends from where play left the object.
  animator_->SetEnabled(true);
  world_.StepFrames(1);
  // The way to Finger2 is about 2.74 units in 0.5 s, so one frame stays below 0.15. A blend
  // resumed from its old start would show as a larger jump.
  EXPECT_LT(glm::distance(arm_->LocalPosition(), pushed), 0.15f);
  world_.Step(0.5);
  EXPECT_NEAR(glm::distance(arm_->LocalPosition(), Vec3(-1, 2, 0)), 0, 1e-5);

  // The same for an inactive object.
  rig_->SetActive(false);
  // Finger1 would bring Arm to x = 1 within half a second, so finding it still at Finger2's
  // position proves that nothing moved.
  animator_->SetInteger("Finger", 1);
  world_.Step(1.0);
  EXPECT_NEAR(glm::distance(arm_->LocalPosition(), Vec3(-1, 2, 0)), 0, 1e-5);
}

TEST_F(AnimatorTest, ParameterTypesAndUnknownNames) {
  animator_->SetFloat("Finger", 2.0f);
  EXPECT_EQ(animator_->GetInteger("Finger"), 2) << "a whole float fits an int parameter";
  animator_->SetInteger("Zoom", 3);
  EXPECT_FLOAT_EQ(animator_->GetFloat("Zoom"), 3);
  EXPECT_FLOAT_EQ(animator_->GetFloat("Finger"), 2);

  Log::Clear();
  // A fraction is refused rather than rounded, so the earlier 2 stays.
  animator_->SetFloat("Finger", 2.5f);
  EXPECT_EQ(animator_->GetInteger("Finger"), 2);
  EXPECT_TRUE(Log::Contains("cannot hold 2.5", LogLevel::Error));
  // A bool is not converted to a number: were true stored as 1, the read below would show it.
  animator_->SetBool("Finger", true);
  EXPECT_TRUE(Log::Contains("parameter \"Finger\" is int", LogLevel::Error));
  EXPECT_EQ(animator_->GetInteger("Finger"), 2);

  Log::Clear();
  for (int i = 0; i < 5; ++i) animator_->SetBool("Missing", true);
  // An unknown bool reads as false, and this read adds no second error to the one counted next.
  EXPECT_FALSE(animator_->GetBool("Missing"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1) << "an unknown name is reported once, not every frame";
  EXPECT_TRUE(Log::Contains("has no parameter \"Missing\"", LogLevel::Error));
}

TEST_F(AnimatorTest, PosePathNamingNoObjectIsReportedAndSkipped) {
  auto controller = AnimatorController::Parse(R"({"kind": "AnimatorController", "default": "A",
    "states": [{"name": "A", "blend": 0, "pose": {"Arm/Nope": {"position": [0, 1, 0]},
                                                   "Arm": {"position": [4, 0, 0]}}}]})",
                                              "Anim/Broken");
  // Parsing succeeds because the text alone cannot show which objects exist; the path is only
  // resolved against the rig's hierarchy.
  ASSERT_TRUE(controller);
  Log::Clear();
  animator_->SetController(controller);
  // Several frames are run so that the count of 1 also shows the error is not repeated each frame.
  world_.StepFrames(3);
  EXPECT_TRUE(Log::Contains("no object \"Arm/Nope\"", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("\"Rig\"", LogLevel::Error));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  // The bad path costs only its own entry; Arm in the same pose is still placed.
  EXPECT_EQ(arm_->LocalPosition(), Vec3(4, 0, 0));
}

TEST_F(AnimatorTest, AnimatedObjectDestroyedMidBlend) {
  animator_->SetInteger("Finger", 1);
  world_.Step(0.1);
  // Finger1 poses both Arm and Hand, so the running blend loses one of its targets here. It must
  // skip the destroyed object and still finish Arm; `hand_` dangles from this point.
  DestroyImmediate(hand_->GetGameObject());
  world_.Step(0.5);
  EXPECT_NEAR(arm_->LocalPosition().x, 1, 1e-5);
}

}  // namespace
}  // namespace engine
