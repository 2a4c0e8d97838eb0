/*
 * Keeps a behaviour's enabled state in step with its lifecycle callbacks, and forwards sequences
 * and delayed calls to the scene that holds its object. Delayed calls travel by name: Invoke hands
 * the name to the scene, and CallInvoke looks up the operation in invokables_ when asked to run
 * it.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject* go = GetGameObject();
  // On an inactive object only the flag changes and no callback runs here.
  if (!go->ActiveInHierarchy()) return;
  if (enabled) {
    if (!awoken_) {
      // Set before the call, so that SetEnabled used inside Awake does not run Awake again.
      awoken_ = true;
      Awake();
    }
    // Checked again because Awake may have disabled this behaviour, or disabled and enabled it,
    // which has already sent OnEnable.
    if (!enableSent_ && enabled_) {
      enableSent_ = true;
      OnEnable();
    }
  } else if (enableSent_) {
    // Cleared first, so an OnDisable that enables the behaviour again gets a new OnEnable.
    enableSent_ = false;
    OnDisable();
  }
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && GetGameObject()->ActiveInHierarchy(); }

CoroutineId Behaviour::StartCoroutine(Coroutine sequence) {
  assert(GetGameObject()->ActiveInHierarchy() &&
         "StartCoroutine: the object is inactive; activate it before starting a sequence on it");
  return GetGameObject()->GetScene()->StartSequence(this, std::move(sequence));
}

void Behaviour::StopCoroutine(CoroutineId id) { GetGameObject()->GetScene()->StopSequence(id); }

void Behaviour::StopAllCoroutines() { GetGameObject()->GetScene()->StopSequencesOf(this); }

void Behaviour::RegisterInvoke(std::string name, std::function<void()> operation) {
  // Registering a known name replaces its operation.
  invokables_[std::move(name)] = std::move(operation);
}

void Behaviour::Invoke(std::string_view name, float delaySeconds) {
  GetGameObject()->GetScene()->AddInvoke(this, std::string(name), delaySeconds, 0);
}

void Behaviour::InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds) {
  assert(repeatSeconds > 0 && "InvokeRepeating: the repeat interval must be positive");
  GetGameObject()->GetScene()->AddInvoke(this, std::string(name), delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() { GetGameObject()->GetScene()->CancelInvokes(this, {}, true); }

void Behaviour::CancelInvoke(std::string_view name) {
  GetGameObject()->GetScene()->CancelInvokes(this, name, false);
}

bool Behaviour::IsInvoking(std::string_view name) const {
  return GetGameObject()->GetScene()->IsInvoking(this, name);
}

bool Behaviour::CallInvoke(std::string_view name) {
  auto it = invokables_.find(name);
  if (it == invokables_.end()) return false;
  // A copy: the operation may re-register itself.
  auto operation = it->second;
  operation();
  return true;
}

}  // namespace engine
