#pragma once
// Turns pointer input into presses and clicks on interface elements. Each frame (after the
// platform has read its input) it reads the primary pointer; tests and tools may also feed
// pointer events directly. A press goes to the nearest pointer handler above the top-most graphic
// under the pointer; a click needs the release over that same handler. A control that is not
// interactable still takes the hit and ignores it; graphics under a canvas group that does not
// block ray casts are passed through.
#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class EventSystem : public Behaviour {
 public:
  static constexpr int kPrimaryPointer = 0;

  EventSystem();
  ~EventSystem() override;

  /// The most recently enabled event system; null when none is enabled.
  static EventSystem* Current();

  /// Pointer events in screen pixels, handled at once.
  void PointerDown(Vec2 screenPoint, int pointerId = kPrimaryPointer);
  void PointerMove(Vec2 screenPoint, int pointerId = kPrimaryPointer);
  void PointerUp(Vec2 screenPoint, int pointerId = kPrimaryPointer);

  /// Whether the pointer's last position is over a graphic that takes hits (interactable or not).
  /// False for a pointer never seen.
  bool IsPointerOverGameObject(int pointerId = kPrimaryPointer);
  /// Every graphic that takes hits under `screenPoint`, the top-most first (canvases by sorting
  /// order, then each canvas's drawing order reversed).
  static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
  static void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);
  /// The object whose handler took the pointer's current press; null when not pressed.
  GameObject* PressedObject(int pointerId = kPrimaryPointer) const;

  /// Whether it reads the platform's pointer each frame (true by default).
  bool ReadsPlatformInput() const { return readsInput_; }
  void SetReadsPlatformInput(bool reads) { readsInput_ = reads; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pointer {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    bool down = false;
    Ref<Component> pressTarget;  // the handler that took the press
    Ref<Component> dragTarget;   // the drag handler above the press, dragging once `dragging`
    bool dragging = false;
  };
  void ReadPlatformInput();
  /// The pointer-events work of the frame: every enabled event system reads the platform.
  static void ReadAllPlatformInput();
  /// The top-most hit's object, or null.
  static GameObject* TopHit(Vec2 screenPoint);
  /// The nearest enabled PointerHandler component on `object` or above it.
  static Component* FindHandler(GameObject* object);
  /// The nearest enabled DragHandler component on `object` or above it.
  static Component* FindDragHandler(GameObject* object);
  /// Ends a drag of `pointer` (its up, or the system going away).
  static void EndDrag(int pointerId, Pointer& pointer);

  std::map<int, Pointer> pointers_;
  bool readsInput_ = true;
};

}  // namespace engine
