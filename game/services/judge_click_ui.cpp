/*
 * Asks the event system about the first finger, and casts a ray at the touch position when that
 * says no or there is no current event system.
 */
#include "game/services/judge_click_ui.h"

#include "engine/platform/input.h"
#include "engine/ui/event_system.h"

bool JudgeClickUI::IsClickUI() const {
  if (engine::Input::TouchCount() == 0) return false;
  const engine::Touch touch = engine::Input::GetTouch(0);
  engine::EventSystem* events = engine::EventSystem::Current();
  if (events && events->IsPointerOverGameObject(touch.fingerId)) return true;
  return !engine::EventSystem::RaycastAll(touch.position).empty();
}
