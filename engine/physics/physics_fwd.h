#pragma once
// Forward declarations of the physics module.

namespace engine {
struct RaycastHit;
struct TriangleHit;
class MeshBvh;
class MeshCollider;
class Rigidbody;
class Physics;
}  // namespace engine
