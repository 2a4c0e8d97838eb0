#pragma once
// Ray casts against every mesh collider taking part (enabled, on an active object), and the
// settings the rigid bodies share.
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// The nearest hit within `maxDistance` world units (kInfinity: no limit). True and `hit`
  /// filled when something was hit; `hit` is left alone otherwise. Equal distances go to the
  /// collider that was enabled first.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
  /// The nearest hit on each collider the ray meets, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
  /// The same answer as Raycast by testing every triangle of every collider, with no bounds or
  /// trees: the reference that tests and the benchmark compare against.
  static bool RaycastBruteForce(const Ray& ray, float maxDistance, RaycastHit& hit);

  /// Acceleration of bodies that use gravity, world units per second squared; (0, -9.81, 0)
  /// unless set.
  static Vec3 Gravity();
  static void SetGravity(Vec3 acceleration);
};

}  // namespace engine
