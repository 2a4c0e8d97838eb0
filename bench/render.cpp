// Render hot paths beside their baselines:
//  - the "Reset" blit of a 512 x 512 target next to a memset of the same bytes (the floor for
//    writing that memory): plain colour, textured (repeated pass, as a wipe's ten are) and
//    textured first pass; and a brush stamp for scale;
//  - a headless GPU frame at 1080 x 1920 of a scene with a few thousand triangles next to a frame
//    of the same size with nothing in it (clear, interface pass and read-back sync only).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr int kSide = 512;

void BM_Memset512(benchmark::State& state) {
  std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4);
  for (auto _ : state) {
    std::memset(bytes.data(), 0xe0, bytes.size());
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Memset512);

void BM_ResetBlit512(benchmark::State& state) {
  RenderTexture target(kSide, kSide);
  Material reset("Reset");
  reset.SetColor("_Color", {0.96f, 0.87f, 0.82f, 1});
  for (auto _ : state) {
    Graphics::Blit(reset, target);
    benchmark::DoNotOptimize(target.Data().data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSide * kSide * 4);
}
BENCHMARK(BM_ResetBlit512);

void BM_ResetBlitTextured512(benchmark::State& state) {
  RenderTexture target(kSide, kSide);
  auto nail = std::make_shared<Texture2D>(128, 128);
  nail->Fill({0.9f, 0.8f, 0.8f, 1});
  Material reset("Reset");
  reset.SetTexture("_MainTex", nail);
  for (auto _ : state) {
    Graphics::Blit(reset, target);
    benchmark::DoNotOptimize(target.Data().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSide * kSide * 4);
}
BENCHMARK(BM_ResetBlitTextured512);

// The same with a new tint each time, so every pass samples the texture (the first pass of a wipe).
void BM_ResetBlitTexturedFirstPass512(benchmark::State& state) {
  RenderTexture target(kSide, kSide);
  auto nail = std::make_shared<Texture2D>(128, 128);
  nail->Fill({0.9f, 0.8f, 0.8f, 1});
  Material reset("Reset");
  reset.SetTexture("_MainTex", nail);
  float tint = 0.5f;
  for (auto _ : state) {
    tint = tint > 0.99f ? 0.5f : tint + 0.001f;
    reset.SetColor("_Color", {tint, tint, tint, 1});
    Graphics::Blit(reset, target);
    benchmark::DoNotOptimize(target.Data().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSide * kSide * 4);
}
BENCHMARK(BM_ResetBlitTexturedFirstPass512);

void BM_BrushStamp512(benchmark::State& state) {
  RenderTexture target(kSide, kSide, Color::White());
  auto stamp = std::make_shared<Texture2D>(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float r = std::hypot((x + 0.5f) / 64 - 0.5f, (y + 0.5f) / 64 - 0.5f);
      stamp->SetPixel(x, y, {1, 1, 1, math::Clamp01((0.45f - r) * 8)});
    }
  }
  auto design = std::make_shared<Texture2D>(256, 256);
  design->Fill(Color::Red());
  Material brush("Brush");
  brush.SetTexture("_BrushTex", stamp);
  brush.SetTexture("_BGTex", design);
  brush.SetFloat("_Size", 3.5f);
  brush.SetVector("_UV", {0.5f, 0.5f, 0, 0});
  for (auto _ : state) {
    Graphics::Blit(brush, target);
    benchmark::DoNotOptimize(target.Data().data());
  }
}
BENCHMARK(BM_BrushStamp512);

// A latitude-longitude sphere of about 2 x rings x segments triangles.
std::shared_ptr<Mesh> Sphere(int rings, int segments) {
  auto mesh = std::make_shared<Mesh>();
  for (int r = 0; r <= rings; ++r) {
    const float theta = math::kPi * r / rings;
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * math::kPi * s / segments;
      const Vec3 p{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      mesh->positions.push_back(p);
      mesh->normals.push_back(p);
      mesh->uvs.push_back({static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
      mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  }
  mesh->Changed();
  return mesh;
}

// One scene for the frame benchmarks: a camera, a light and `spheres` textured spheres of about
// 1000 triangles each, one of them with a transparent overlay as the nails carry.
class FrameScene {
 public:
  explicit FrameScene(int spheres) {
    StaticReset::ResetAll();
    Log::SetEcho(false);
    Screen::SetSize(1080, 1920);
    world_ = std::make_unique<World>();
    gpu_ = InstallHeadlessRenderer();
    if (!gpu_) return;
    GameObject* cam = GameObject::Create("MainCamera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({40, 30, 0});
    sun->AddComponent<Light>();
    auto mesh = Sphere(20, 25);  // 1000 triangles
    auto texture = std::make_shared<Texture2D>(256, 256);
    texture->Fill({0.9f, 0.7f, 0.6f, 1});
    auto material = std::make_shared<Material>("Standard");
    material->SetTexture("_MainTex", texture);
    auto overlay = std::make_shared<Material>("Unlit/Transparent");
    overlay->SetColor("_Color", {0.4f, 0.4f, 0.4f, 0.3f});
    for (int i = 0; i < spheres; ++i) {
      GameObject* go = GameObject::Create("Sphere");
      go->GetTransform()->SetPosition({(i % 2) * 1.5f - 0.75f, (i / 2) * 1.5f - 0.75f, 6});
      go->AddComponent<MeshFilter>(mesh);
      auto* renderer = go->AddComponent<MeshRenderer>(material);
      if (i == 0) renderer->SetSharedMaterials({material, overlay});
    }
  }
  ~FrameScene() {
    world_.reset();
    StaticReset::ResetAll();
  }
  bool Gpu() const { return gpu_; }
  void Frame() {
    world_->Step(1.0f / 60);
    // Reading one pixel waits for the GPU to finish the frame, so the time is the frame's.
    std::vector<uint8_t> px;
    Renderer::Current().ReadFramePixels(0, 0, 1, 1, px);
    benchmark::DoNotOptimize(px.data());
  }

 private:
  std::unique_ptr<World> world_;
  bool gpu_ = false;
};

void RunFrames(benchmark::State& state, int spheres) {
  FrameScene scene(spheres);
  if (!scene.Gpu()) {
    state.SkipWithError("no GPU (EGL) on this machine");
    return;
  }
  scene.Frame();  // first frame uploads
  for (auto _ : state) scene.Frame();
  state.counters["triangles"] = spheres * 1000;
}

void BM_HeadlessFrameEmpty1080x1920(benchmark::State& state) { RunFrames(state, 0); }
BENCHMARK(BM_HeadlessFrameEmpty1080x1920)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame4kTriangles1080x1920(benchmark::State& state) { RunFrames(state, 4); }
BENCHMARK(BM_HeadlessFrame4kTriangles1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
