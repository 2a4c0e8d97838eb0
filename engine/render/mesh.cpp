/*
 * Gives each mesh object its own id and keeps bounds and version in step with its arrays. The
 * arrays are public, so the bounds are only as fresh as the last Changed.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextMeshId{1};
}  // namespace

Mesh::Mesh() : instanceId_(nextMeshId++) {}

// The version restarts at 1, which cannot be confused with the source's because the id is new.
Mesh::Mesh(const Mesh& other)
    : Asset(other),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      indices(other.indices),
      instanceId_(nextMeshId++),
      bounds_(other.bounds_) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  Asset::operator=(other);
  positions = other.positions;
  normals = other.normals;
  uvs = other.uvs;
  indices = other.indices;
  // Assignment keeps this mesh's id, so the version has to move for the new arrays to be noticed.
  Changed();
  return *this;
}

void Mesh::Changed() {
  if (positions.empty()) {
    bounds_ = {};
  } else {
    // Starting from a real point rather than zero keeps a mesh far from the origin from stretching
    // its box to it.
    bounds_.min = bounds_.max = positions.front();
    for (const Vec3& p : positions) {
      bounds_.min = glm::min(bounds_.min, p);
      bounds_.max = glm::max(bounds_.max, p);
    }
  }
  ++version_;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3{0, 0, 0});
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
    // Its length is twice the area, which weights the sum.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    const float len = glm::length(n);
    // Vertices without a usable triangle, or whose sums cancel out, get an up normal instead of a
    // division by zero.
    n = len > 1e-12f ? n / len : Vec3{0, 1, 0};
  }
  Changed();
}

}  // namespace engine
