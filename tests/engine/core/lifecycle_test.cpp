/*
 * Checks which callbacks a Behaviour receives, in what order and on which frame, as objects are
 * created, switched, moved and destroyed. Recorder writes its callbacks into gEvents, and Take
 * hands over the list and empties it, so an expectation covers just what happened since the last
 * Take. On an active object Awake and OnEnable come from within AddComponent, while Start and the
 * updates need StepFrames. Destroy is carried out at the end of a frame, DestroyImmediate at once.
 * The last tests turn to lookup by name and tag and to delayed destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Lives outside the recorders, so that their OnDestroy can still be read after they are gone.
// SetUp empties it for each test.
std::vector<std::string> gEvents;

// Records every callback as "<object>.<callback>"; optional hooks run inside Update.
class Recorder : public Behaviour {
 public:
  std::function<void(Recorder&)> onUpdate;
  // On an active object Awake runs inside AddComponent, so this hook is seen there only if a
  // set-up function passed to AddComponent assigns it.
  std::function<void(Recorder&)> onAwake;

  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { gEvents.push_back(Name() + "." + what); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gEvents.clear(); }
  std::vector<std::string> Take() { return std::exchange(gEvents, {}); }
  testing::TestWorld world;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, CallbacksFollowTheFrameOrder) {
  auto* a = world.Create("a")->AddComponent<Recorder>();
  world.Create("b")->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  world.StepFrames(2);
  // Every Start comes before the first Update, every Update of a frame before its first
  // LateUpdate, and the second frame has no Start.
  EXPECT_EQ(Take(), (Events{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                            "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  Destroy(a->GetGameObject());
  EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
  world.StepFrames(1);
  // Marked before the frame began, the destroyed object gets no Update in it, just the two closing
  // callbacks at its end.
  EXPECT_EQ(Take(), (Events{"b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* go = world.Create("x");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  world.StepFrames(1);
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Events{"x.Awake", "x.OnEnable"}));
  world.StepFrames(1);
  EXPECT_EQ(Take(), (Events{"x.Start", "x.Update", "x.LateUpdate"}));
  r->SetEnabled(false);
  r->SetEnabled(false);
  EXPECT_EQ(Take(), (Events{"x.OnDisable"})) << "disabling twice sends one OnDisable";
  world.StepFrames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenOnlyWhenTheyWereActive) {
  GameObject* parent = world.Create("p");
  GameObject* child = world.Create("c", parent->GetTransform());
  child->AddComponent<Recorder>();
  GameObject* hidden = world.Create("h", parent->GetTransform());
  // Inactive by its own flag, so switching the parent does not reach it and it is never awoken
  // here.
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>();
  Take();
  parent->SetActive(false);
  EXPECT_EQ(Take(), (Events{"c.OnDisable"}));
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child's own flag is untouched; it is inactive only through its parent, which is why it
  // comes back with it.
  EXPECT_TRUE(child->ActiveSelf());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Events{"c.OnEnable"}));
  EXPECT_FALSE(hidden->ActiveInHierarchy());
  // Moving an active child under an inactive parent deactivates it.
  child->GetTransform()->SetParent(hidden->GetTransform());
  EXPECT_EQ(Take(), (Events{"c.OnDisable"}));
}

TEST_F(LifecycleTest, ChangesDuringAFrameTakeEffectAsDocumented) {
  // a creates n during its Update: n starts next frame. a deactivates b (later in order): b gets no
  // Update this frame. a destroys d: d gets no further Update and goes at the end of the frame.
  auto* a = world.Create("a")->AddComponent<Recorder>();
  auto* b = world.Create("b")->AddComponent<Recorder>();
  auto* d = world.Create("d")->AddComponent<Recorder>();
  world.StepFrames(1);
  Take();
  bool once = true;
  a->onUpdate = [&](Recorder&) {
    // Update runs again in the next frame; exchange gives the old value, so the changes are made
    // just the first time.
    if (!std::exchange(once, false)) return;
    world.Create("n")->AddComponent<Recorder>();
    b->GetGameObject()->SetActive(false);
    Destroy(d->GetGameObject());
  };
  world.StepFrames(1);
  // The new object is awake and enabled at once but gets neither Update nor LateUpdate in this
  // frame. The destroyed one gets no LateUpdate either, although its OnDisable waits for the end.
  EXPECT_EQ(Take(), (Events{"a.Update", "n.Awake", "n.OnEnable", "b.OnDisable", "a.LateUpdate", "d.OnDisable",
                            "d.OnDestroy"}));
  world.StepFrames(1);
  EXPECT_EQ(Take(), (Events{"n.Start", "a.Update", "n.Update", "a.LateUpdate", "n.LateUpdate"}));
}

// Counts once when started and once for each later frame, without end. The counter is held by
// reference and must still exist whenever the sequence resumes.
Coroutine CountFrames(int& frames) {
  for (;;) {
    ++frames;
    co_await NextFrame();
  }
}

TEST_F(LifecycleTest, SetUpRunsBeforeTheFirstCallbackAndLeavesTheOtherBehavioursAlone) {
  // Switching the object off and on to configure a component would send the neighbour OnDisable
  // and OnEnable and stop its sequence.
  GameObject* go = world.Create("x");
  auto* neighbour = go->AddComponent<Recorder>();
  int frames = 0;
  neighbour->StartCoroutine(CountFrames(frames));
  Take();
  bool configuredInAwake = false;
  // The function runs after the component is attached and before Awake, so what it assigns is in
  // place for every callback.
  auto* added = go->AddComponent<Recorder>([&](Recorder& r) {
    gEvents.push_back(r.GetGameObject() == go ? "setup on x" : "setup elsewhere");
    r.onAwake = [&](Recorder&) { configuredInAwake = true; };
  });
  EXPECT_EQ(Take(), (Events{"setup on x", "x.Awake", "x.OnEnable"}));
  EXPECT_TRUE(configuredInAwake);
  EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{neighbour, added}));
  world.StepFrames(2);
  EXPECT_EQ(frames, 3) << "the neighbour's sequence kept running";
  Take();

  // Disabled by its set-up: awake, but never enabled.
  auto* off = world.Create("off")->AddComponent<Recorder>([](Recorder& r) { r.SetEnabled(false); });
  EXPECT_EQ(Take(), (Events{"off.Awake"}));
  EXPECT_FALSE(off->Enabled());
  // On an inactive object, the callbacks wait for its activation as usual.
  GameObject* hidden = world.Create("h");
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>([](Recorder&) { gEvents.push_back("setup"); });
  EXPECT_EQ(Take(), (Events{"setup"}));
  hidden->SetActive(true);
  EXPECT_EQ(Take(), (Events{"h.Awake", "h.OnEnable"}));
}

TEST_F(LifecycleTest, ASetUpThatDestroysItsComponentGetsNoCallbacks) {
  Recorder* added =
      world.Create("z")->AddComponent<Recorder>([](Recorder& r) { DestroyImmediate(r.GetGameObject()); });
  // The component is gone before Awake, so AddComponent gives null and no pointer to it.
  EXPECT_EQ(added, nullptr);
  EXPECT_TRUE(Take().empty());
  world.StepFrames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyImmediateMakesEveryReferenceNone) {
  GameObject* parent = world.Create("p");
  GameObject* child = world.Create("c", parent->GetTransform());
  auto* r = child->AddComponent<Recorder>();
  Ref<GameObject> parentRef(parent), childRef(child);
  Ref<Recorder> recorderRef(r);
  Take();
  // Takes the child along, and the handles to all three turn to none at once.
  DestroyImmediate(parent);
  EXPECT_EQ(Take(), (Events{"c.OnDisable", "c.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  // A new object may reuse the slot; old handles still read as none.
  GameObject* fresh = world.Create("fresh");
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(Ref<GameObject>(fresh).Get(), fresh);
  EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(LifecycleTest, DestroyedInAwakeSendsNoEnable) {
  class SelfDestroy : public Behaviour {
    void Awake() override { DestroyImmediate(GetGameObject()); }
    void OnEnable() override { gEvents.push_back("enabled"); }
  };
  world.Create("z")->AddComponent<SelfDestroy>();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(GameObject::Find("z"), nullptr);
  // A frame must still run with the object gone.
  world.StepFrames(1);
}

TEST_F(LifecycleTest, FindUsesExactNamesAndActiveObjectsOnly) {
  GameObject* tool = world.Create("Tool");
  tool->SetTag("Hand");
  // Differs in case alone and must not be found as Tool.
  world.Create("tool");
  GameObject* other = world.Create("Tool");
  other->SetTag("Hand");
  EXPECT_EQ(GameObject::Find("Tool"), tool) << "first match in creation order";
  tool->SetActive(false);
  EXPECT_EQ(GameObject::Find("Tool"), other);
  EXPECT_EQ(GameObject::Find("Too"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Hand"), other);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Hand").size(), 1u);
  tool->SetActive(true);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Hand").size(), 2u);
  EXPECT_EQ(tool->GetTransform()->Find("x"), nullptr);
  // The inner Create runs first: leaf goes under mid, mid under tool, and Find follows that path
  // from tool.
  GameObject* deep = world.Create("leaf", world.Create("mid", tool->GetTransform())->GetTransform());
  EXPECT_EQ(tool->GetTransform()->Find("mid/leaf"), deep->GetTransform());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForItsTime) {
  GameObject* go = world.Create("x");
  // A handle rather than a pointer, since it can still be asked after the object is gone.
  Ref<GameObject> ref(go);
  world.GetScene().Destroy(go, 0.5f);
  world.Step(0.49);
  EXPECT_TRUE(ref);
  // 0.51 s in all, just past the 0.5 s delay.
  world.Step(0.02);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine
