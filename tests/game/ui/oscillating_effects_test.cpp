/*
 * Steps a test world by a known number of frames or seconds and compares the scale, angle or alpha
 * of small UI animations with the value worked out for that moment. The expected sines use the
 * fixture's frame time, so they follow the same clock as the effects. Some effects take their
 * settings at creation or on waking, so the order in which a test sets fields, adds the component
 * and activates the object matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/auto_active_false.h"
#include "game/ui/oscillating_effects.h"
#include "game/ui/rotate_always.h"
#include "game/ui/ui_control.h"
#include "game/ui/ui_self_move_effect.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

class UiEffectsTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
  engine::GameObject* Element(const char* name) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name);
  }
  static float Dt() { return engine::Time::FixedDeltaTime(); }
};

// The margin allows for rounding: the expected sine multiplies frames by frame time, which need
// not equal a sum of frame times to the last bit.
void ExpectVec(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

TEST_F(UiEffectsTest, UIBreathEffectPulsesWidthAndHeightAndSnapsBackWhenSwitchedOff) {
  auto* object = Element("UIText_StartBtn");
  // Set before the component is added, because the effect takes its resting size, MyScale, at that
  // moment.
  object->GetTransform()->SetLocalScale({2, 2, 1});
  auto* breath = object->AddComponent<UIBreathEffect>();
  EXPECT_EQ(breath->MyScale, Vec3(2, 2, 1));
  world.StepFrames(10);
  // Ten frames at 60 fps are 1/6 s, so the sine is of 0.5 and the swing about 0.024. It is added
  // to the scale of 2, not multiplied by it, and z stays as it was.
  const float swing = 0.05f * std::sin(10 * Dt() * 3);
  ExpectVec(object->GetTransform()->LocalScale(), {2 + swing, 2 + swing, 1}, "mid-pulse");

  breath->EffectSwitch = false;
  world.StepFrames(1);
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vec3(2, 2, 1)) << "back at once";
  breath->EffectSwitch = true;
  world.StepFrames(1);
  // One frame gives a swing of about 0.0025; a timer that had kept its ten frames would give ten
  // times that.
  const float restarted = 0.05f * std::sin(Dt() * 3);
  ExpectVec(object->GetTransform()->LocalScale(), {2 + restarted, 2 + restarted, 1}, "the timer restarted");
}

TEST_F(UiEffectsTest, TheTimerWrapsAtTwoPi) {
  auto* object = Element("UI_Tips");
  object->AddComponent<UIBreathEffect>();
  const int framesToWrap = static_cast<int>(std::ceil(6.2831855f / Dt()));  // 377 at 60 fps
  // At frame 376 the sine is of 18.8, just short of three full waves, so the scale is about 0.9975
  // and not yet 1.
  world.StepFrames(framesToWrap - 1);
  EXPECT_NE(object->GetTransform()->LocalScale(), Vec3(1, 1, 1));
  world.StepFrames(1);
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vec3(1, 1, 1)) << "t went back to 0";
}

TEST_F(UiEffectsTest, BreathEffectFixesItsAmplitudeAtCreationAndRestsWhenDisabled) {
  auto* object = world.Create("NailOil_B");
  auto* breath = object->AddComponent<BreathEffect>();
  breath->Intensity = 50;  // too late: the amplitude was taken at creation
  world.StepFrames(7);
  // Seven frames give a sine of about 0.583, so a scale near 1.028; an Intensity of 50 taken up
  // late would be far outside the margin.
  const float swing = 1 + 0.05f * std::sin(7 * Dt() * 5);
  ExpectVec(object->GetTransform()->LocalScale(), {swing, swing, swing}, "every axis, 5 %");
  breath->SetEnabled(false);
  // No frame is stepped in between: disabling the component itself must put the scale back.
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(UiEffectsTest, UIShakeEffectRocksAboutTheViewAxisFromItsWorldAngles) {
  auto* parent = Element("UI_Book");
  parent->GetTransform()->SetLocalEulerAngles({0, 0, 30});
  auto* object = engine::GameObject::CreateWith<engine::RectTransform>("UI_Bubble", parent->GetTransform());
  object->GetTransform()->SetLocalEulerAngles({0, 0, 10});
  object->AddComponent<UIShakeEffect>();
  world.StepFrames(20);
  // The parent's 30 and the object's own 10 make the 40; twenty frames are 1/3 s, so the sine is
  // of 1 and the angle about 44.2.
  const float expected = 40 + 5 * std::sin(20 * Dt() * 3);
  EXPECT_NEAR(object->GetTransform()->EulerAngles().z, expected, 1e-3);
}

TEST_F(UiEffectsTest, RotateAlwaysTurnsHalfWayInOneSecondEitherWay) {
  auto* anticlockwise = world.Create("Loading")->AddComponent<RotateAlways>();
  auto* holder = world.Create("Clockwise");
  holder->SetActive(false);  // fields set before the object wakes, as a scene set-up does
  auto* clockwise = holder->AddComponent<RotateAlways>();
  clockwise->IsClockwise = true;
  holder->GetTransform()->SetLocalEulerAngles({0, 0, 77});
  holder->SetActive(true);
  world.Step(1.0);
  EXPECT_NEAR(anticlockwise->Angle(), 180, 1e-2);
  EXPECT_NEAR(clockwise->Angle(), -180, 1e-2) << "the spin starts at 0 whatever the scene's rotation";
  // The transform reads -180 back as 180, so only Angle() tells the two directions apart.
  EXPECT_NEAR(holder->GetTransform()->LocalEulerAngles().z, 180, 1e-2);

  // Ten seconds are about five turns each way, so the bounds are checked across several wraps.
  for (int i = 0; i < 600; ++i) {
    world.StepFrames(1);
    EXPECT_GE(clockwise->Angle(), -360);
    EXPECT_LE(anticlockwise->Angle(), 360);
  }
}

TEST_F(UiEffectsTest, RotateAlwaysReadsTimeCircleAtCreation) {
  auto* holder = world.Create("Fast");
  holder->SetActive(false);
  // TimeCircle is the seconds for a full turn: 0.25 s of 0.5 s is half of 360 degrees.
  holder->AddComponent<RotateAlways>()->TimeCircle = 0.5f;
  holder->SetActive(true);
  world.Step(0.25);
  EXPECT_NEAR(holder->GetComponent<RotateAlways>()->Angle(), 180, 1e-2);
}

TEST_F(UiEffectsTest, TheTipButtonRefusesPressesWhileTheTipIsOffEvenAsItFades) {
  auto* tip = Element("UI_Tips");
  auto* button = tip->AddComponent<engine::Button>();
  auto* image = tip->AddComponent<engine::Image>();
  image->SetColor({1, 1, 1, 0});
  auto* fader = tip->AddComponent<UISelfMoveEffect>();
  fader->Myself = image;

  UIControl::InGame_NextStepTips = true;
  // Six frames are 0.1 s, half of the 0.2 s the fade takes.
  world.StepFrames(6);
  EXPECT_TRUE(button->Interactable());
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4);
  world.StepFrames(7);  // 0.2 s, and one frame for the rounding of the summed frame times
  EXPECT_GE(image->GetColor().a, 1.0f);
  // The last step may carry alpha a little past 1, so the value reached is kept for comparison
  // instead of 1 itself.
  const float full = image->GetColor().a;
  world.StepFrames(3);
  EXPECT_EQ(image->GetColor().a, full) << "it stops gaining once opaque";

  UIControl::InGame_NextStepTips = false;
  world.StepFrames(1);
  EXPECT_FALSE(button->Interactable());
  EXPECT_GT(image->GetColor().a, 0.5f) << "still visible while it fades";
  world.StepFrames(13);
  EXPECT_LE(image->GetColor().a, 0.0f);
  EXPECT_FALSE(button->Interactable());
}

TEST_F(UiEffectsTest, AutoActiveFalseSwitchesOffAfterEachActivation) {
  auto* flash = world.Create("UI_Ouch");
  flash->SetActive(false);
  flash->AddComponent<AutoActiveFalse>()->AutoTime = 1.0f;
  flash->SetActive(true);
  // One frame short of the 60 that make up AutoTime's second.
  world.StepFrames(59);
  EXPECT_TRUE(flash->ActiveSelf());
  world.StepFrames(1);
  EXPECT_FALSE(flash->ActiveSelf()) << "after 1 s";

  flash->SetActive(true);
  world.Step(0.5);
  flash->SetActive(false);
  flash->SetActive(true);  // a new wait from here
  // Were the first 0.5 s still counted, the object would have gone off by now, at 1.25 s.
  world.Step(0.75);
  EXPECT_TRUE(flash->ActiveSelf()) << "the first wait ended with the deactivation";
  world.Step(0.25);
  EXPECT_FALSE(flash->ActiveSelf());
}

}  // namespace
