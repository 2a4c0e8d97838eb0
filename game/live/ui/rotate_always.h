#pragma once
// A constant spin about the view axis: one turn every TimeCircle seconds, anticlockwise unless
// IsClockwise. The spin starts from 0 whatever the object's rotation in the scene, and the angle
// is kept between -360 and 360.
#include "engine/core/behaviour.h"

class RotateAlways : public engine::Behaviour {
 public:
  bool IsClockwise = false;
  /// Seconds per turn; read once, at creation.
  float TimeCircle = 2;

  /// The spin angle in degrees (negative when clockwise).
  float Angle() const { return angle_; }

  void Awake() override;
  void Update() override;

 private:
  float speed_ = 180;  // degrees per second
  float angle_ = 0;
};
