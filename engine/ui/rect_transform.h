#pragma once
// The transform of an interface element: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of its own size) and an anchored position
// (offset of the pivot from the anchors' reference point, in canvas units). Rotation and scale come
// from Transform and turn about the pivot.
#include <typeinfo>

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_fwd.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Transform {
 public:
  RectTransform();
  ~RectTransform() override;

  /// `transform` as a rect transform, or null when it is a plain one (or null). Cheaper than a
  /// dynamic_cast, which matters in the per-frame walk.
  static RectTransform* Of(Transform* transform) {
    return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform)
                                                                    : nullptr;
  }
  static const RectTransform* Of(const Transform* transform) { return Of(const_cast<Transform*>(transform)); }

  /// Anchors as fractions of the parent's rectangle (0, 0 lower-left; 1, 1 upper-right).
  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor);
  /// The point that position, rotation and scale refer to, as a fraction of the own size.
  Vec2 Pivot() const { return pivot_; }
  /// Keeps the anchored position, so the rectangle moves around the pivot.
  void SetPivot(Vec2 pivot);

  /// The pivot's offset from the anchors' reference point, in canvas units.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The same with the local z (depth) as third component.
  Vec3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vec3 position);
  /// The size minus the span the anchors give: the size itself when both anchors coincide.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);
  /// Lower-left and upper-right corners relative to the anchors (the stretch margins).
  Vec2 OffsetMin() const;
  void SetOffsetMin(Vec2 offset);
  Vec2 OffsetMax() const;
  void SetOffsetMax(Vec2 offset);
  /// Makes the rectangle `size` units long along `axis` whatever the anchors span.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  /// The rectangle in local units, relative to the pivot (so x, y is minus pivot times size).
  Rect GetRect() const;

  /// Local units to screen pixels (from the lower-left) for an element under a screen-space
  /// canvas; valid until the next change to this element or an ancestor.
  const Mat4& ScreenMatrix() const;
  /// The corners on screen, lower-left, upper-left, upper-right, lower-right.
  void GetScreenCorners(Vec2 (&corners)[4]) const;
  /// The smallest screen rectangle around the corners, in pixels.
  Rect ScreenRect() const;
  /// The local point under a screen point (the element's plane seen straight on); false when the
  /// element is turned edge-on or scaled to nothing.
  bool ScreenPointToLocal(Vec2 screenPoint, Vec2* local) const;
  /// Whether a screen point falls inside the rectangle.
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  /// The nearest enabled canvas on this object or above it; null outside any canvas.
  Canvas* GetCanvas() const;
  /// Increases whenever the local rectangle changes (graphics rebuild their mesh on a change).
  uint64_t RectVersion() const;
  /// Increases whenever the screen matrix changes.
  uint64_t MatrixVersion() const;

 protected:
  void OnTransformChanged() override;

 private:
  friend class Graphic;
  friend class CanvasGroup;
  friend class RectMask;
  friend class Selectable;
  friend class Canvas;

  RectTransform* ParentRect() const;
  Rect ParentRectOrEmpty() const;
  Vec2 AnchorReference(const Rect& parentRect) const;
  /// Brings rect_ and the local position in line with the parent's rectangle.
  void EnsureLayout() const;
  void ApplyLayout();
  /// Recomputes rect_ from the parent's rectangle; a change invalidates the children's layout.
  void RecomputeRect(const Rect& parentRect);
  void InvalidateLayout();
  void InvalidateChildrenLayout();
  void InvalidateMatrix();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};

  Rect rect_;
  bool layoutValid_ = false;
  Vec3 lastLocalPosition_{0, 0, 0};  // as last written or read back, to tell outside moves apart
  Transform* lastParent_ = nullptr;
  bool applying_ = false;  // our own write of the local position, not someone else's
  uint64_t rectVersion_ = 1;

  mutable Mat4 screenMatrix_{1.0f};
  mutable bool matrixDirty_ = true;
  mutable uint64_t matrixVersion_ = 1;

  // The interface components on this object, registered while enabled.
  Graphic* graphic_ = nullptr;
  CanvasGroup* group_ = nullptr;
  RectMask* mask_ = nullptr;
  Selectable* selectable_ = nullptr;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine
