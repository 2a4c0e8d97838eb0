/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * unit. Each test builds a Sequence, advances the world by frames of 1/60 s or by one long step,
 * and then looks at the target values and at the order of the recorded events. Building has to be
 * finished before the first frame runs, because a running sequence takes no more tweens. The later
 * tests cover loops, killing, destroyed targets and refused tweens.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Holds the world, one transform and one plain float as targets, and the event log. The world is
// declared first because the initializer of `like` creates an object in it.
class SequenceTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
  Transform* like = world.Create("UI_BigLike")->GetTransform();
  float alpha = 1;
  std::vector<std::string> events;

  // Linear, so that a value halfway through the time is also halfway between start and end.
  Tween Alpha(float end, float seconds) {
    return Tween::To([this] { return alpha; }, [this](float a) { alpha = a; }, end, seconds)
        .SetEase(Ease::Linear);
  }
};

// The finish celebration: pop, settle, hold, fade, with each step starting where the last ended.
TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherFromWhereTheLastEnded) {
  like->SetLocalScale({0.01f, 0.01f, 0.01f});
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(like, Vec3(1.5f), 0.4f))
      .Append(Tween::Scale(like, Vec3(1.2f, 1.2f, 1), 0.4f).SetEase(Ease::Linear))
      .AppendInterval(0.4f)
      .Append(Alpha(0, 0.4f));
  s.OnComplete([&] { events.push_back("done"); });
  // Three tweens and one interval of 0.4 s each.
  EXPECT_FLOAT_EQ(s.Duration(), 1.6f);

  world.StepFrames(24);  // 0.4 s
  EXPECT_EQ(like->LocalScale(), Vec3(1.5f));
  world.StepFrames(12);  // halfway from 1.5 to 1.2: the second read its start when reached
  EXPECT_NEAR(like->LocalScale().x, 1.35f, 1e-4);
  // z runs from 1.5 to 1, unlike x, so its halfway point is 1.25.
  EXPECT_NEAR(like->LocalScale().z, 1.25f, 1e-4);
  // The first 12 frames finish the second tween and the next 24 use up the interval, so at 1.2 s
  // alpha has not moved yet.
  world.StepFrames(12 + 24);  // the hold
  EXPECT_EQ(like->LocalScale(), Vec3(1.2f, 1.2f, 1));
  EXPECT_EQ(alpha, 1);
  EXPECT_TRUE(events.empty());
  world.StepFrames(12);
  EXPECT_NEAR(alpha, 0.5f, 1e-4);
  world.StepFrames(12);  // 1.6 s
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(events, std::vector<std::string>{"done"});
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinInsertAndCallbacksLandAtTheirTimes) {
  Transform* other = world.Create("other")->GetTransform();
  Sequence s = Sequence::Create();
  // The timeline becomes: "start" at 0, `like` from 0 to 0.5, `other` from 0 to 0.25, "half" at
  // 0.5, alpha from 0.75 to 1 and "late" at 0.9. The callback appended after the shorter joined
  // tween still waits for the longer one.
  s.AppendCallback([&] { events.push_back("start"); })
      .Append(Tween::LocalMove(like, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Join(Tween::LocalMove(other, {0, 1, 0}, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&] { events.push_back("half"); })
      .Insert(0.75f, Alpha(0, 0.25f))
      .InsertCallback(0.9f, [&] { events.push_back("late"); });
  world.StepFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  world.StepFrames(14);  // 0.25 s
  EXPECT_NEAR(like->LocalPosition().x, 0.5f, 1e-4);
  EXPECT_EQ(other->LocalPosition().y, 1) << "joined at the same start";
  world.StepFrames(15);  // 0.5 s
  EXPECT_EQ(events, (std::vector<std::string>{"start", "half"}));
  EXPECT_EQ(alpha, 1) << "inserted at 0.75 s";
  world.StepFrames(30);  // 1 s
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "half", "late"}));
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingInOrder) {
  like->SetLocalScale(Vec3(1));
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(like, 2.0f, 0.3f).OnComplete([&] { events.push_back("grew"); }))
      .Append(Tween::Scale(like, 0.5f, 0.3f).OnStart([&] {
        // Records the scale at the moment the second tween starts, which shows that the first had
        // already written its end value within the same step.
        events.push_back("shrinking from " + std::to_string(like->LocalScale().x));
      }))
      .AppendCallback([&] { events.push_back("end"); });
  // A single step of 2 s covers the whole 0.6 s timeline.
  world.GetWorld().Step(2.0f);
  EXPECT_EQ(like->LocalScale(), Vec3(0.5f));
  EXPECT_EQ(events, (std::vector<std::string>{"grew", "shrinking from 2.000000", "end"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndFireStartCallbacksAgain) {
  int starts = 0;
  Sequence s = Sequence::Create();
  s.AppendCallback([&] { ++starts; }).Append(Alpha(0, 0.5f));
  s.SetLoops(3);
  // A run lasts 30 frames, so 45 frames are one and a half runs. Alpha is put back to 1 at the
  // restart, which makes the second run pass 0.5 here.
  world.StepFrames(45);  // into the second run
  EXPECT_EQ(starts, 2);
  EXPECT_NEAR(alpha, 0.5f, 1e-4) << "the second run started again from 1";
  world.StepFrames(45);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(alpha, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
  Sequence s = Sequence::Create();
  s.Append(Alpha(0, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // 30 frames forward to 0, then 15 of the 30 frames back.
  world.StepFrames(45);
  EXPECT_NEAR(alpha, 0.5f, 1e-4);
  world.StepFrames(15);
  EXPECT_EQ(alpha, 1);
}

TEST_F(SequenceTest, KillingTheSequenceStopsWhatIsInside) {
  Tween inner = Alpha(0, 1.0f);
  Sequence s = Sequence::Create();
  s.Append(inner);
  world.StepFrames(30);
  s.Kill();
  // The handle of the inner tween goes dead along with the sequence that holds it.
  EXPECT_FALSE(inner.IsActive());
  const float reached = alpha;
  world.StepFrames(30);
  EXPECT_EQ(alpha, reached);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, ADestroyedTargetInsideIsSkippedAndTheRestRuns) {
  GameObject* doomed = world.Create("doomed");
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(doomed->GetTransform(), 3.0f, 0.5f)).Append(Alpha(0, 0.5f));
  world.StepFrames(10);
  // Destroyed 10 frames into its 30-frame tween. The 60 frames in total are enough for the alpha
  // tween that follows to reach its end.
  DestroyImmediate(doomed);
  world.StepFrames(50);
  EXPECT_EQ(alpha, 0);
}

TEST_F(SequenceTest, RunningOrForeignTweensAreRefused) {
  Tween running = Alpha(0, 1.0f);
  // One frame is enough for the tween to count as running by itself, and Append then refuses it
  // and leaves the duration at 0.
  world.StepFrames(1);
  Sequence s = Sequence::Create();
  s.Append(running);
  EXPECT_TRUE(Log::Contains("already running on its own", LogLevel::Warning));
  EXPECT_EQ(s.Duration(), 0);
  // No frame has passed since this one was created, so the first sequence accepts it and the
  // second is turned down.
  Tween fresh = Alpha(1, 1.0f);
  s.Append(fresh);
  Sequence other = Sequence::Create();
  other.Append(fresh);
  EXPECT_TRUE(Log::Contains("already in a sequence", LogLevel::Warning));
  // Starts `s`, after which a further Append only logs a warning.
  world.StepFrames(1);
  s.Append(Alpha(0, 1.0f));
  EXPECT_TRUE(Log::Contains("the sequence is already running", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
