/*
 * Starts a wait at each enable and deactivates its own object when it ends.
 */
#include "game/live/ui/auto_active_false.h"

#include "engine/core/game_object.h"

void AutoActiveFalse::OnEnable() { StartCoroutine(DeactivateLater()); }

engine::Coroutine AutoActiveFalse::DeactivateLater() {
  co_await engine::WaitForSeconds(AutoTime);
  GetGameObject()->SetActive(false);
}
