/*
 * Turns platform input into press, release, click and drag calls on interface elements. Once a
 * frame ReadAllPlatformInput has each enabled system feed its pointer positions and button changes
 * to PointerMove, PointerDown and PointerUp. A press ray casts through the root canvases, finds
 * the nearest handlers at or above the hit object and keeps them in that pointer's record until
 * the release. The record then ends in a click or turns into a drag, not both. Targets are held as
 * Refs because a handler may destroy elements.
 */
#include "engine/ui/event_system.h"

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

struct Registry {
  Ref<EventSystem> current;
  std::vector<Ref<EventSystem>> enabled;  // in the order they were enabled
};

Registry& Systems() {
  static Registry registry;
  return registry;
}

const StaticReset kReset("EventSystem", [] { Systems() = Registry{}; });

}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() { return Systems().current.Get(); }

void EventSystem::ReadAllPlatformInput() {
  // A copy: a click may enable or disable event systems.
  const std::vector<Ref<EventSystem>> systems = Systems().enabled;
  for (const Ref<EventSystem>& ref : systems) {
    if (EventSystem* system = ref.Get(); system && system->IsActiveAndEnabled()) system->ReadPlatformInput();
  }
}

void EventSystem::OnEnable() {
  auto& registry = Systems();
  // The system enabled last becomes the current one.
  registry.current = this;
  registry.enabled.emplace_back(this);
  // Its place follows the platform's input, so the platform has polled by then, and clicks still
  // land before the frame's Update.
  FrameSystems::Set(FrameSystem::PointerEvents, ReadAllPlatformInput);
}

void EventSystem::OnDisable() {
  const Ref<EventSystem> self(this);
  // Entries whose system no longer exists are swept out as well.
  std::erase_if(Systems().enabled, [&](const Ref<EventSystem>& s) { return s == self || !s; });
  for (auto& [id, pointer] : pointers_) {
    // A pointer still held is let go without a click: a running drag gets its end, and an element
    // still pressed gets its release.
    if (pointer.down) {
      pointer.down = false;
      EndDrag(id, pointer);
      Component* target = pointer.pressTarget.Get();
      if (auto* handler = dynamic_cast<PointerHandler*>(target))
        handler->OnPointerUp({id, pointer.position, pointer.pressPosition, nullptr});
    }
  }
  pointers_.clear();
  if (Systems().current == self) Systems().current = nullptr;
}

void EventSystem::ReadPlatformInput() {
  if (!readsInput_) return;
  const Vec2 position = Input::MousePosition();
  // The move comes before the button changes, so a press or release acts on this frame's position.
  PointerMove(position);
  // Every touch's position too, so that IsPointerOverGameObject(fingerId) answers for any finger;
  // presses and clicks come from the primary pointer alone.
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    // The primary pointer has already been moved above.
    if (touch.fingerId != kPrimaryPointer) PointerMove(touch.position, touch.fingerId);
  }
  // Down is handled before up, so a tap that starts and ends within one frame still clicks.
  if (Input::GetMouseButtonDown(0)) PointerDown(position);
  if (Input::GetMouseButtonUp(0)) PointerUp(position);
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) {
  out.clear();
  for (Canvas* canvas : Canvas::RootCanvases()) canvas->Raycast(screenPoint, out);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<RaycastResult> out;
  RaycastAll(screenPoint, out);
  return out;
}

GameObject* EventSystem::TopHit(Vec2 screenPoint) {
  static std::vector<RaycastResult> hits;  // main thread only; kept to reuse its capacity
  // Canvases come top-most first, so the first hit decides and those below are not walked.
  for (Canvas* canvas : Canvas::RootCanvases()) {
    hits.clear();
    canvas->Raycast(screenPoint, hits, /*firstOnly=*/true);
    if (!hits.empty()) return hits.front().gameObject;
  }
  return nullptr;
}

namespace {

template <class Handler>
Component* NearestAbove(GameObject* object) {
  for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    for (const auto& c : t->GetGameObject()->Components()) {
      if (!dynamic_cast<Handler*>(c.get())) continue;
      // A disabled handler doesn't block the search: it goes on to the next component, then to the
      // parents.
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
      return c.get();
    }
  }
  return nullptr;
}

}  // namespace

Component* EventSystem::FindHandler(GameObject* object) { return NearestAbove<PointerHandler>(object); }
Component* EventSystem::FindDragHandler(GameObject* object) { return NearestAbove<DragHandler>(object); }

void EventSystem::EndDrag(int pointerId, Pointer& pointer) {
  const bool dragging = pointer.dragging;
  Component* target = pointer.dragTarget.Get();
  // The record is cleared before the handler is called, so the drag is already over when OnEndDrag
  // runs. The cast needs no check because dragTarget comes from FindDragHandler.
  pointer.dragging = false;
  pointer.dragTarget = nullptr;
  if (dragging && target)
    dynamic_cast<DragHandler*>(target)->OnEndDrag(
        {pointerId, pointer.position, pointer.pressPosition, nullptr});
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return false;
  // Tests the last recorded position, with a fresh ray cast on each call; an id that was never
  // recorded gives false.
  return TopHit(it->second.position) != nullptr;
}

GameObject* EventSystem::PressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // Also null once a drag has begun, as PointerMove then clears pressTarget.
  if (it == pointers_.end() || !it->second.down) return nullptr;
  Component* target = it->second.pressTarget.Get();
  return target ? target->GetGameObject() : nullptr;
}

void EventSystem::PointerMove(Vec2 screenPoint, int pointerId) {
  Pointer& pointer = pointers_[pointerId];
  const Vec2 delta = screenPoint - pointer.position;
  pointer.position = screenPoint;
  if (!pointer.down || !pointer.dragTarget) return;
  // Copies: the handlers below may disable this system, which forgets its pointers.
  const Ref<Component> drag = pointer.dragTarget;
  const Vec2 pressPosition = pointer.pressPosition;
  // Take a press at x = 100, then moves to 104 and 130, where only the second crosses the
  // threshold: the first OnDrag carries 30, not 26. A further move to 135 carries 5.
  Vec2 moved = delta;
  if (!pointer.dragging) {
    if (glm::length(screenPoint - pressPosition) < DragHandler::kDragThreshold) return;
    pointer.dragging = true;
    // The press becomes the drag: whatever took it is let go without a click.
    const Ref<Component> pressed = pointer.pressTarget;
    pointer.pressTarget = nullptr;
    if (auto* handler = dynamic_cast<PointerHandler*>(pressed.Get()))
      handler->OnPointerUp({pointerId, screenPoint, pressPosition, nullptr});
    if (auto* handler = dynamic_cast<DragHandler*>(drag.Get()))
      handler->OnBeginDrag({pointerId, screenPoint, pressPosition, nullptr});
    // The way to the threshold is part of the drag: what is dragged keeps up with the finger.
    moved = screenPoint - pressPosition;
  }
  // Positions arrive every frame, so a pointer held still would otherwise send empty drags.
  if (moved == Vec2(0, 0)) return;
  if (auto* handler = dynamic_cast<DragHandler*>(drag.Get()))
    handler->OnDrag({pointerId, screenPoint, pressPosition, nullptr, moved});
}

void EventSystem::PointerDown(Vec2 screenPoint, int pointerId) {
  // A press on a pointer that is already down first finishes the earlier one at its last position,
  // which may click.
  if (pointers_[pointerId].down) PointerUp(pointers_[pointerId].position, pointerId);
  // Looked up only now, because the handlers run by PointerUp may have emptied the map.
  Pointer& pointer = pointers_[pointerId];
  pointer.position = pointer.pressPosition = screenPoint;
  pointer.down = true;
  GameObject* hit = TopHit(screenPoint);
  Component* target = FindHandler(hit);
  pointer.pressTarget = target;
  // Found separately from the press target: an element that takes clicks can sit inside a parent
  // that takes drags, and PointerMove decides which one gets the gesture.
  pointer.dragTarget = FindDragHandler(hit);
  pointer.dragging = false;
  // Called last: the handler may disable this system, after which the pointer reference is no
  // longer valid.
  if (auto* handler = dynamic_cast<PointerHandler*>(target)) {
    handler->OnPointerDown({pointerId, screenPoint, screenPoint, hit});
  }
}

void EventSystem::PointerUp(Vec2 screenPoint, int pointerId) {
  // A release without a press only records the position.
  if (!pointers_[pointerId].down) {
    pointers_[pointerId].position = screenPoint;
    return;
  }
  // The last stretch of a drag moves it before it ends.
  PointerMove(screenPoint, pointerId);
  // The drag handlers run by PointerMove may have disabled this system and cleared its pointers,
  // so the record is looked up again.
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end() || !it->second.down) return;
  Pointer& pointer = it->second;
  pointer.down = false;
  EndDrag(pointerId, pointer);
  const Vec2 pressPosition = pointer.pressPosition;
  Ref<Component> pressed = pointer.pressTarget;
  pointer.pressTarget = nullptr;
  GameObject* hit = TopHit(screenPoint);
  const PointerEvent event{pointerId, screenPoint, pressPosition, hit};
  Component* target = pressed.Get();
  // Null when a drag took over the press or the element is gone; neither gives a click.
  if (!target) return;
  // Handlers are compared rather than hit objects, so releasing over another child of the same
  // control still clicks. This is settled before OnPointerUp, which may change the tree.
  const bool sameTarget = FindHandler(hit) == target;
  dynamic_cast<PointerHandler*>(target)->OnPointerUp(event);
  // The up handler may have destroyed the element.
  if (sameTarget && (target = pressed.Get())) dynamic_cast<PointerHandler*>(target)->OnPointerClick(event);
}

}  // namespace engine
