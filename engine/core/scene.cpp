/*
 * Owns the scene's objects, sends callbacks to their behaviours, and runs coroutine sequences and
 * delayed calls. Destroy queues a handle that RemoveDestroyed later resolves and passes to
 * DestroyTree or DestroyImmediate. Stopped sequences and cancelled calls are only marked at first
 * and erased afterwards, so a callback can stop or cancel work while a pass is running. The passes
 * use indexes rather than iterators because callbacks can append to the lists they walk.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {
namespace {
// Scenes form a stack: constructing one makes it active and remembers the previous one, which the
// destructor puts back.
Scene* gActive = nullptr;
}  // namespace

// One started coroutine together with the child coroutines it is waiting for. It owns every frame
// on its stack.
struct Scene::Sequence {
  CoroutineId id;
  Ref<Behaviour> owner;
  // The innermost running frame is at the back; each frame below waits for the one above it.
  std::vector<Coroutine::Handle> stack;
  bool stopped = false;

  bool Finished() const { return stopped || stack.empty(); }
  ~Sequence() {
    // Innermost first, since a child frame may refer to locals of the frame that waits for it.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
  }
};

Scene::Scene() : previousActive_(gActive) { gActive = this; }

Scene::~Scene() {
  // Roots first; each takes its subtree with it.
  while (!objects_.empty()) {
    // The front object need not be a root, so climb to the top. DestroyTree erases at least that
    // root, and objects created by its callbacks are picked up by a later round.
    GameObject* root = objects_.front().get();
    while (root->GetTransform()->Parent()) root = root->GetTransform()->Parent()->GetGameObject();
    DestroyTree(root);
  }
  sequences_.clear();
  if (gActive == this) gActive = previousActive_;
}

Scene* Scene::Active() { return gActive; }

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (!o->GetTransform()->Parent()) roots.push_back(o.get());
  }
  return roots;
}

void Scene::Register(Behaviour* behaviour) { behaviours_.emplace_back(behaviour); }

void Scene::Adopt(std::unique_ptr<GameObject> object) { objects_.push_back(std::move(object)); }

// ---- destruction ----

void Scene::Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  // A handle is stored, not a pointer: if the target goes earlier, for example with its parent,
  // the handle resolves to null when due.
  destroys_.push_back({object->Id(), Time::TimeSinceStart() + delaySeconds});
  // With a positive delay the object keeps running normally until it is due.
  if (delaySeconds <= 0) {
    // Pending objects get no further callbacks this frame.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      o->destroying_ = true;
      for (Transform* c : o->GetTransform()->Children()) stack.push_back(c->GetGameObject());
    }
  }
}

void Scene::Destroy(Component* component, float delaySeconds) {
  if (!component) return;
  assert(!dynamic_cast<Transform*>(component) && "Destroy: a transform goes with its object; destroy the object");
  destroys_.push_back({component->Id(), Time::TimeSinceStart() + delaySeconds});
}

void Scene::DestroyImmediate(GameObject* object) {
  if (object) DestroyTree(object);
}

void Scene::DestroyImmediate(Component* component) {
  if (!component) return;
  assert(!dynamic_cast<Transform*>(component) && "DestroyImmediate: destroy the object, not its transform");
  // Either callback below may itself remove the component, so ref is tested again before each
  // further use.
  Ref<Component> ref(component);
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    if (b->enableSent_) {
      b->enableSent_ = false;
      b->OnDisable();
    }
    if (ref && b->awoken_) b->OnDestroy();
    if (ref) StopSequencesOf(b);
  }
  if (ref) component->GetGameObject()->RemoveComponent(component);
}

// Works in whole passes over the subtree: every OnDisable comes before the first OnDestroy, then
// links are cut, and only then is memory freed. Callbacks can therefore still reach their parents
// and children.
void Scene::DestroyTree(GameObject* root) {
  // Collect the subtree first: callbacks below may reparent or create objects.
  std::vector<Ref<GameObject>> tree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Already collected by a teardown in progress, so it is not collected again.
    if (o->removed_) continue;
    o->removed_ = true;
    o->destroying_ = true;
    tree.emplace_back(o);
    for (Transform* c : o->GetTransform()->Children()) stack.push_back(c->GetGameObject());
  }
  for (auto& ref : tree) {
    GameObject* o = ref.Get();
    if (!o) continue;
    // The size is read again each round because a callback may add components to this object.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (!b) continue;
      if (b->enableSent_) {
        b->enableSent_ = false;
        b->OnDisable();
      }
      StopSequencesOf(b);
    }
  }
  for (auto& ref : tree) {
    GameObject* o = ref.Get();
    if (!o) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (b && b->awoken_) {
        b->awoken_ = false;
        b->OnDestroy();
      }
    }
  }
  // Unlink the subtree so that no destructor walks into a freed parent or child.
  for (auto& ref : tree) {
    GameObject* o = ref.Get();
    if (!o) continue;
    Transform* t = o->GetTransform();
    // Only a parent that survives needs its child list edited. Inside the subtree each list is
    // cleared as a whole.
    if (t->parent_ && !t->parent_->GetGameObject()->removed_) {
      auto& siblings = t->parent_->children_;
      siblings.erase(std::find(siblings.begin(), siblings.end(), t));
    }
    t->parent_ = nullptr;
    t->children_.clear();
  }
  // Ownership ends here, so pointers into the subtree are invalid from this line on.
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
  behavioursDirty_ = true;
}

void Scene::RemoveDestroyed() {
  if (!destroys_.empty()) {
    double now = Time::TimeSinceStart();
    // Taken out first: OnDestroy may ask for more destruction, which then waits for the next frame.
    std::vector<PendingDestroy> due;
    std::erase_if(destroys_, [&](const PendingDestroy& d) {
      // The tolerance keeps rounding in the stored time from pushing a destruction into the next
      // frame.
      if (d.due > now + Time::kEpsilon) return false;
      due.push_back(d);
      return true;
    });
    for (const auto& d : due) {
      // Queueing the same target twice is harmless: after the first entry destroys it, the second
      // resolves to null and matches neither cast.
      Object* target = Object::Resolve(d.target);
      if (auto* o = dynamic_cast<GameObject*>(target)) {
        DestroyTree(o);
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyImmediate(c);
      }
    }
  }
  DisposeFinishedSequences();
  if (behavioursDirty_) {
    // Dead entries stay in the list until this point, because erasing during a pass would shift
    // the indexes it is using.
    std::erase_if(behaviours_, [](const Ref<Behaviour>& b) { return !b; });
    behavioursDirty_ = false;
  }
}

// ---- behaviours ----

void Scene::StartBehaviours() {
  // Behaviours created by a Start are started in the same pass.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].Get();
    if (b && !b->started_ && b->IsActiveAndEnabled() && !b->GetGameObject()->IsDestroying()) {
      // Set before the call, so a nested pass cannot start the behaviour twice.
      b->started_ = true;
      b->Start();
    }
  }
}

void Scene::UpdateBehaviours() {
  // Behaviours created during this pass wait for their Start in the next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i].Get();
    // Tested right before each call, so a behaviour that an earlier Update disabled or destroyed
    // is skipped in this same pass.
    if (b && b->started_ && b->IsActiveAndEnabled() && !b->GetGameObject()->IsDestroying()) b->Update();
  }
}

void Scene::LateUpdateBehaviours() {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i].Get();
    if (b && b->started_ && b->IsActiveAndEnabled() && !b->GetGameObject()->IsDestroying()) {
      b->LateUpdate();
    }
  }
}

void Scene::SendApplicationPause(bool paused) {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].Get();
    // There is no started_ test, so active behaviours still waiting for Start are told too. The
    // same holds for quit.
    if (b && b->IsActiveAndEnabled()) b->OnApplicationPause(paused);
  }
}

void Scene::SendApplicationQuit() {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].Get();
    if (b && b->IsActiveAndEnabled()) b->OnApplicationQuit();
  }
}

// ---- timed sequences ----

CoroutineId Scene::StartSequence(Behaviour* owner, Coroutine sequence) {
  // Takes the frame over from the Coroutine; from here the Sequence must destroy it. An empty
  // coroutine yields id 0 and nothing is queued.
  Coroutine::Handle h = sequence.Release();
  if (!h) return 0;
  auto s = std::make_unique<Sequence>();
  s->id = nextSequenceId_++;
  s->owner = owner;
  s->stack.push_back(h);
  Sequence& ref = *s;
  sequences_.push_back(std::move(s));
  // Runs the body up to its first real wait before returning, so a short sequence may already be
  // finished when the caller gets its id.
  Drive(ref);
  return ref.id;
}

// Resumes the innermost frame until the sequence waits, finishes or is stopped. If A awaits B, the
// stack goes from [A] to [A, B]; when B finishes it is popped and A continues in the same loop.
void Scene::Drive(Sequence& s) {
  while (!s.Finished()) {
    Coroutine::Handle h = s.stack.back();
    h.resume();
    // The body may have stopped its own sequence. The remaining frames are left for ~Sequence to
    // destroy.
    if (s.stopped) return;
    if (h.done()) {
      h.destroy();
      s.stack.pop_back();
      continue;  // the frame below resumes now, in the same frame
    }
    auto& p = h.promise();
    if (p.wait == Coroutine::Wait::Child) {
      Coroutine::Handle child = p.child;
      // Ownership of the child frame moves from the promise to the stack, so the promise must let
      // go of it.
      p.child = {};
      p.wait = Coroutine::Wait::None;
      // Waiting on an empty child adds nothing, and the same frame is resumed at once.
      if (child) s.stack.push_back(child);
      continue;
    }
    return;
  }
}

void Scene::ResumeSequences() {
  for (size_t i = 0; i < sequences_.size(); ++i) {
    // The reference survives growth of the list during Drive, because each Sequence is a separate
    // heap allocation.
    Sequence& s = *sequences_[i];
    if (s.Finished()) continue;
    // A sequence does not outlive its owner, even if nobody stopped it explicitly.
    if (!s.owner) {
      s.stopped = true;
      continue;
    }
    // Only the innermost wait counts; the outer frames are waiting for their children.
    if (s.stack.back().promise().Ready()) Drive(s);
  }
  DisposeFinishedSequences();
}

void Scene::ResumeEndOfFrame() {
  // Only those waiting now: a sequence that waits for the end of frame again waits for the next one.
  std::vector<CoroutineId> waiting;
  for (const auto& s : sequences_) {
    if (!s->Finished() && s->stack.back().promise().wait == Coroutine::Wait::EndOfFrame) waiting.push_back(s->id);
  }
  // Each id is looked up afresh, so a sequence stopped or removed by an earlier one in this loop
  // is not resumed.
  for (CoroutineId id : waiting) {
    for (size_t i = 0; i < sequences_.size(); ++i) {
      Sequence& s = *sequences_[i];
      if (s.id != id) continue;
      if (!s.owner) s.stopped = true;
      if (!s.Finished()) Drive(s);
      break;
    }
  }
  DisposeFinishedSequences();
}

void Scene::DisposeFinishedSequences() {
  std::erase_if(sequences_, [](const std::unique_ptr<Sequence>& s) { return s->Finished(); });
}

void Scene::StopSequence(CoroutineId id) {
  for (auto& s : sequences_) {
    // Only marked, because the caller may be running inside this very sequence, and destroying an
    // executing coroutine frame is undefined.
    if (s->id == id) s->stopped = true;
  }
}

void Scene::StopSequencesOf(const Behaviour* owner) {
  for (auto& s : sequences_) {
    if (s->owner.Get() == owner) s->stopped = true;
  }
}

size_t Scene::RunningSequenceCount() const {
  return std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->Finished(); });
}

// ---- delayed calls ----

void Scene::AddInvoke(Behaviour* owner, std::string name, float delay, float repeat) {
  // The current frame is recorded so that even a zero delay does not run before the next frame.
  invokes_.push_back({owner, std::move(name), Time::TimeSinceStart() + delay, repeat, Time::FrameCount()});
}

void Scene::CancelInvokes(const Behaviour* owner, std::string_view name, bool all) {
  for (auto& inv : invokes_) {
    if (inv.owner.Get() == owner && (all || inv.name == name)) inv.cancelled = true;
  }
}

bool Scene::IsInvoking(const Behaviour* owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& inv) {
    return !inv.cancelled && inv.owner.Get() == owner && inv.name == name;
  });
}

void Scene::RunInvokes() {
  const double now = Time::TimeSinceStart();
  const int64_t frame = Time::FrameCount();
  // Calls scheduled during this pass are appended and come due in a later frame.
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    PendingInvoke& inv = invokes_[i];
    if (inv.cancelled) continue;
    if (!inv.owner) {
      inv.cancelled = true;
      continue;
    }
    // Both conditions must hold: a later frame than the one recorded, and the due time reached. A
    // repeating call thus runs at most once per frame, however far behind it is.
    if (frame <= inv.frame || now + Time::kEpsilon < inv.due) continue;
    // Copied out because growth of invokes_ during the call would invalidate inv.
    Ref<Behaviour> owner = inv.owner;
    std::string name = inv.name;
    if (inv.repeat > 0) {
      // Advanced from the due time rather than from now, so lateness does not add up: with a
      // repeat of 0.5, a call due at 1.0 that runs at 1.3 is next due at 1.5.
      inv.due += inv.repeat;
      inv.frame = frame;
    } else {
      inv.cancelled = true;
    }
    // `inv` may dangle after the call: the operation can schedule more calls.
    if (!owner->CallInvoke(name)) {
      Log::Warning("Invoke: {} has no operation named \"{}\"", owner->Name(), name);
    }
  }
  std::erase_if(invokes_, [](const PendingInvoke& inv) { return inv.cancelled; });
}

// The free functions go to the target's own scene, which need not be the active one, and ignore
// null.
void Destroy(GameObject* object, float delaySeconds) {
  if (object) object->GetScene()->Destroy(object, delaySeconds);
}
void Destroy(Component* component, float delaySeconds) {
  if (component) component->GetGameObject()->GetScene()->Destroy(component, delaySeconds);
}
void DestroyImmediate(GameObject* object) {
  if (object) object->GetScene()->DestroyImmediate(object);
}
void DestroyImmediate(Component* component) {
  if (component) component->GetGameObject()->GetScene()->DestroyImmediate(component);
}

}  // namespace engine
