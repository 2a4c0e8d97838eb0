// The still layer must be invisible: a run of frames in which things move, change, appear, hide
// and the view changes draws byte for byte what the same run draws in full.
#include "engine/render/still_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "tests/engine/render/render_testing.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::TestWorld;

constexpr int kW = 64, kH = 48;

struct Frames {
  std::vector<std::vector<uint8_t>> frames;
  int64_t fromLayer = 0, redraws = 0;
  size_t held = 0;  // renderers in the layer at the end
};

// A quad over the screen rectangle (x0, y0)-(x1, y1) at `depth` in front of the camera.
MeshRenderer* AddQuad(TestWorld& world, Camera& camera, const char* name, Rect r, float depth,
                      std::vector<std::shared_ptr<Material>> materials) {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 lo = camera.ScreenToWorldPoint(r.x, r.y, depth);
  const Vec3 hi = camera.ScreenToWorldPoint(r.x + r.width, r.y + r.height, depth);
  mesh->positions = {{lo.x, lo.y, depth}, {lo.x, hi.y, depth}, {hi.x, hi.y, depth}, {hi.x, lo.y, depth}};
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->RecalculateNormals();
  GameObject* quad = world.Create(name);
  quad->AddComponent<MeshFilter>(mesh);
  MeshRenderer* renderer = quad->AddComponent<MeshRenderer>(materials.front());
  renderer->SetSharedMaterials(std::move(materials));
  return renderer;
}

std::shared_ptr<Material> Coloured(const char* shader, Color c) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor("_Color", c);
  return m;
}

// The same scripted frames, with the layer kept or every frame drawn in full.
Frames Play(bool keepStill) {
  TestWorld world;
  Screen::SetSize(kW, kH);
  Frames run;
  if (!InstallHeadlessRenderer()) {
    ADD_FAILURE() << "no GPU: " << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    return run;
  }
  auto& gpu = dynamic_cast<GlRenderer&>(Renderer::Current());
  gpu.SetKeepsStillLayer(keepStill);
  GameObject* cam = world.Create("MainCamera");
  cam->SetTag("MainCamera");
  Camera& camera = *cam->AddComponent<Camera>();
  camera.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
  world.Create("sun")->AddComponent<Light>()->SetIntensity(0.6f);
  Light::SetAmbient({0.3f, 0.3f, 0.3f, 1});

  auto wallTexture = std::make_shared<Texture2D>(testing::NoiseTexture(8, 8));
  auto wall = Coloured("Standard", Color::White());
  wall->SetTexture("_MainTex", wallTexture);
  wall->SetFloat("_Cull", 2);
  AddQuad(world, camera, "wall", {0, 0, kW, kH}, 5, {wall});
  MeshRenderer* card = AddQuad(world, camera, "card", {8, 8, 20, 16}, 4, {Coloured("Unlit", Color::Green())});
  MeshRenderer* hidden = AddQuad(world, camera, "hidden", {30, 4, 20, 20}, 6, {Coloured("Unlit", Color::Red())});
  // An opaque overlay on the same mesh covers its base at the same depth, whichever changes.
  auto base = Coloured("Standard", Color::Blue());
  auto overlay = Coloured("Unlit", {1, 0.5f, 0, 1});
  MeshRenderer* layered = AddQuad(world, camera, "layered", {36, 24, 20, 16}, 4.5f, {base, overlay});
  auto glass = Coloured("Unlit/Transparent", {1, 1, 1, 0.4f});
  // Partly behind the layered quad: the layer's depth must hide it there.
  MeshRenderer* pane = AddQuad(world, camera, "pane", {0, 20, 40, 12}, 4.7f, {glass});

  // Each change, then frames of rest; every renderer but one has stood still long enough to join
  // the layer before the next change.
  const auto nothing = [] {};
  const std::vector<std::pair<std::function<void()>, int>> script = {
      {nothing, 12},
      {[&] { card->GetTransform()->SetPosition({0.3f, 0.2f, 0}); }, 3},
      {[&] { base->SetColor("_Color", Color::White()); }, 3},
      {[&] {
         wallTexture->SetPixel(3, 3, Color::Black());
         wallTexture->Apply();
       },
       3},
      {[&] { card->GetGameObject()->SetActive(false); }, 3},
      {[&] { hidden->GetTransform()->SetPosition({0, 0, -2.5f}); }, 12},
      {[&] { cam->GetTransform()->SetPosition({0.1f, 0, 0}); }, 12},
      {[&] { Light::Main()->SetIntensity(0.9f); }, 12},
      {[&] { Screen::SetSize(kW + 8, kH); }, 12},
      {[&] { layered->GetGameObject()->SetActive(false); }, 3},
      {[&] { card->GetGameObject()->SetActive(true); }, 12},
  };
  float paneX = 0;
  for (const auto& [change, rest] : script) {
    change();
    for (int frame = 0; frame < rest; ++frame) {
      paneX += 0.05f;  // something moves in every frame
      pane->GetTransform()->SetPosition({paneX, 0, 0});
      world.StepFrames(1);
      std::vector<uint8_t>& px = run.frames.emplace_back();
      EXPECT_TRUE(gpu.ReadFramePixels(0, 0, gpu.FrameWidth(), gpu.FrameHeight(), px));
    }
  }
  run.held = gpu.StillLayerRenderers();
  run.fromLayer = gpu.FramesFromStillLayer();
  run.redraws = gpu.StillLayerRedraws();
  return run;
}

TEST(StillLayer, FramesAreTheOnesDrawnInFull) {
  const Frames kept = Play(true);
  const Frames full = Play(false);
  ASSERT_EQ(kept.frames.size(), full.frames.size());
  for (size_t f = 0; f < kept.frames.size(); ++f) {
    EXPECT_TRUE(kept.frames[f] == full.frames[f]) << "frame " << f;
  }
  EXPECT_EQ(full.fromLayer, 0);
  EXPECT_GT(kept.fromLayer, static_cast<int64_t>(kept.frames.size()) / 2);
  EXPECT_LT(kept.redraws, kept.fromLayer / 2) << "most frames that start from it find it as it stands";
  // The card, switched on again after the layer was last drawn, was taken in once it stood still.
  EXPECT_EQ(kept.held, 3u) << "the wall, the card and the formerly hidden quad";
}

}  // namespace
}  // namespace engine
