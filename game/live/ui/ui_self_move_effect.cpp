/*
 * Follows the interface's next-step tips flag every frame: the button takes presses just while the
 * flag is set, and the picture fades towards it.
 */
#include "game/live/ui/ui_self_move_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/live/ui/ui_control.h"

void UISelfMoveEffect::Update() {
  auto* button = GetComponent<engine::Button>();
  if (!button || !Myself) {
    // Logged once rather than every frame; the parts are still looked for each time, so one
    // supplied later starts working.
    if (!reported_) {
      engine::Log::Error("UISelfMoveEffect: {} lacks {}", Name(),
                         button ? "its picture (Myself)" : "a button");
      reported_ = true;
    }
    return;
  }
  const float dt = engine::Time::DeltaTime();
  engine::Color c = Myself->GetColor();
  if (UIControl::shared.InGame_NextStepTips) {
    button->SetInteractable(true);
    if (c.a < 1) {
      // At 5 a second, a full fade takes 0.2 s.
      c.a += 5 * dt;
      Myself->SetColor(c);
    }
  } else {
    // Refused at once, even while it is still visibly fading out.
    button->SetInteractable(false);
    if (c.a > 0) {
      c.a -= 5 * dt;
      Myself->SetColor(c);
    }
  }
}
