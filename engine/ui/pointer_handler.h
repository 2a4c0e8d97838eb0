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

}  // namespace engine
