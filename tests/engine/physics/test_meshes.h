#pragma once
// Small meshes the physics tests cast rays at.
#include <memory>
#include <random>

#include "engine/render/mesh.h"

namespace engine::testing {

/// A square from (-1, -1) to (1, 1) in the xy plane, uv (0, 0) at the lower-left corner.
inline std::shared_ptr<Mesh> MakeQuad() {
  auto m = std::make_shared<Mesh>();
  m->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  m->indices = {0, 1, 2, 0, 2, 3};
  m->Changed();
  return m;
}

/// `count` triangles with corners scattered in the cube [-1, 1]^3 and random uvs.
inline std::shared_ptr<Mesh> MakeTriangleSoup(int count, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> pos(-1, 1), uv(0, 1);
  auto m = std::make_shared<Mesh>();
  for (int t = 0; t < count; ++t) {
    const Vec3 centre{pos(rng), pos(rng), pos(rng)};
    for (int k = 0; k < 3; ++k) {
      m->positions.push_back(centre + Vec3{pos(rng), pos(rng), pos(rng)} * 0.15f);
      m->uvs.push_back({uv(rng), uv(rng)});
      m->indices.push_back(static_cast<uint32_t>(m->positions.size() - 1));
    }
  }
  m->Changed();
  return m;
}

}  // namespace engine::testing
