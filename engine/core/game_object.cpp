/*
 * Builds scene objects, wires components into them and keeps each object's effective active state
 * in line with its own flag and its ancestors'. CreateIn hands the new object to its scene, which
 * owns it, so callers hold a plain pointer. Components arrive in two steps, Attach and then Wake,
 * so that setup can run between them before any callback. SetActive goes through RefreshActive,
 * which walks down the hierarchy and sends events where the effective state changed. Callbacks may
 * destroy objects, hence the Ref checks after them.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
  // The transform goes last: other components may still look at it while they go.
  while (components_.size() > 1) components_.pop_back();
  // CreateIn puts the transform in slot 0 and Attach only appends, so popping from the back has
  // left just the transform here.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateIn(std::make_unique<Transform>(), std::move(name), parent);
}

GameObject* GameObject::CreateIn(std::unique_ptr<Transform> transform, std::string name, Transform* parent) {
  // A child joins its parent's scene even when a different scene is active.
  Scene* scene = parent ? parent->GetGameObject()->GetScene() : Scene::Active();
  assert(scene && "GameObject::Create: no scene; create a World (or a Scene) first");
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<GameObject> object(new GameObject(scene, std::move(name)));
  GameObject* raw = object.get();
  raw->transform_ = transform.get();
  transform->gameObject_ = raw;
  raw->components_.push_back(std::move(transform));
  scene->Adopt(std::move(object));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
  }
  // A new object has activeSelf_ set, so the parent's state alone decides. No behaviour is
  // attached yet, so the flag is set directly, without RefreshActive and its events.
  raw->activeInHierarchy_ = parent ? parent->GetGameObject()->activeInHierarchy_ : true;
  return raw;
}

GameObject* GameObject::Find(std::string_view name) {
  Scene* scene = Scene::Active();
  if (!scene) return nullptr;
  for (const auto& o : scene->Objects()) {
    if (o->activeInHierarchy_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  Scene* scene = Scene::Active();
  if (!scene) return nullptr;
  for (const auto& o : scene->Objects()) {
    if (o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  if (Scene* scene = Scene::Active()) {
    for (const auto& o : scene->Objects()) {
      if (o->activeInHierarchy_ && o->tag_ == tag) found.push_back(o.get());
    }
  }
  return found;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
}

void GameObject::Wake(Component* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  if (!b) return;
  // Registered even while inactive: RefreshActive sends Awake and OnEnable later but does not
  // register, and the scene's Start and Update passes only visit registered behaviours.
  scene_->Register(b);
  if (!activeInHierarchy_) return;
  Ref<Behaviour> ref(b);
  // Set before the call, so that toggling the object inside Awake cannot make RefreshActive send
  // Awake a second time.
  b->awoken_ = true;
  b->Awake();
  // Awake may have destroyed or deactivated the object, or disabled the behaviour.
  if (ref && activeInHierarchy_ && b->enabled_ && !b->enableSent_) {
    b->enableSent_ = true;
    b->OnEnable();
  }
}

void GameObject::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
  if (it != components_.end()) components_.erase(it);
  // The scene's list still holds a Ref to the erased behaviour, which now reads as none; the flag
  // makes RemoveDestroyed drop it.
  scene_->behavioursDirty_ = true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* parent = transform_->Parent();
  bool now = activeSelf_ && (!parent || parent->GetGameObject()->activeInHierarchy_);
  // Also ends the recursion: a child switched off by its own flag stays inactive when its parent
  // goes inactive, so nothing below it is visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Ref<GameObject> self(this);
  // Copies of the component list: callbacks may add components or objects.
  std::vector<Ref<Behaviour>> behaviours;
  for (const auto& c : components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
  }
  for (auto& ref : behaviours) {
    Behaviour* b = ref.Get();
    // If a callback flipped the object back, the nested RefreshActive has already sent the events
    // for the newer state, so the rest of this round is dropped.
    if (!b || !self || activeInHierarchy_ != now) continue;
    if (now) {
      if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
      }
      if (ref && b->enabled_ && !b->enableSent_ && activeInHierarchy_) {
        b->enableSent_ = true;
        b->OnEnable();
      }
    } else {
      if (b->enableSent_) {
        b->enableSent_ = false;
        b->OnDisable();
      }
      // Outside the enableSent_ test, so a disabled behaviour's sequences stop as well.
      if (ref) scene_->StopSequencesOf(b);
    }
  }
  if (!self) return;
  std::vector<Ref<GameObject>> children;
  for (Transform* c : transform_->Children()) children.emplace_back(c->GetGameObject());
  for (auto& c : children) {
    if (c) c->RefreshActive();
  }
}

}  // namespace engine
