#pragma once
// A component belongs to exactly one GameObject for its whole life.
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  /// The object this component is attached to; never null while the component lives.
  GameObject* GetGameObject() const { return gameObject_; }
  Transform* GetTransform() const;
  /// Shorthands for the same calls on the owning object.
  template <class T>
  T* GetComponent() const;
  const std::string& Name() const;
  bool CompareTag(std::string_view tag) const;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
