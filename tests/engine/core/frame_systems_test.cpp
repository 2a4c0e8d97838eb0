// The frame runs the engine's systems at fixed places between the scene's own steps, whatever
// order the systems were set in; a recorded session replays only if that holds.
#include "engine/core/frame_systems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Shared by the marks, the probe and the victim, none of which gets a trace passed in. It outlives
// a test, so each test clears it first.
std::vector<std::string> gTrace;
void Note(std::string what) { gTrace.push_back(std::move(what)); }

// In FrameSystem's order: the order the frame must run them in.
const char* const kNames[kFrameSystemCount] = {"input",     "pointer",  "bodies",   "tweens",  "animators",
                                               "particles", "renderer", "requests", "sound"};

// Gives every system its own function without arguments, ready to be set as its work. The enum
// value is the index into kNames, so the two must keep the same order.
template <FrameSystem S>
void Mark() {
  Note(kNames[static_cast<size_t>(S)]);
}

struct Place {
  FrameSystem system;
  FrameSystems::Work work;
};
// The test parameters are indexes into this list, from 0 for input to 8 for sound.
const std::vector<Place> kPlaces = {
    {FrameSystem::PlatformInput, Mark<FrameSystem::PlatformInput>},
    {FrameSystem::PointerEvents, Mark<FrameSystem::PointerEvents>},
    {FrameSystem::Bodies, Mark<FrameSystem::Bodies>},
    {FrameSystem::Tweens, Mark<FrameSystem::Tweens>},
    {FrameSystem::Animators, Mark<FrameSystem::Animators>},
    {FrameSystem::Particles, Mark<FrameSystem::Particles>},
    {FrameSystem::Renderer, Mark<FrameSystem::Renderer>},
    {FrameSystem::Requests, Mark<FrameSystem::Requests>},
    {FrameSystem::SoundClock, Mark<FrameSystem::SoundClock>},
};

// Marks each step of the scene it takes part in. On its first frame it schedules a delayed call
// and a sequence for the second; on its second it destroys `victim`.
class FrameProbe : public Behaviour {
 public:
  // Set to null once destroyed, so that a later frame does not destroy it again.
  GameObject* victim = nullptr;

  void Awake() override {
    RegisterInvoke("Call", [] { Note("delayed call"); });
  }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (Time::FrameCount() == 1) {
      // A delay of zero falls due in the next frame, which is the one compared.
      Invoke("Call", 0);
      // Runs to its NextFrame at once and notes nothing until frame 2.
      StartCoroutine(Sequence());
    } else if (victim) {
      Destroy(victim);
      victim = nullptr;
    }
  }
  void LateUpdate() override { Note("LateUpdate"); }

 private:
  Coroutine Sequence() {
    co_await NextFrame();
    Note("sequence");
    co_await WaitForEndOfFrame();
    Note("end of frame");
  }
};

class Victim : public Behaviour {
 public:
  // Notes when the end-of-frame destruction is carried out, not when Destroy is called.
  void OnDestroy() override { Note("removal"); }
};

// Each parameter is one order in which the systems are set.
class FrameSystemsTest : public ::testing::TestWithParam<std::vector<int>> {
 protected:
  void SetUp() override { gTrace.clear(); }
  testing::TestWorld world{{.openStore = false}};
};

TEST_P(FrameSystemsTest, EverySystemRunsAtItsPlaceWhateverOrderItWasSetIn) {
  // Empties every place, so that only the marks set below run.
  for (const Place& p : kPlaces) FrameSystems::Clear(p.system);
  for (int i : GetParam()) FrameSystems::Set(kPlaces[i].system, kPlaces[i].work);
  auto* probe = world.Create("probe")->AddComponent<FrameProbe>();
  probe->victim = world.Create("victim");
  probe->victim->AddComponent<Victim>();
  world.StepFrames(1);
  // Drops the first frame, with its Start, and keeps the second, where the scheduled call, the
  // sequence and the removal all fall together.
  gTrace.clear();
  world.StepFrames(1);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"input", "pointer", "bodies", "Update", "sequence", "tweens",
                                              "animators", "particles", "delayed call", "LateUpdate",
                                              "renderer", "end of frame", "removal", "requests", "sound"}));
}

// Each order must name every index from 0 to 8 once; a missing one would leave its system out of
// the trace.
std::vector<std::vector<int>> SetOrders() {
  std::vector<int> forward(kPlaces.size());
  for (size_t i = 0; i < forward.size(); ++i) forward[i] = static_cast<int>(i);
  std::vector<int> backward(forward.rbegin(), forward.rend());
  std::vector<int> animateFirst = {5, 4, 3, 8, 7, 6, 2, 1, 0};  // particles, animators, tweens, ...
  std::vector<int> interleaved = {3, 0, 6, 8, 1, 5, 2, 7, 4};
  return {forward, backward, animateFirst, interleaved};
}
INSTANTIATE_TEST_SUITE_P(Orders, FrameSystemsTest, ::testing::ValuesIn(SetOrders()));

TEST(FrameSystems, AClearedPlaceIsSkippedAndSettingAgainReplacesItsWork) {
  testing::TestWorld world{{.openStore = false}};
  gTrace.clear();
  for (const Place& p : kPlaces) FrameSystems::Clear(p.system);
  // If this first work survived the next line, the trace would show "animators".
  FrameSystems::Set(FrameSystem::Tweens, Mark<FrameSystem::Animators>);
  FrameSystems::Set(FrameSystem::Tweens, Mark<FrameSystem::Tweens>);
  // Set after the tweens, yet "bodies" still comes first in the trace.
  FrameSystems::Set(FrameSystem::Bodies, Mark<FrameSystem::Bodies>);
  world.StepFrames(1);
  FrameSystems::Clear(FrameSystem::Bodies);
  world.StepFrames(1);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"bodies", "tweens", "tweens"}));
  EXPECT_EQ(FrameSystems::Get(FrameSystem::Bodies), nullptr);
}

}  // namespace
}  // namespace engine
