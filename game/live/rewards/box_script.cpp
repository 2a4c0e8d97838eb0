/*
 * Remembers the page selected when the cell awakes and deactivates the cell once the selection
 * differs.
 */
#include "game/live/rewards/box_script.h"

#include "engine/core/game_object.h"
#include "game/live/ui/ui_control.h"

void BoxScript::Awake() { Collect_Select_Temp = UIControl::shared.Collect_Select; }

void BoxScript::Update() {
  if (UIControl::shared.Collect_Select != Collect_Select_Temp) GetGameObject()->SetActive(false);
}
