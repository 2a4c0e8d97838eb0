#pragma once
// What a ray cast reports. The collider is held by handle: a hit kept past the collider's
// destruction reads as having no collider, object or transform.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class GameObject;
class MeshCollider;
class Transform;

struct RaycastHit {
  Vec3 point{0, 0, 0};
  /// Unit face normal in world space, turned towards the ray's origin (triangles are two-sided).
  Vec3 normal{0, 0, 0};
  /// World units from the ray's origin to `point`.
  float distance = 0;
  /// The mesh's texture coordinate at `point`, interpolated from the triangle's vertex uvs with the
  /// barycentric weights; (0, 0) when the mesh has no uvs.
  Vec2 textureCoord{0, 0};
  /// Weights of the triangle's three vertices (sum 1).
  Vec3 barycentricCoordinate{1, 0, 0};
  /// Triangle number in the mesh (index of its first index / 3).
  int triangleIndex = -1;
  Ref<MeshCollider> collider;

  /// The collider, its object and its transform; null when none or destroyed since.
  MeshCollider* Collider() const;
  GameObject* GetGameObject() const;
  Transform* GetTransform() const;
};

}  // namespace engine
