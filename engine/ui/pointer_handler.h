#pragma once
// What the event system sends. A component that wants pointer presses on its element (or on any
// graphic below it that has no handler of its own) derives from PointerHandler as well as from
// Behaviour; the nearest enabled one above the graphic hit receives the events.
#include "engine/math/math.h"

namespace engine {

class GameObject;

struct PointerEvent {
  int pointerId = 0;          // 0: the primary pointer (the mouse, or the first touch)
  Vec2 position{0, 0};        // screen pixels from the lower-left
  Vec2 pressPosition{0, 0};   // where the press began
  GameObject* hit = nullptr;  // the object of the graphic the pointer is over (null if none)
  Vec2 delta{0, 0};           // drags: movement since the last drag event (the first: since the press)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// The pointer went down over this element.
  virtual void OnPointerDown(const PointerEvent& event) {}
  /// The pointer that went down over this element went up (wherever it is now).
  virtual void OnPointerUp(const PointerEvent& event) {}
  /// Down and up both over this element: a click.
  virtual void OnPointerClick(const PointerEvent& event) {}
};

/// A component that the pointer drags: the nearest enabled one above the graphic pressed takes
/// the drag once the pointer has moved kDragThreshold pixels from where it went down. From then
/// on the press is no longer a tap: its handler gets OnPointerUp at once and no click follows.
class DragHandler {
 public:
  /// Screen pixels the pointer moves before a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) {}
  /// The pointer moved by `event.delta` while dragging.
  virtual void OnDrag(const PointerEvent& event) {}
  /// The pointer went up (or the event system went away) while dragging.
  virtual void OnEndDrag(const PointerEvent& event) {}
};

}  // namespace engine
