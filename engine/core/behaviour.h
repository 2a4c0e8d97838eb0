#pragma once
// A component with a lifecycle. The scene calls, in this order over an object's life: Awake (when
// the object is first active), OnEnable, Start (before the first Update), Update and LateUpdate
// each frame, OnDisable, OnDestroy.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  /// Enabling or disabling an active behaviour runs OnEnable or OnDisable at once.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  /// Runs `sequence` now until its first wait; it then resumes in later frames until it ends, is
  /// stopped, or this behaviour's object is deactivated or destroyed.
  CoroutineId StartCoroutine(Coroutine sequence);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  /// Makes `operation` callable by name through Invoke.
  void RegisterInvoke(std::string name, std::function<void()> operation);
  /// Calls the operation registered under `name` after `delaySeconds` of game time, on the main
  /// thread, at the earliest in the next frame. An unknown name logs a warning when it comes due.
  void Invoke(std::string_view name, float delaySeconds);
  /// The same, then again every `repeatSeconds` (> 0).
  void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
  /// Calls a registered operation now; false when the name is unknown.
  bool CallInvoke(std::string_view name);

 private:
  friend class Scene;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable has been sent and OnDisable not yet
  std::map<std::string, std::function<void()>, std::less<>> invokables_;
};

}  // namespace engine
