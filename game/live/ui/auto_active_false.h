#pragma once
// Switches its object off AutoTime seconds after each time it is switched on; switching it on
// again starts a new wait (the old one ended when the object went inactive).
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"

class AutoActiveFalse : public engine::Behaviour {
 public:
  /// Seconds of game time.
  float AutoTime = 0;

  void OnEnable() override;

 private:
  engine::Coroutine DeactivateLater();
};
