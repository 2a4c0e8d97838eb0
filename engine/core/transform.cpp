/*
 * Keeps an object's local position, rotation and scale, links it into the parent and child tree,
 * and derives world values from that chain. A change to a local value or the parent marks the
 * cached world matrices of the subtree dirty, and each is rebuilt when next asked for. World
 * setters convert into the parent's space and go through the local setters, which do the marking
 * and call OnTransformChanged.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Transform::~Transform() = default;

void Transform::MarkDirty() {
  // A dirty node's whole subtree is already dirty, so the walk stops there.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  // Clearing the flag gets MarkDirty past its early return, so it visits the children even when
  // this node was already dirty.
  worldDirty_ = false;
  MarkDirty();
  OnTransformChanged();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = glm::normalize(q);
  worldDirty_ = false;
  MarkDirty();
  OnTransformChanged();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  worldDirty_ = false;
  MarkDirty();
  OnTransformChanged();
}

// The recursion cleans dirty ancestors before this node, so a clean node never sits under a dirty
// one; MarkDirty's early stop depends on that.
const Mat4& Transform::LocalToWorldMatrix() const {
  if (worldDirty_) {
    Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vec3 Transform::Position() const { return Vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

Vec3 Transform::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return math::TransformPoint(LocalToWorldMatrix(), local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return math::TransformPoint(WorldToLocalMatrix(), world);
}

Vec3 Transform::TransformVector(Vec3 local) const {
  return math::TransformVector(LocalToWorldMatrix(), local);
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 forward = worldTarget - Position();
  if (glm::length(forward) < 1e-9f) return;
  SetRotation(math::LookRotation(forward, worldUp));
}

void Transform::Translate(Vec3 offset, Space space) {
  // A Self offset is rotated but not scaled: for an object facing world +x, (0, 0, 2) moves it 2
  // units along +x.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 degrees, Space space) {
  Quat q = math::Euler(degrees);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the node itself, so this also rejects self-parenting; a cycle would make the
  // upward walk in Root endless.
  assert((!parent || !parent->IsChildOf(this)) && "SetParent: an object cannot go under its own descendant");
  // World values are read before the link changes, since afterwards they would come from the new
  // parent.
  Vec3 position = Position();
  Quat rotation = Rotation();
  Vec3 scale = LossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  worldDirty_ = false;
  MarkDirty();
  if (worldPositionStays) {
    Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1);
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5; a zero parent axis keeps
    // the world value to avoid dividing by zero.
    localScale_ = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                       parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                       parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : rotation;
    worldDirty_ = false;
    MarkDirty();
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    worldDirty_ = false;
    MarkDirty();
  }
  OnTransformChanged();
  GetGameObject()->RefreshActive();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    // Each name is matched against direct children only, and the first match is taken without
    // backtracking. For "Arm/Hand", slash is 3, so name is "Arm" and path becomes "Hand".
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : node->children_) {
      if (c->GetGameObject()->Name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<Transform*>(node);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the erase: with three siblings the range is 0 to 2, and 2 means last.
  // SetAsLastSibling relies on this with its huge index.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

}  // namespace engine
