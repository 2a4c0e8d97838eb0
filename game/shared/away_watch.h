#pragma once
// A behaviour told once per trip away from the player and once per return. The platform reports
// a minimised window (OnApplicationPause) and a lost focus (AppFocus) apart, and a minimised window
// loses its focus too; comparing AppFocus::InBackground with what was seen last turns both reports
// into one of each, whichever came first.
#include "engine/core/behaviour.h"

class AwayWatch : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 protected:
  /// The game went away from the player (minimised, or another window has the focus).
  virtual void WentAway() {}
  /// The game is in front of the player again.
  virtual void CameBack() {}

 private:
  void StateChanged();
  bool away_ = false;
  int focusListener_ = 0;
};
