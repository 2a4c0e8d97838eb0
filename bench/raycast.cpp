// Ray casts against a hand-sized mesh (a capsule of about six thousand triangles, the size of a
// finger model), through the collider's tree beside testing every triangle; the same through
// Physics with the collider in a scene. Prints each tree/brute-force pair as a speed-up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/ray.h"
#include "engine/physics/mesh_bvh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"

namespace {

using namespace engine;

// A capsule along y: radius r, straight part of length 2h, `segments` around, `rings` per cap.
std::shared_ptr<Mesh> MakeCapsule(float r, float h, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  const int rows = 2 * rings + 1;  // latitude rows from the bottom pole to the top pole
  for (int row = 0; row <= rows; ++row) {
    const bool top = row > rings;
    const float lat = (static_cast<float>(top ? row - 1 : row) / (2 * rings) - 0.5f) * math::kPi;
    const float y = r * std::sin(lat) + (top ? h : -h);
    for (int s = 0; s <= segments; ++s) {
      const float lon = 2 * math::kPi * s / segments;
      m->positions.push_back({r * std::cos(lat) * std::cos(lon), y, r * std::cos(lat) * std::sin(lon)});
      m->uvs.push_back({static_cast<float>(s) / segments, static_cast<float>(row) / rows});
    }
  }
  const uint32_t stride = segments + 1;
  for (int row = 0; row < rows; ++row) {
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = row * stride + s, b = a + stride;
      m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  m->Changed();
  return m;
}

const std::shared_ptr<Mesh>& Capsule() {
  static const auto mesh = MakeCapsule(0.5f, 0.8f, 96, 16);
  return mesh;
}

// Rays from a sphere around the mesh towards points near it: most hit, some graze past.
const std::vector<Ray>& Rays() {
  static const std::vector<Ray> rays = [] {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<Ray> out;
    for (int i = 0; i < 1024; ++i) {
      Vec3 from{u(rng), u(rng), u(rng)};
      from = glm::normalize(from) * 4.0f;
      const Vec3 to{u(rng) * 0.7f, u(rng) * 1.4f, u(rng) * 0.7f};
      out.emplace_back(from, to - from);
    }
    return out;
  }();
  return rays;
}

void BM_Mesh_Bvh(benchmark::State& state) {
  MeshBvh bvh;
  bvh.Build(*Capsule());
  const auto& rays = Rays();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Ray& r = rays[i++ & 1023];
    TriangleHit hit;
    hits += bvh.Raycast(r.origin, r.direction, Physics::kInfinity, hit);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["triangles"] = static_cast<double>(Capsule()->TriangleCount());
  state.counters["hitRate"] = static_cast<double>(hits) / state.iterations();
}

void BM_Mesh_BruteForce(benchmark::State& state) {
  const Mesh& mesh = *Capsule();
  const auto& rays = Rays();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Ray& r = rays[i++ & 1023];
    TriangleHit hit;
    hits += MeshBvh::RaycastBruteForce(mesh, r.origin, r.direction, Physics::kInfinity, hit);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = static_cast<double>(hits) / state.iterations();
}

// Through Physics: world bounds, the collider's matrices and the hit's texture coordinate too,
// with the capsule placed and turned as a finger would be.
template <bool kBrute>
void PhysicsRaycast(benchmark::State& state) {
  World world;
  GameObject* finger = GameObject::Create("Finger");
  finger->GetTransform()->SetPosition({2.9f, 2.5f, -18.1f});
  finger->GetTransform()->SetEulerAngles({80, 10, 0});
  finger->AddComponent<MeshCollider>()->SetSharedMesh(Capsule());
  const Vec3 offset = finger->GetTransform()->Position();
  const auto& rays = Rays();
  size_t i = 0;
  for (auto _ : state) {
    const Ray& r = rays[i++ & 1023];
    const Ray ray(r.origin + offset, r.direction);
    RaycastHit hit;
    bool found = kBrute ? Physics::RaycastBruteForce(ray, Physics::kInfinity, hit)
                        : Physics::Raycast(ray, Physics::kInfinity, hit);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(hit);
  }
}
void BM_Physics_Bvh(benchmark::State& state) { PhysicsRaycast<false>(state); }
void BM_Physics_BruteForce(benchmark::State& state) { PhysicsRaycast<true>(state); }

void BM_BuildBvh(benchmark::State& state) {
  MeshBvh bvh;
  for (auto _ : state) {
    bvh.Build(*Capsule());
    benchmark::DoNotOptimize(bvh.NodeCount());
  }
}

BENCHMARK(BM_Mesh_Bvh);
BENCHMARK(BM_Mesh_BruteForce);
BENCHMARK(BM_Physics_Bvh);
BENCHMARK(BM_Physics_BruteForce);
BENCHMARK(BM_BuildBvh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter({{"_BruteForce", "_Bvh", "brute force / tree"}});
  return bench::RunWith(argc, argv, reporter);
}
