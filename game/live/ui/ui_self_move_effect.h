#pragma once
// The next-step tip: while the level controller offers the next step (UIControl::
// InGame_NextStepTips) the tip's button on this object takes presses and Myself fades in over
// 0.2 s; otherwise the button refuses presses at once and the picture fades out as fast.
#include "engine/core/behaviour.h"
#include "engine/ui/ui_fwd.h"

class UISelfMoveEffect : public engine::Behaviour {
 public:
  /// The picture to fade; set by the scene.
  engine::Image* Myself = nullptr;

  void Update() override;

 private:
  bool reported_ = false;  // a missing reference is logged once, not every frame
};
