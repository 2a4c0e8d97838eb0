#include "engine/physics/mesh_collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/physics_registry.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

MeshCollider* RaycastHit::Collider() const { return collider.Get(); }

GameObject* RaycastHit::GetGameObject() const {
  MeshCollider* c = collider.Get();
  return c ? c->GetGameObject() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
  MeshCollider* c = collider.Get();
  return c ? c->GetTransform() : nullptr;
}

std::shared_ptr<Mesh> MeshCollider::SharedMesh() const {
  if (mesh_) return mesh_;
  if (auto* filter = GetComponent<MeshFilter>()) return filter->SharedMesh();
  return nullptr;
}

void MeshCollider::OnEnable() { physics_detail::AddCollider(this); }
void MeshCollider::OnDisable() { physics_detail::RemoveCollider(this); }

const Mesh* MeshCollider::Prepared() const {
  std::shared_ptr<Mesh> mesh = SharedMesh();
  if (!mesh) {
    bvh_.Clear();
    builtFrom_.reset();
    return nullptr;
  }
  // The sizes are compared as well as the version, so that arrays changed without Changed() can at
  // worst leave the tree stale, never reading past them.
  if (mesh != builtFrom_ || mesh->Version() != builtVersion_ || mesh->indices.size() != builtIndexCount_ ||
      mesh->positions.size() != builtVertexCount_) {
    bvh_.Build(*mesh);
    builtFrom_ = mesh;
    builtVersion_ = mesh->Version();
    builtIndexCount_ = mesh->indices.size();
    builtVertexCount_ = mesh->positions.size();
  }
  return bvh_.Empty() ? nullptr : mesh.get();
}

bool MeshCollider::WorldBounds(Vec3& min, Vec3& max) const {
  if (!Prepared()) return false;
  const Vec3 lo = bvh_.RootMin();
  const Vec3 hi = bvh_.RootMax();
  const Mat4& world = GetTransform()->LocalToWorldMatrix();
  min = Vec3(std::numeric_limits<float>::max());
  max = Vec3(-std::numeric_limits<float>::max());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    const Vec3 w = math::TransformPoint(world, p);
    min = glm::min(min, w);
    max = glm::max(max, w);
  }
  return true;
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  return Cast(ray, maxDistance, hit, false);
}

bool MeshCollider::RaycastBruteForce(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  return Cast(ray, maxDistance, hit, true);
}

bool MeshCollider::Cast(const Ray& ray, float maxDistance, RaycastHit& hit, bool bruteForce) const {
  if (!(maxDistance >= 0)) return false;
  const Mat4& world = GetTransform()->LocalToWorldMatrix();
  // A collider scaled to nothing along some axis has no inside to be hit.
  if (std::fabs(glm::determinant(Mat3(world))) < 1e-24f) return false;
  const Mat4 toLocal = glm::inverse(world);
  // Carried by the affine inverse, the direction keeps its length in world units, so the
  // distances found in local space are world distances.
  const Vec3 origin = math::TransformPoint(toLocal, ray.origin);
  const Vec3 direction = Mat3(toLocal) * ray.direction;

  TriangleHit found;
  std::shared_ptr<Mesh> mesh;
  if (bruteForce) {
    mesh = SharedMesh();
    if (!mesh || !MeshBvh::RaycastBruteForce(*mesh, origin, direction, maxDistance, found)) return false;
  } else {
    const Mesh* prepared = Prepared();
    if (!prepared) return false;
    if (!bvh_.Raycast(origin, direction, maxDistance, found)) return false;
    mesh = builtFrom_;
  }
  return Complete(*mesh, ray, found, hit);
}

// The search runs in float; the one triangle it settled on is solved again in double, so that the
// texture coordinate holds to well under 1e-5 even far from the origin or under a scaled parent.
bool MeshCollider::Complete(const Mesh& mesh, const Ray& ray, const TriangleHit& found,
                            RaycastHit& hit) const {
  const uint32_t* idx = &mesh.indices[found.triangle * 3];
  const size_t vertexCount = mesh.positions.size();
  // Indices rewritten without Changed() are caught here rather than read past the positions.
  if (idx[0] >= vertexCount || idx[1] >= vertexCount || idx[2] >= vertexCount) return false;
  const glm::dmat4 world(GetTransform()->LocalToWorldMatrix());
  const glm::dmat4 toLocal = glm::inverse(world);
  const glm::dvec3 o = glm::dvec3(toLocal * glm::dvec4(glm::dvec3(ray.origin), 1.0));
  const glm::dvec3 d = glm::dmat3(toLocal) * glm::dvec3(ray.direction);
  const glm::dvec3 a(mesh.positions[idx[0]]), b(mesh.positions[idx[1]]), c(mesh.positions[idx[2]]);
  const glm::dvec3 e1 = b - a, e2 = c - a;
  const glm::dvec3 p = glm::cross(d, e2);
  const double det = glm::dot(e1, p);

  double t = found.distance, u = found.u, v = found.v;
  if (det != 0.0) {
    const glm::dvec3 s = o - a;
    const glm::dvec3 q = glm::cross(s, e1);
    u = glm::dot(s, p) / det;
    v = glm::dot(d, q) / det;
    t = glm::dot(e2, q) / det;
  }
  // The float search accepted the triangle; keep the weights on it despite rounding at an edge.
  u = std::clamp(u, 0.0, 1.0);
  v = std::clamp(v, 0.0, 1.0 - u);
  t = std::max(t, 0.0);
  const double w = 1.0 - u - v;

  hit.distance = static_cast<float>(t);
  hit.point = Vec3(glm::dvec3(ray.origin) + glm::dvec3(ray.direction) * t);
  hit.barycentricCoordinate = Vec3(static_cast<float>(w), static_cast<float>(u), static_cast<float>(v));
  hit.triangleIndex = static_cast<int>(found.triangle);
  hit.textureCoord = Vec2(0, 0);
  if (mesh.uvs.size() == mesh.positions.size()) {
    const glm::dvec2 uv = glm::dvec2(mesh.uvs[idx[0]]) * w + glm::dvec2(mesh.uvs[idx[1]]) * u +
                          glm::dvec2(mesh.uvs[idx[2]]) * v;
    hit.textureCoord = Vec2(uv);
  }
  // Normals go by the inverse transpose, so that they stay perpendicular under uneven scale.
  glm::dvec3 n = glm::transpose(glm::dmat3(toLocal)) * glm::cross(e1, e2);
  const double len = glm::length(n);
  n = len > 0 ? n / len : -glm::dvec3(ray.direction);
  if (glm::dot(n, glm::dvec3(ray.direction)) > 0) n = -n;
  hit.normal = Vec3(n);
  hit.collider = Ref<MeshCollider>(const_cast<MeshCollider*>(this));
  return true;
}

}  // namespace engine
