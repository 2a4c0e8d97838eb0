#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_registry.h"

namespace engine {

void Rigidbody::OnEnable() { physics_detail::AddBody(this); }
void Rigidbody::OnDisable() { physics_detail::RemoveBody(this); }

float Rigidbody::Mass() {
  if (mass > 0) return mass;
  if (!warnedMass_) {
    warnedMass_ = true;
    Log::Warning("Physics: rigid body on \"{}\" has mass {}; using 1", GetGameObject()->Name(), mass);
  }
  return 1;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (mode == ForceMode::Impulse) {
    velocity += force / Mass();
  } else {
    force_ += force;
  }
}

void Rigidbody::Step(float seconds) {
  if (isKinematic) {
    force_ = Vec3(0);
    return;
  }
  const Vec3 acceleration = (useGravity ? Physics::Gravity() : Vec3(0)) + force_ / Mass();
  force_ = Vec3(0);
  Transform* t = GetTransform();
  // Exact for a constant acceleration over the step, so that a fall matches g t^2 / 2 at any frame
  // rate instead of drifting by g t dt / 2 as plain Euler steps do.
  t->SetPosition(t->Position() + velocity * seconds + acceleration * (0.5f * seconds * seconds));
  velocity += acceleration * seconds;
  const float speed = glm::length(angularVelocity);
  if (speed > 0) {
    t->SetRotation(math::AngleAxis(speed * seconds, angularVelocity / speed) * t->Rotation());
  }
}

}  // namespace engine
