/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle, a local position
 * and a screen matrix. Layout settles from parent to child: EnsureLayout brings the ancestors up
 * to date, then ApplyLayout derives the rectangle and writes the position into the Transform.
 * Setters lay out their own element at once, while descendants are only marked and catch up when
 * read. A position written from outside takes the opposite path, through OnTransformChanged, which
 * derives the anchored position from it.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

RectTransform* RectTransform::ParentRect() const { return RectTransform::Of(Parent()); }

Rect RectTransform::ParentRectOrEmpty() const {
  RectTransform* parent = ParentRect();
  return parent ? parent->GetRect() : Rect{};
}

// The pivot picks the point between the anchors: with anchors 0.2 and 0.6 and pivot 0.25, the
// reference lies at 0.3 of the parent's size.
Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
  const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parentRect.Min() + parentRect.Size() * anchor;
}

void RectTransform::EnsureLayout() const {
  // A valid element has valid ancestors (invalidation always takes the whole subtree), so the
  // common case costs one test.
  if (layoutValid_) return;
  if (RectTransform* parent = ParentRect()) parent->EnsureLayout();
  const_cast<RectTransform*>(this)->ApplyLayout();
}

void RectTransform::RecomputeRect(const Rect& parentRect) {
  // A parent 400 wide with anchors 0.25 and 0.75 gives 200; a size delta of -20 leaves 180, and
  // pivot 0.5 puts x at -90.
  const Vec2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // An equal rectangle keeps its version and leaves the children's layout valid.
  if (rect == rect_) return;
  rect_ = rect;
  ++rectVersion_;
  InvalidateChildrenLayout();
}

void RectTransform::ApplyLayout() {
  const Rect parentRect = ParentRectOrEmpty();
  lastParent_ = Parent();
  RecomputeRect(parentRect);
  // Set before the position is written, so a layout read during that write returns at once instead
  // of entering ApplyLayout again.
  layoutValid_ = true;
  const Vec2 xy = AnchorReference(parentRect) + anchoredPosition_;
  const Vec3 position{xy.x, xy.y, LocalPosition().z};
  if (position != LocalPosition()) {
    // The new position still differs from lastLocalPosition_, so without the flag
    // OnTransformChanged would take this write for an outside move.
    applying_ = true;
    SetLocalPosition(position);
    applying_ = false;
  }
  lastLocalPosition_ = position;
}

void RectTransform::InvalidateLayout() {
  // An element becomes valid only after its parent, so nothing below an invalid one is valid and
  // the walk can stop.
  if (!layoutValid_) return;
  layoutValid_ = false;
  InvalidateChildrenLayout();
}

void RectTransform::InvalidateChildrenLayout() {
  for (Transform* child : Children()) {
    if (auto* rect = RectTransform::Of(child)) rect->InvalidateLayout();
  }
}

void RectTransform::InvalidateMatrix() {
  // ScreenMatrix cleans the parent before the child, so everything below a dirty matrix is dirty
  // already.
  if (matrixDirty_) return;
  matrixDirty_ = true;
  for (Transform* child : Children()) {
    if (auto* rect = RectTransform::Of(child)) rect->InvalidateMatrix();
  }
}

void RectTransform::OnTransformChanged() {
  if (!applying_) {
    const Vec3 position = LocalPosition();
    const bool reparented = Parent() != lastParent_;
    // A change of rotation or scale alone fails this test and only dirties the matrix.
    if (reparented || position != lastLocalPosition_) {
      // Someone placed the element directly (a world-space move, a new parent): that position
      // stands, and the anchored position is read back from it.
      if (reparented) InvalidateChildrenLayout();
      const Rect parentRect = ParentRectOrEmpty();
      lastParent_ = Parent();
      RecomputeRect(parentRect);
      // The inverse of the sum in ApplyLayout: a reference at 200 and a position of 230 give 30.
      anchoredPosition_ = Vec2(position) - AnchorReference(parentRect);
      lastLocalPosition_ = position;
      layoutValid_ = true;
    }
  }
  InvalidateMatrix();
}

// The anchored position and size delta stay as they are, so the element moves and resizes with its
// anchors.
void RectTransform::SetAnchorMin(Vec2 anchor) {
  if (anchor == anchorMin_) return;
  EnsureLayout();
  anchorMin_ = anchor;
  ApplyLayout();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
  if (anchor == anchorMax_) return;
  EnsureLayout();
  anchorMax_ = anchor;
  ApplyLayout();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  EnsureLayout();
  pivot_ = pivot;
  ApplyLayout();
}

Vec2 RectTransform::AnchoredPosition() const {
  EnsureLayout();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  EnsureLayout();
  anchoredPosition_ = position;
  ApplyLayout();
}

Vec3 RectTransform::AnchoredPosition3D() const {
  EnsureLayout();
  return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
  EnsureLayout();
  anchoredPosition_ = Vec2(position);
  // ApplyLayout keeps the current local z, so a new depth has to be written here first.
  if (position.z != LocalPosition().z) {
    Vec3 local = LocalPosition();
    local.z = position.z;
    applying_ = true;
    SetLocalPosition(local);
    applying_ = false;
    lastLocalPosition_ = local;
  }
  ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return;
  EnsureLayout();
  sizeDelta_ = sizeDelta;
  ApplyLayout();
}

// With pivot 0.5, size delta 100 and anchored position 10, the offsets are -40 and 60.
Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_); }

// Moves the lower-left corner and holds the upper-right. With pivot 0.5, going from -40 to -20
// cuts a size delta of 100 to 80 and moves the anchored position from 10 to 20, so OffsetMax stays
// 60.
void RectTransform::SetOffsetMin(Vec2 offset) {
  const Vec2 change = offset - OffsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += change * (Vec2(1) - pivot_);
  ApplyLayout();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 change = offset - OffsetMax();
  sizeDelta_ += change;
  // The pivot's share of the growth, which keeps the lower-left corner in place.
  anchoredPosition_ += change * pivot_;
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = axis == RectAxis::Horizontal ? 0 : 1;
  const Rect parentRect = ParentRectOrEmpty();
  Vec2 sizeDelta = sizeDelta_;
  // For 150 units in a parent 400 wide with anchors 0.25 and 0.75, the delta is 150 - 200 = -50.
  sizeDelta[i] = size - parentRect.Size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sizeDelta);
}

Rect RectTransform::GetRect() const {
  EnsureLayout();
  return rect_;
}

uint64_t RectTransform::RectVersion() const {
  EnsureLayout();
  return rectVersion_;
}

uint64_t RectTransform::MatrixVersion() const {
  // Invalidation alone does not raise the version, so the matrix is brought up to date before the
  // version is read.
  ScreenMatrix();
  return matrixVersion_;
}

const Mat4& RectTransform::ScreenMatrix() const {
  // Comes before the dirty test because laying out may move the element and so dirty the matrix.
  EnsureLayout();
  if (matrixDirty_) {
    // Relative to the nearest non-rect ancestor: a screen-space canvas ignores whatever plain
    // transforms it sits under.
    const Mat4 local = math::TRS(LocalPosition(), LocalRotation(), LocalScale());
    RectTransform* parent = ParentRect();
    screenMatrix_ = parent ? parent->ScreenMatrix() * local : local;
    matrixDirty_ = false;
    ++matrixVersion_;
  }
  return screenMatrix_;
}

void RectTransform::GetScreenCorners(Vec2 (&corners)[4]) const {
  const Mat4& m = ScreenMatrix();
  // Read directly, since ScreenMatrix has just settled the layout.
  const Rect r = rect_;
  const Vec2 local[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
  for (int i = 0; i < 4; ++i) corners[i] = Vec2(m * Vec4(local[i], 0, 1));
}

Rect RectTransform::ScreenRect() const {
  Vec2 c[4];
  GetScreenCorners(c);
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2* local) const {
  // Seen straight along z, the plane maps local (x, y) to screen by a 2 x 2 matrix and an offset.
  const Mat4& m = ScreenMatrix();
  const float a = m[0].x, b = m[1].x, c = m[0].y, d = m[1].y;
  const float det = a * d - b * c;
  // On failure `*local` is left unwritten.
  if (std::fabs(det) < 1e-9f) return false;
  // With scale 2 and offset 100, screen x 140 gives p.x 40, and 2 * 40 / 4 = 20 local units.
  const Vec2 p = screenPoint - Vec2(m[3]);
  *local = {(d * p.x - b * p.y) / det, (-c * p.x + a * p.y) / det};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  Vec2 local;
  if (!ScreenPointToLocal(screenPoint, &local)) return false;
  // Inclusive on every edge: a point on the shared border of two touching buttons never falls
  // between them.
  const Rect& r = rect_;
  return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

Canvas* RectTransform::GetCanvas() const {
  // The walk includes this element and ends at the first parent that is not a RectTransform.
  for (const RectTransform* t = this; t; t = t->ParentRect()) {
    if (t->canvas_) return t->canvas_;
  }
  return nullptr;
}

}  // namespace engine
