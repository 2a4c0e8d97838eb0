/*
 * Runs sequences, the coroutines a Behaviour starts, frame by frame and checks the exact frame on
 * which each resumes. Sequencer supplies most of them and notes Time::FrameCount at its steps.
 * StartCoroutine runs a sequence up to its first wait at once, and StepFrames or Step then lets
 * the waits come due. That is why many tests step one frame before starting: the first mark then
 * falls on frame 1. Delayed calls made with Invoke follow the same game time and are tested last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Records the frame on which each step of a sequence runs.
class Sequencer : public Behaviour {
 public:
  std::vector<int64_t> frames;
  void Mark() { frames.push_back(Time::FrameCount()); }

  Coroutine Seconds(float s) {
    Mark();
    co_await WaitForSeconds(s);
    Mark();
  }
  // Marks n successive frames; after the last mark it still waits one more frame before it ends.
  Coroutine EveryFrame(int n) {
    for (int i = 0; i < n; ++i) {
      Mark();
      co_await NextFrame();
    }
  }
  Coroutine Inner() {
    co_await WaitForSeconds(0.5f);
    Mark();
  }
  Coroutine Outer() {
    Mark();
    co_await Inner();
    Mark();
    co_await Inner();
    Mark();
  }
  // Holds a reference across the wait, so the vector must outlive the sequence.
  Coroutine EndOfFrame(std::vector<std::string>& order) {
    order.push_back("sequence");
    co_await WaitForEndOfFrame();
    order.push_back("end of frame");
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
  Sequencer* seq = world.Create("s")->AddComponent<Sequencer>();
};

TEST_F(SequenceTest, WaitsEndOnTheFrameTheirTimeIsReached) {
  // Started in frame 1 (time = 1/60): a 2 s wait ends when time reaches 121/60, on frame 121.
  struct Case {
    float fixedStep;
    float wait;
    int64_t resumeFrame;
  };
  // Waits round up to whole frames: 0.35 s at 0.1 s a step needs 4 frames after frame 1, giving 5.
  // A wait of zero still costs one frame.
  for (Case c : {Case{1 / 60.0f, 2.0f, 121}, Case{1 / 30.0f, 1.2f, 37}, Case{1 / 60.0f, 0.0f, 2},
                 Case{0.1f, 0.35f, 5}}) {
    testing::TestWorld w;
    Time::SetFixedDeltaTime(c.fixedStep);
    auto* s = w.Create("s")->AddComponent<Sequencer>();
    // Start runs inside the first frame, so the sequence begins on frame 1; started from the test
    // body, it would begin before any frame had run.
    class Starter : public Behaviour {
     public:
      Sequencer* target;
      float wait;
      void Start() override { target->StartCoroutine(target->Seconds(wait)); }
    };
    auto* starter = w.Create("starter")->AddComponent<Starter>();
    starter->target = s;
    starter->wait = c.wait;
    // Three spare frames let a late resume be recorded, so a failure shows its frame.
    w.StepFrames(static_cast<int>(c.resumeFrame) + 3);
    ASSERT_EQ(s->frames.size(), 2u) << c.wait;
    EXPECT_EQ(s->frames[0], 1) << c.wait;
    EXPECT_EQ(s->frames[1], c.resumeFrame) << "wait " << c.wait << " at step " << c.fixedStep;
  }
}

TEST_F(SequenceTest, TimeScaleStretchesGameTimeWaitsOnly) {
  Time::SetTimeScale(0.5f);
  world.StepFrames(1);
  seq->StartCoroutine(seq->Seconds(1.0f));
  world.Step(1.0);
  EXPECT_EQ(seq->frames.size(), 1u) << "1 s of game time takes 2 s at half speed";
  // 2.05 s at half speed is 1.025 s of game time, just past the wait.
  world.Step(1.05);
  EXPECT_EQ(seq->frames.size(), 2u);
}

TEST_F(SequenceTest, NestedSequencesRunToTheirEnd) {
  world.StepFrames(1);
  seq->StartCoroutine(seq->Outer());
  world.Step(2.0);
  // Outer starts on frame 1; each inner wait is 30 frames; the outer resumes on the same frame.
  EXPECT_EQ(seq->frames, (std::vector<int64_t>{1, 31, 31, 61, 61}));
  EXPECT_EQ(world.GetScene().RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, NextFrameNeverResumesInTheSameFrame) {
  world.StepFrames(1);
  seq->StartCoroutine(seq->EveryFrame(3));
  world.StepFrames(5);
  EXPECT_EQ(seq->frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(SequenceTest, EndOfFrameWaitResumesAfterLateUpdate) {
  std::vector<std::string> order;
  class Late : public Behaviour {
   public:
    std::vector<std::string>* order;
    void LateUpdate() override { order->push_back("late"); }
  };
  world.Create("late")->AddComponent<Late>()->order = &order;
  class Starter : public Behaviour {
   public:
    Sequencer* target;
    std::vector<std::string>* order;
    void Update() override {
      // Starts once, from Update, so that the first step comes before that frame's LateUpdate. The
      // second "late" in the result is frame 2's.
      if (Time::FrameCount() == 1) target->StartCoroutine(target->EndOfFrame(*order));
    }
  };
  auto* starter = world.Create("starter")->AddComponent<Starter>();
  starter->target = seq;
  starter->order = &order;
  world.StepFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"sequence", "late", "end of frame", "late"}));
}

TEST_F(SequenceTest, StopsWhenTheOwnerIsDeactivatedOrDestroyed) {
  world.StepFrames(1);
  seq->StartCoroutine(seq->EveryFrame(100));
  world.StepFrames(3);
  seq->GetGameObject()->SetActive(false);
  world.StepFrames(3);
  // One mark when started and one for each of three frames; the three inactive frames add none.
  EXPECT_EQ(seq->frames.size(), 4u);
  seq->GetGameObject()->SetActive(true);
  // Deactivation ended the first sequence, so destruction needs a fresh one to stop.
  seq->StartCoroutine(seq->EveryFrame(100));
  Destroy(seq->GetGameObject());
  world.StepFrames(3);
  EXPECT_EQ(world.GetScene().RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, AwaitsARequestUntilItIsDone) {
  struct Flag : AsyncRequest {
    bool done = false;
    bool IsDone() const override { return done; }
  } request;
  class Waiter : public Behaviour {
   public:
    int64_t resumed = 0;
    Coroutine Run(const AsyncRequest& r) {
      co_await r;
      resumed = Time::FrameCount();
    }
  };
  auto* w = world.Create("w")->AddComponent<Waiter>();
  world.StepFrames(1);
  w->StartCoroutine(w->Run(request));
  world.StepFrames(5);
  EXPECT_EQ(w->resumed, 0);
  // Set after frame 6, so frame 7 is the first to see it.
  request.done = true;
  world.StepFrames(1);
  EXPECT_EQ(w->resumed, 7);
}

TEST_F(SequenceTest, DelayedCallsComeDueByGameTime) {
  class Caller : public Behaviour {
   public:
    std::vector<int64_t> calls;
    void Awake() override {
      // Invoke finds its function by this name, so registering has to come first.
      RegisterInvoke("Collect", [this] { calls.push_back(Time::FrameCount()); });
    }
  };
  auto* c = world.Create("c")->AddComponent<Caller>();
  world.StepFrames(1);
  c->Invoke("Collect", 0.5f);
  c->Invoke("Collect", 0.0f);
  EXPECT_TRUE(c->IsInvoking("Collect"));
  world.Step(1.0);
  // Both were asked for after frame 1: half a second is 30 frames on, and zero delay means the
  // next frame, not at once.
  EXPECT_EQ(c->calls, (std::vector<int64_t>{2, 31}));
  EXPECT_FALSE(c->IsInvoking("Collect"));

  c->calls.clear();
  c->InvokeRepeating("Collect", 0.1f, 0.25f);
  world.Step(0.55);  // frames 62..94: due at 67 and 82 (and 97, after the cancel)
  c->CancelInvoke("Collect");
  world.Step(1.0);
  EXPECT_EQ(c->calls, (std::vector<int64_t>{67, 82}));

  c->Invoke("Missing", 0);
  world.StepFrames(1);
  EXPECT_TRUE(Log::Contains("no operation named \"Missing\"", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
