/*
 * Runs the breathing and rocking effects for a counted number of frames and compares the transform
 * with a sine worked out from the same frame time. The expected values depend on the frames
 * stepped since the effect started, so an added step changes them. Resting poses are compared
 * exactly, while poses in motion get a small tolerance.
 */
#include "game/shared/oscillating_effects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/live/ui/ui_effects_testing.h"

namespace {

using engine::Vec3;

void ExpectVec(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

TEST_F(UiEffectsTest, UIBreathEffectPulsesWidthAndHeightAndSnapsBackWhenSwitchedOff) {
  auto* object = Element("UIText_StartBtn");
  // A starting scale of 2 tells an added swing from a multiplied one: the pulse must give 2 +
  // swing, not 2 * (1 + swing).
  object->GetTransform()->SetLocalScale({2, 2, 1});
  auto* breath = object->AddComponent<UIBreathEffect>();
  EXPECT_EQ(breath->MyScale, Vec3(2, 2, 1));
  world.StepFrames(10);
  // At 60 fps ten frames make the angle 0.5, so the swing is about 0.024.
  const float swing = 0.05f * std::sin(10 * Dt() * 3);
  ExpectVec(object->GetTransform()->LocalScale(), {2 + swing, 2 + swing, 1}, "mid-pulse");

  breath->EffectSwitch = false;
  world.StepFrames(1);
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vec3(2, 2, 1)) << "back at once";
  breath->EffectSwitch = true;
  world.StepFrames(1);
  // One frame's worth of angle: had the timer gone on from the first ten frames, the swing would
  // be much larger.
  const float restarted = 0.05f * std::sin(Dt() * 3);
  ExpectVec(object->GetTransform()->LocalScale(), {2 + restarted, 2 + restarted, 1}, "the timer restarted");
}

TEST_F(UiEffectsTest, TheTimerWrapsAtTwoPi) {
  auto* object = Element("UI_Tips");
  object->AddComponent<UIBreathEffect>();
  // 6.2831855 * 60 is about 376.99, rounded up to 377. One frame earlier the scale is still
  // slightly below 1, so the two checks pin the wrap to a single frame.
  const int framesToWrap = static_cast<int>(std::ceil(6.2831855f / Dt()));  // 377 at 60 fps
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
  const float swing = 1 + 0.05f * std::sin(7 * Dt() * 5);
  ExpectVec(object->GetTransform()->LocalScale(), {swing, swing, swing}, "every axis, 5 %");
  breath->SetEnabled(false);
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(UiEffectsTest, UIShakeEffectRocksAboutTheViewAxisFromItsWorldAngles) {
  auto* parent = Element("UI_Book");
  parent->GetTransform()->SetLocalEulerAngles({0, 0, 30});
  auto* object = engine::GameObject::CreateWith<engine::RectTransform>("UI_Bubble", parent->GetTransform());
  object->GetTransform()->SetLocalEulerAngles({0, 0, 10});
  object->AddComponent<UIShakeEffect>();
  world.StepFrames(20);
  // The rest angle is the parent's 30 plus the object's own 10; rocking from the local angle would
  // swing about 10 instead. Twenty frames at 60 fps make the sine's angle 1, giving about 44.2
  // degrees.
  const float expected = 40 + 5 * std::sin(20 * Dt() * 3);
  EXPECT_NEAR(object->GetTransform()->EulerAngles().z, expected, 1e-3);
}

}  // namespace
