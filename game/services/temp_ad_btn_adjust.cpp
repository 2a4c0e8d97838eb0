#include "game/services/temp_ad_btn_adjust.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/services/adsdk.h"
#include "game/shared/oscillating_effects.h"
#include "game/shared/rewarded_offers.h"

void TempAdBtnAdjust::Start() {
  _btn = GetGameObject()->GetComponent<engine::Button>();
  _effect = GetGameObject()->GetComponent<UIBreathEffect>();
  // A press refused for any other reason (a panel still moving in) is not the advertisement's.
  if (_btn) _btn->AddOnRefused([self = engine::Ref<TempAdBtnAdjust>(this)] {
    if (self && !self->ready_) RewardedOffers::SayNoVideo();
  });
}

void TempAdBtnAdjust::LateUpdate() {
  // Without the advertising front in the scene no advertisement can show.
  const ADSDK* front = ADSDK::Instance.Get();
  ready_ = front && front->IsLoadRewardedVideoComplete();
  if (_btn) _btn->SetInteractable(ready_);
  if (_effect) _effect->SetEnabled(ready_);
}
