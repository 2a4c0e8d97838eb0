#pragma once
// A scene object: a name, a tag, an active flag, a transform and components. Objects are owned by
// their scene; create them through GameObject::Create or Scene::CreateObject.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  /// A new active object in the active scene, under `parent` (null: at the root).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  /// The same with a transform of a derived kind (a rect transform for interface elements).
  template <class TTransform>
    requires std::is_base_of_v<Transform, TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
    return CreateIn(std::make_unique<TTransform>(), std::move(name), parent);
  }

  /// The first active object with exactly this name, in creation order; null if none.
  static GameObject* Find(std::string_view name);
  /// The first active object with this tag; null if none.
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs Awake (first time) and OnEnable of enabled behaviours below; deactivation
  /// runs OnDisable and stops their timed sequences.
  void SetActive(bool active);
  /// Pending destruction at the end of this frame.
  bool IsDestroying() const { return destroying_; }

  Transform* GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  /// Attaches a new T built from `args` (a component with settings takes their description
  /// here). A behaviour on an active object gets Awake and (if enabled) OnEnable before this
  /// returns.
  template <class T, class... Args>
    requires std::is_base_of_v<Component, T>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    Wake(raw);
    return raw;
  }
  /// Attaches a new default T and lets `setup` fill its fields before any callback: Awake and
  /// OnEnable then see the configured component, and nothing else on the object is disturbed.
  /// The component is already on the object (its transform and neighbours are reachable); null
  /// when `setup` destroyed it.
  template <class T, class Setup>
    requires std::is_base_of_v<Component, T> && std::invocable<Setup&, T&> &&
             (!std::is_constructible_v<T, Setup>)
  T* AddComponent(Setup&& setup) {
    auto component = std::make_unique<T>();
    T* raw = component.get();
    Attach(std::move(component));
    const Ref<T> alive(raw);
    setup(*raw);
    if (!alive) return nullptr;  // the setup destroyed it
    Wake(raw);
    return raw;
  }

  /// The first component of type T (or derived from it), null if none.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// Depth first from this object; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children()) {
      if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  /// This object or the nearest ancestor with a T.
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->Parent()) {
      if (T* c = t->GetGameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene* scene, std::string name);
  static GameObject* CreateIn(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
  /// Puts `component` on this object without any callback.
  void Attach(std::unique_ptr<Component> component);
  /// Registers a just-attached behaviour and, on an active object, sends Awake and OnEnable.
  void Wake(Component* component);
  void RemoveComponent(Component* component);
  /// Brings activeInHierarchy in line with the flags above it, with the events that entails.
  void RefreshActive();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Transform* child : transform_->Children()) {
      child->GetGameObject()->CollectInChildren(out, includeInactive);
    }
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool removed_ = false;  // being torn down by the scene right now
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
