/*
 * Both reports end in StateChanged, which ignores their arguments and asks AppFocus itself.
 */
#include "game/shared/away_watch.h"

#include "engine/core/object.h"
#include "engine/platform/app_focus.h"

void AwayWatch::OnEnable() {
  // Starting from the present state keeps enabling from counting as a trip or a return; changes
  // while disabled go unreported.
  away_ = engine::AppFocus::InBackground();
  engine::Ref<AwayWatch> self = this;
  focusListener_ = engine::AppFocus::AddListener([self](bool) {
    if (self && self->IsActiveAndEnabled()) self->StateChanged();
  });
}

void AwayWatch::OnDisable() {
  engine::AppFocus::RemoveListener(focusListener_);
  focusListener_ = 0;
}

void AwayWatch::OnApplicationPause(bool) { StateChanged(); }

void AwayWatch::StateChanged() {
  const bool away = engine::AppFocus::InBackground();
  if (away == away_) return;
  away_ = away;
  if (away) {
    WentAway();
  } else {
    CameBack();
  }
}
