#pragma once
// The scene owns every object and runs the per-frame work on them in the order the world asks:
// start new behaviours, Update, resume sequences, delayed calls, LateUpdate, end-of-frame waits,
// removal of destroyed objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

class Scene {
 public:
  Scene();
  /// Destroys every object still alive (OnDisable and OnDestroy run).
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The scene that new objects and static lookups use: the most recently created one alive.
  static Scene* Active();

  /// Every live object in creation order (including inactive and pending-destroy ones).
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  std::vector<GameObject*> RootObjects() const;

  /// Marks the object (and its children) for removal at the end of the frame, or after
  /// `delaySeconds` of game time.
  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component, float delaySeconds = 0);
  /// Removes at once: OnDisable and OnDestroy run now, and references to it read as none.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);

  // The frame's steps, in order; the world calls them.
  void StartBehaviours();
  void UpdateBehaviours();
  void ResumeSequences();
  void RunInvokes();
  void LateUpdateBehaviours();
  void ResumeEndOfFrame();
  void RemoveDestroyed();

  /// Sends pause or quit to every active behaviour.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // Used by Behaviour.
  CoroutineId StartSequence(Behaviour* owner, Coroutine sequence);
  void StopSequence(CoroutineId id);
  void StopSequencesOf(const Behaviour* owner);
  void AddInvoke(Behaviour* owner, std::string name, float delay, float repeat);
  void CancelInvokes(const Behaviour* owner, std::string_view name, bool all);
  bool IsInvoking(const Behaviour* owner, std::string_view name) const;
  size_t RunningSequenceCount() const;

 private:
  friend class GameObject;
  struct Sequence;
  struct PendingInvoke {
    Ref<Behaviour> owner;
    std::string name;
    double due;
    float repeat;
    int64_t frame;
    bool cancelled = false;
  };
  struct PendingDestroy {
    ObjectId target;
    double due;
  };

  void Adopt(std::unique_ptr<GameObject> object);
  void Register(Behaviour* behaviour);
  /// Runs one sequence until it waits or ends.
  void Drive(Sequence& sequence);
  void DisposeFinishedSequences();
  void DestroyTree(GameObject* object);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Behaviour>> behaviours_;
  std::vector<std::unique_ptr<Sequence>> sequences_;
  std::vector<PendingInvoke> invokes_;
  std::vector<PendingDestroy> destroys_;
  CoroutineId nextSequenceId_ = 1;
  bool behavioursDirty_ = false;
  Scene* previousActive_;
};

/// Shorthands for the same calls on the object's own scene.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

}  // namespace engine
