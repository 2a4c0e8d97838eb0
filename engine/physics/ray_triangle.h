#pragma once
// The two primitive tests of ray casting, in whatever space the caller works in. The direction need
// not be unit length: distances come out in multiples of it, so a ray carried into a mesh's local
// space by an affine matrix keeps measuring world distance.
#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// The nearest triangle a query found: `distance` along the ray and the weights u, v of the
/// triangle's second and third vertices (the first gets 1 - u - v).
struct TriangleHit {
  float distance = 0;
  float u = 0;
  float v = 0;
  uint32_t triangle = 0;
};

/// Moller-Trumbore, accepting both windings. True when the ray meets triangle (a, b, c) at a
/// distance in [0, maxDistance]; fills distance, u and v. Degenerate triangles never hit. The edges
/// are widened by kEdgeTolerance (in weights), so that a ray through the edge two triangles share
/// cannot slip between them by rounding; the weights may then be that little outside 0..1.
/// See https://www.graphics.cornell.edu/pubs/1997/MT97.pdf
inline constexpr float kEdgeTolerance = 1e-6f;

inline bool IntersectTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c, float maxDistance,
                              float& distance, float& u, float& v) {
  const Vec3 e1 = b - a;
  const Vec3 e2 = c - a;
  const Vec3 p = glm::cross(direction, e2);
  const float det = glm::dot(e1, p);
  if (std::fabs(det) < 1e-30f) return false;
  const float inv = 1.0f / det;
  const Vec3 s = origin - a;
  u = glm::dot(s, p) * inv;
  if (u < -kEdgeTolerance || u > 1.0f + kEdgeTolerance) return false;
  const Vec3 q = glm::cross(s, e1);
  v = glm::dot(direction, q) * inv;
  if (v < -kEdgeTolerance || u + v > 1.0f + kEdgeTolerance) return false;
  distance = glm::dot(e2, q) * inv;
  return distance >= 0.0f && distance <= maxDistance;
}

/// 1 / direction per axis, with a huge finite value for a zero component so that the slab test
/// below never meets 0 x infinity.
inline Vec3 InverseDirection(Vec3 d) {
  auto inv = [](float x) { return x == 0.0f ? 1e30f : 1.0f / x; };
  return {inv(d.x), inv(d.y), inv(d.z)};
}

/// Slab test of the ray against the box [min, max]: the entry distance (0 when the origin is
/// inside), or a negative value when the ray misses it within maxDistance.
inline float RayBoxEntry(Vec3 origin, Vec3 inverseDirection, Vec3 min, Vec3 max, float maxDistance) {
  const Vec3 t1 = (min - origin) * inverseDirection;
  const Vec3 t2 = (max - origin) * inverseDirection;
  const Vec3 lo = glm::min(t1, t2);
  const Vec3 hi = glm::max(t1, t2);
  const float enter = std::max(std::max(lo.x, lo.y), std::max(lo.z, 0.0f));
  const float exit = std::min(std::min(hi.x, hi.y), std::min(hi.z, maxDistance));
  return enter <= exit ? enter : -1.0f;
}

}  // namespace engine
