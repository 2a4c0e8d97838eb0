#pragma once
// A scrolled view: dragging anywhere over its viewport moves the content with the pointer, a
// released drag glides on and slows down (inertia), the mouse wheel over the viewport scrolls by
// steps, and the content is held inside the viewport at its edges: content shorter than the
// viewport stays at its top (or left) edge. Presses that turn into drags never press the
// elements under them (see DragHandler), so a view full of buttons still scrolls from any point.
// Pair it with a RectMask on the viewport so that scrolled-out content is neither drawn nor hit.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public DragHandler {
 public:
  /// What moves, by its anchored position.
  Ref<RectTransform> content;
  /// The visible window; none: this element's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  /// Keep moving after a release, slowing by `decelerationRate` per second (the share of the
  /// speed left after one second).
  bool inertia = true;
  float decelerationRate = 0.135f;
  /// Interface units one notch of the wheel scrolls.
  float scrollSensitivity = 120;

  /// Interface units per second the content moves at now (0 while held still or clamped).
  Vec2 Velocity() const { return velocity_; }
  bool Dragging() const { return dragging_; }
  /// Puts the content back inside the viewport at once and stops it.
  void StopAndClamp();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  /// Wheel, glide and edges, after every Update has moved what it moves.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  /// Interface units per screen pixel in the view, 0 when it has no size on screen.
  float UnitsPerPixel() const;
  /// Moves the content by `delta` (interface units) on the axes it scrolls along.
  void MoveBy(Vec2 delta);
  /// Holds the content inside the view; which axes had to be moved.
  glm::bvec2 Clamp();

  Vec2 velocity_{0, 0};
  Vec2 lastPosition_{0, 0};
  bool dragging_ = false;
};

}  // namespace engine
