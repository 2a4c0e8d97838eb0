/*
 * Advances its own angle by speed times frame time and writes it over the local rotation, so x and
 * y are set to zero.
 */
#include "game/live/ui/rotate_always.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void RotateAlways::Awake() {
  speed_ = 360.0f / TimeCircle;
  angle_ = 0;
}

void RotateAlways::Update() {
  const float step = speed_ * engine::Time::DeltaTime();
  if (IsClockwise) {
    angle_ -= step;
    if (angle_ < -360) angle_ += 360;
  } else {
    angle_ += step;
    if (angle_ > 360) angle_ -= 360;
  }
  GetTransform()->SetLocalEulerAngles({0, 0, angle_});
}
