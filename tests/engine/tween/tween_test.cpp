/*
 * Tests single tweens, which read a start value through a getter and write eased values through a
 * setter, or move a transform directly. The world is stepped in frames of 1/60 s, so each expected
 * number follows from the frame count and the curve. The tests cover timing, delay, loops, pause,
 * kill and completion, what happens when the target goes away, and callbacks that start or kill
 * other tweens. Tweens are held in a global list, which is why several tests end by checking
 * ActiveCount.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Gives each test a world and a float to tween. ValueTo leaves the ease at its default, so tests
// that want plain halfway numbers set Linear themselves.
class TweenTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
  float value = 0;
  Tween ValueTo(float end, float seconds) {
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, seconds);
  }
};

TEST_F(TweenTest, ValueAfterFixedStepsFollowsTheCurve) {
  struct Case {
    Ease ease;
    int frames;
    float expected;  // 10 x ease(frames / 60)
  };
  // Frames divided by 60 give the progress: OutQuad after 15 frames is 1 - 0.75^2 = 0.4375, times
  // 10 is 4.375. The 200-frame case runs far past the end and must stay at 10.
  const Case cases[] = {
      {Ease::Linear, 30, 5.0f},     {Ease::OutQuad, 15, 4.375f}, {Ease::InQuad, 30, 2.5f},
      {Ease::OutQuart, 30, 9.375f}, {Ease::Linear, 60, 10.0f},   {Ease::OutBack, 200, 10.0f},
  };
  for (const Case& c : cases) {
    value = 0;
    ValueTo(10, 1.0f).SetEase(c.ease);
    world.StepFrames(c.frames);
    EXPECT_NEAR(value, c.expected, 1e-4) << EaseName(c.ease) << " after " << c.frames;
    // Cases shorter than 60 frames are still running here and would go on writing `value` during
    // the next case.
    Tween::KillAll();
  }
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
  ValueTo(1, 1.0f);
  world.StepFrames(30);
  // Linear would give 0.5 at this point.
  EXPECT_NEAR(value, 0.75f, 1e-4);
}

TEST_F(TweenTest, CompletesOnItsLastFrameWithTheExactEndValue) {
  int completions = 0;
  int updates = 0;
  // 0.5 s is 30 frames. The last one counts as an update as well as the completion.
  Tween t = ValueTo(3, 0.5f).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
  world.StepFrames(29);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(t.IsActive());
  world.StepFrames(1);
  EXPECT_EQ(completions, 1);
  // Compared exactly, because the last frame must land on the end value without rounding error.
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(updates, 30);
  EXPECT_FALSE(t.IsActive());
  world.StepFrames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  ValueTo(10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  world.StepFrames(15);
  EXPECT_EQ(value, 0) << "nothing moves during the delay";
  value = 4;  // moved by someone else before the tween starts
  // The first 15 frames use up the delay, and the start is read as 4. Another 30 frames cover half
  // of the remaining 6.
  world.StepFrames(15 + 30);
  EXPECT_NEAR(value, 7, 1e-4) << "halfway from 4 to 10";
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  int completions = 0;
  ValueTo(10, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
  // 60 frames out and 30 back. The completion callback fires once for the whole tween, not once
  // per run.
  world.StepFrames(90);
  EXPECT_NEAR(value, 5, 1e-3) << "halfway back";
  world.StepFrames(30);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completions, 1);

  value = 0;
  Tween endless = ValueTo(10, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  // Two full runs of 60 frames and a quarter of the third: 10 * 0.25 = 2.5.
  world.StepFrames(135);
  EXPECT_NEAR(value, 2.5f, 1e-3);
  EXPECT_TRUE(endless.IsActive());
  endless.Complete();
  EXPECT_EQ(value, 10) << "completing an endless tween ends its current run";
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
  int completions = 0;
  Tween a = ValueTo(10, 1.0f).OnComplete([&] { ++completions; });
  world.StepFrames(10);
  const float reached = value;
  // Without an argument the value stays where it was and OnComplete is not called.
  a.Kill();
  world.StepFrames(10);
  EXPECT_EQ(value, reached);
  EXPECT_EQ(completions, 0);

  Tween b = ValueTo(20, 1.0f).OnComplete([&] { ++completions; });
  b.Kill(true);
  EXPECT_EQ(value, 20) << "a tween that never ran still jumps to its end";
  EXPECT_EQ(completions, 1);
  b.Kill(true);
  EXPECT_EQ(completions, 1) << "a dead handle does nothing";
}

TEST_F(TweenTest, ScaledTimeStopsWithTheTimeScaleAndUnscaledDoesNot) {
  float real = 0;
  ValueTo(1, 1.0f).SetEase(Ease::Linear);
  Tween::To([&] { return real; }, [&](float v) { real = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  // Frames still pass at scale 0, but only the unscaled tween sees time go by: 30 frames make 0.5
  // s.
  Time::SetTimeScale(0);
  world.StepFrames(30);
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(real, 0.5f, 1e-4);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
  Tween t = ValueTo(1, 1.0f).SetEase(Ease::Linear);
  world.StepFrames(30);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  world.StepFrames(30);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  t.Play();
  world.StepFrames(30);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ASecondTweenOnTheSameValueRunsAlongsideTheFirst) {
  Tween first = ValueTo(10, 2.0f).SetEase(Ease::Linear);
  world.StepFrames(30);
  Tween second = ValueTo(0, 0.5f).SetEase(Ease::Linear);
  world.StepFrames(1);
  EXPECT_TRUE(first.IsActive()) << "nothing is killed automatically";
  EXPECT_TRUE(second.IsActive());
  // 60 frames have now passed, and the second tween has used up its 30.
  world.StepFrames(29);
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(first.IsActive());
  // While both run they write the same value in turn, so the first is checked one frame after the
  // second has gone: frame 61 of 120.
  world.StepFrames(1);
  EXPECT_NEAR(value, 10 * 61 / 120.0f, 1e-3) << "the first keeps writing its own path";
}

TEST_F(TweenTest, ATweenOfADestroyedObjectStopsQuietly) {
  GameObject* object = world.Create("bubble");
  Transform* transform = object->GetTransform();
  int completions = 0;
  Tween t = Tween::Scale(transform, 2.0f, 1.0f).OnComplete([&] { ++completions; });
  // The last argument ties this tween to the object, since a getter and a setter alone do not name
  // a target.
  Tween::To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f, object);
  world.StepFrames(10);
  DestroyImmediate(object);
  // 70 frames in total would be enough for a normal finish, so it is the zero completion count
  // that shows the tween was stopped rather than completed.
  world.StepFrames(60);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, KillTweensOfReachesOnlyThatTarget) {
  Transform* a = world.Create("a")->GetTransform();
  Transform* b = world.Create("b")->GetTransform();
  Tween::Scale(a, 2.0f, 1.0f);
  Tween::LocalMove(a, {1, 0, 0}, 1.0f);
  Tween::Scale(b, 2.0f, 1.0f);
  EXPECT_TRUE(Tween::IsTweening(a));
  // Returns how many tweens were ended. Passing true completes them, which puts the scale at 2.
  EXPECT_EQ(Tween::KillTweensOf(a, true), 2);
  EXPECT_EQ(a->LocalScale(), Vec3(2, 2, 2)) << "completed to the end";
  EXPECT_FALSE(Tween::IsTweening(a));
  EXPECT_TRUE(Tween::IsTweening(b));
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  // Declared empty beforehand so that the callback can store the new tween in it and the test can
  // look at it later.
  Tween second;
  ValueTo(1, 0.1f).OnComplete([&] { second = ValueTo(5, 0.1f).SetEase(Ease::Linear); });
  world.StepFrames(6);
  // The new tween starts from 1 and takes its own six frames to reach 5.
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(second.IsActive());
  world.StepFrames(6);
  EXPECT_EQ(value, 5);

  Tween victim = ValueTo(100, 1.0f);
  // Kills another tween from inside an update, while the frame's tweens are being run.
  ValueTo(0, 1.0f).OnUpdate([&] { victim.Kill(); });
  world.StepFrames(2);
  EXPECT_FALSE(victim.IsActive());
}

TEST_F(TweenTest, PositionAndScaleMoveTheTransform) {
  Transform* t = world.Create("tool")->GetTransform();
  t->SetPosition({1, 1, 1});
  Tween::Move(t, {3, 1, -1}, 1.0f).SetEase(Ease::Linear);
  Tween::Scale(t, Vec3(1.5f, 1.5f, 1), 0.5f).SetEase(Ease::Linear);
  world.StepFrames(30);
  // Halfway from 1 to 3 in x and from 1 to -1 in z, while the half-second scale has already
  // finished.
  EXPECT_NEAR(t->Position().x, 2, 1e-4);
  EXPECT_NEAR(t->Position().z, 0, 1e-4);
  EXPECT_EQ(t->LocalScale(), Vec3(1.5f, 1.5f, 1));
}

TEST_F(TweenTest, NullTargetsMakeNoTween) {
  Tween t = Tween::Scale(nullptr, 1.0f, 1.0f);
  EXPECT_FALSE(t.IsActive());
  // Setters and Kill can still be chained on an inactive handle and have no effect, so callers
  // need no check of their own.
  t.SetEase(Ease::OutBack).OnComplete([] {}).Kill(true);
  EXPECT_TRUE(Log::Contains("Tween: Scale of no transform", LogLevel::Error));
}

}  // namespace
}  // namespace engine
