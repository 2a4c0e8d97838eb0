#pragma once
// A collider made of a mesh's triangles, which the ray casts of Physics hit. The mesh is in the
// object's local space and follows the object's world matrix (moved, rotated or scaled parents
// included). Only enabled colliders on active objects take part.
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/math/ray.h"
#include "engine/physics/mesh_bvh.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshCollider final : public Behaviour {
 public:
  /// Collides with `mesh` (shared; null goes back to the object's MeshFilter mesh).
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  /// The mesh set here, else the mesh of the object's MeshFilter, else null (never hits).
  std::shared_ptr<Mesh> SharedMesh() const;

  /// The nearest hit of the world-space `ray` on this collider within `maxDistance` world units,
  /// whether or not the collider is enabled (Physics filters that). The tree is rebuilt first when
  /// the mesh changed (another mesh, or a new Mesh::Version()).
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
  /// The same by testing every triangle: the reference for the tree.
  bool RaycastBruteForce(const Ray& ray, float maxDistance, RaycastHit& hit) const;

  /// World-space box around the mesh under the object's current transform; false without a mesh
  /// or triangles.
  bool WorldBounds(Vec3& min, Vec3& max) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The mesh to use with its tree up to date; null without a usable mesh.
  const Mesh* Prepared() const;
  /// Turns a hit found in local space into a world-space RaycastHit; false when the triangle's
  /// indices no longer fit the mesh.
  bool Complete(const Mesh& mesh, const Ray& ray, const TriangleHit& found, RaycastHit& hit) const;
  bool Cast(const Ray& ray, float maxDistance, RaycastHit& hit, bool bruteForce) const;

  std::shared_ptr<Mesh> mesh_;
  // The tree and what it was built from: the mesh is held so that its address cannot be reused by
  // another mesh while we compare against it.
  mutable MeshBvh bvh_;
  mutable std::shared_ptr<Mesh> builtFrom_;
  mutable uint64_t builtVersion_ = 0;
  mutable size_t builtIndexCount_ = 0;
  mutable size_t builtVertexCount_ = 0;
};

}  // namespace engine
