#pragma once
// A body that physics moves. Each frame, at the bodies' place (before Update) and with the frame's
// scaled time, every enabled non-kinematic body on an active object is pushed by gravity and by the forces
// added since the last step, and its object moves and turns in world space. Bodies do not collide with each
// other or with colliders: they serve pieces that fall away.
#include "engine/core/behaviour.h"
#include "engine/math/math.h"

namespace engine {

enum class ForceMode {
  Force,    // newtons, spread over the next step
  Impulse,  // newton-seconds, applied at once
};

class Rigidbody final : public Behaviour {
 public:
  /// Kilograms; forces are divided by it. Values at or below zero count as 1 (and are logged once).
  float mass = 1;
  /// Kinematic bodies are moved only by their transform; physics leaves them alone.
  bool isKinematic = false;
  bool useGravity = true;
  /// World units per second.
  Vec3 velocity{0, 0, 0};
  /// Degrees per second about the world axes (the direction is the axis, left-handed).
  Vec3 angularVelocity{0, 0, 0};

  /// Adds a world-space force or impulse, taken into account at the next step.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  /// Advances the body by `seconds`; the frame calls it, tests may too. Does nothing for a
  /// kinematic body.
  void Step(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float Mass();

  Vec3 force_{0, 0, 0};
  bool warnedMass_ = false;
};

}  // namespace engine
