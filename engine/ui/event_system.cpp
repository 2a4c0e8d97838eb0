#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

Ref<EventSystem>& CurrentRef() {
  static Ref<EventSystem> current;
  return current;
}

const StaticReset kReset("EventSystem", [] { CurrentRef() = nullptr; });

}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() { return CurrentRef().Get(); }

void EventSystem::OnEnable() {
  CurrentRef() = this;
  // The physics phase follows every input-phase hook, so the platform has polled by then, and
  // clicks still land before the frame's Update.
  hookId_ = FrameHooks::Add(FramePhase::Physics, [self = Ref<EventSystem>(this)] {
    if (self && self->IsActiveAndEnabled()) self->ReadPlatformInput();
  });
}

void EventSystem::OnDisable() {
  if (hookId_ != 0) FrameHooks::Remove(hookId_);
  hookId_ = 0;
  for (auto& [id, pointer] : pointers_) {
    if (pointer.down) {
      pointer.down = false;
      Component* target = pointer.pressTarget.Get();
      if (auto* handler = dynamic_cast<PointerHandler*>(target))
        handler->OnPointerUp({id, pointer.position, pointer.pressPosition, nullptr});
    }
  }
  pointers_.clear();
  if (CurrentRef().Get() == this) CurrentRef() = nullptr;
}

void EventSystem::ReadPlatformInput() {
  if (!readsInput_) return;
  const Vec2 position = Input::MousePosition();
  PointerMove(position);
  // Every touch's position too, so that IsPointerOverGameObject(fingerId) answers for any finger;
  // presses and clicks come from the primary pointer alone.
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    if (touch.fingerId != kPrimaryPointer) PointerMove(touch.position, touch.fingerId);
  }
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
  thread_local std::vector<RaycastResult> hits;
  for (Canvas* canvas : Canvas::RootCanvases()) {
    hits.clear();
    canvas->Raycast(screenPoint, hits, /*firstOnly=*/true);
    if (!hits.empty()) return hits.front().gameObject;
  }
  return nullptr;
}

Component* EventSystem::FindHandler(GameObject* object) {
  for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    for (const auto& c : t->GetGameObject()->Components()) {
      if (!dynamic_cast<PointerHandler*>(c.get())) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
      return c.get();
    }
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return false;
  return TopHit(it->second.position) != nullptr;
}

GameObject* EventSystem::PressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end() || !it->second.down) return nullptr;
  Component* target = it->second.pressTarget.Get();
  return target ? target->GetGameObject() : nullptr;
}

void EventSystem::PointerMove(Vec2 screenPoint, int pointerId) {
  pointers_[pointerId].position = screenPoint;
}

void EventSystem::PointerDown(Vec2 screenPoint, int pointerId) {
  if (pointers_[pointerId].down) PointerUp(pointers_[pointerId].position, pointerId);
  Pointer& pointer = pointers_[pointerId];
  pointer.position = pointer.pressPosition = screenPoint;
  pointer.down = true;
  GameObject* hit = TopHit(screenPoint);
  Component* target = FindHandler(hit);
  pointer.pressTarget = target;
  if (auto* handler = dynamic_cast<PointerHandler*>(target)) {
    handler->OnPointerDown({pointerId, screenPoint, screenPoint, hit});
  }
}

void EventSystem::PointerUp(Vec2 screenPoint, int pointerId) {
  Pointer& pointer = pointers_[pointerId];
  pointer.position = screenPoint;
  if (!pointer.down) return;
  pointer.down = false;
  const Vec2 pressPosition = pointer.pressPosition;
  Ref<Component> pressed = pointer.pressTarget;
  pointer.pressTarget = nullptr;
  GameObject* hit = TopHit(screenPoint);
  const PointerEvent event{pointerId, screenPoint, pressPosition, hit};
  Component* target = pressed.Get();
  if (!target) return;
  const bool sameTarget = FindHandler(hit) == target;
  dynamic_cast<PointerHandler*>(target)->OnPointerUp(event);
  // The up handler may have destroyed the element.
  if (sameTarget && (target = pressed.Get())) dynamic_cast<PointerHandler*>(target)->OnPointerClick(event);
}

}  // namespace engine
