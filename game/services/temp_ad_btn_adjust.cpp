#include "game/services/temp_ad_btn_adjust.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/services/adsdk.h"
#include "game/shared/oscillating_effects.h"

void TempAdBtnAdjust::Start() {
  _btn = GetGameObject()->GetComponent<engine::Button>();
  _effect = GetGameObject()->GetComponent<UIBreathEffect>();
}

void TempAdBtnAdjust::LateUpdate() {
  // Without the advertising front in the scene no advertisement can show.
  const ADSDK* front = ADSDK::Instance.Get();
  const bool ready = front && front->IsLoadRewardedVideoComplete();
  if (_btn) _btn->SetInteractable(ready);
  if (_effect) _effect->SetEnabled(ready);
}
