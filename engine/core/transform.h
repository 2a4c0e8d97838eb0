#pragma once
// Position, rotation and scale in a parent's space, and the object tree itself: an object's parent
// and children are its transform's.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  ~Transform() override;

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  /// Degrees, each in [0, 360).
  Vec3 LocalEulerAngles() const { return math::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(math::Euler(degrees)); }

  /// World-space position, rotation and Euler angles.
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(math::Euler(degrees)); }
  /// World scale, exact for unrotated parents (an approximation under rotation and skew).
  Vec3 LossyScale() const;

  Vec3 Forward() const { return Rotation() * math::kForward; }
  Vec3 Up() const { return Rotation() * math::kUp; }
  Vec3 Right() const { return Rotation() * math::kRight; }

  const Mat4& LocalToWorldMatrix() const;
  Mat4 WorldToLocalMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Directions are rotated only; vectors are rotated and scaled.
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }
  Vec3 TransformVector(Vec3 local) const;

  /// Turns the forward axis towards `worldTarget`, keeping up as close to `worldUp` as it can.
  void LookAt(Vec3 worldTarget, Vec3 worldUp = math::kUp);
  void LookAt(const Transform& target, Vec3 worldUp = math::kUp) { LookAt(target.Position(), worldUp); }
  void Translate(Vec3 offset, Space space = Space::Self);
  /// Euler degrees, applied z, x, y, in the object's own axes or the world's.
  void Rotate(Vec3 degrees, Space space = Space::Self);

  Transform* Parent() const { return parent_; }
  /// Moves this object under `parent` (null: to the scene root). With worldPositionStays the
  /// object keeps its world position, rotation and (as far as possible) scale.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& Children() const { return children_; }
  /// A descendant by name, or by a path of names separated by '/'; active or not. Null if none.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform* Root();
  bool IsChildOf(const Transform* ancestor) const;

 protected:
  /// Called after this transform's local values or parent changed.
  virtual void OnTransformChanged() {}

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
};

}  // namespace engine
