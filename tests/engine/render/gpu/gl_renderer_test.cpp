#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/render/ui_draw_list.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::TestWorld;

constexpr int kW = 64, kH = 48;
constexpr float kDepth = 5.0f;

// Draws into a small headless frame: one camera at the origin looking along +z.
class GpuFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(kW, kH);
    ASSERT_TRUE(InstallHeadlessRenderer())
        << "no GPU: " << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    renderer_ = dynamic_cast<GlRenderer*>(&Renderer::Current());
    GameObject* cam = world_.Create("MainCamera");
    cam->SetTag("MainCamera");
    camera_ = cam->AddComponent<Camera>();
    camera_->SetBackgroundColor(Color::Black());
  }

  // A quad that fills the camera's view exactly, so its texture coordinates span the screen.
  MeshRenderer* AddScreenQuad(std::shared_ptr<Material> material) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 lo = camera_->ScreenToWorldPoint(0, 0, kDepth);
    const Vec3 hi = camera_->ScreenToWorldPoint(kW, kH, kDepth);
    mesh->positions = {
        {lo.x, lo.y, kDepth}, {lo.x, hi.y, kDepth}, {hi.x, hi.y, kDepth}, {hi.x, lo.y, kDepth}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateNormals();
    GameObject* quad = world_.Create("quad");
    quad->AddComponent<MeshFilter>(mesh);
    return quad->AddComponent<MeshRenderer>(std::move(material));
  }

  Color Pixel(int x, int y) {
    std::vector<uint8_t> px;
    EXPECT_TRUE(renderer_->ReadFramePixels(x, y, 1, 1, px));
    return px.size() == 4 ? Color::FromBytes(px[0], px[1], px[2], px[3]) : Color::Clear();
  }

  static void ExpectColor(Color got, Color want, float eps = 2.5f / 255) {
    EXPECT_NEAR(got.r, want.r, eps);
    EXPECT_NEAR(got.g, want.g, eps);
    EXPECT_NEAR(got.b, want.b, eps);
  }

  TestWorld world_;
  GlRenderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
};

std::shared_ptr<Texture2D> Quadrants() {
  auto t = std::make_shared<Texture2D>(2, 2);
  t->SetPixel(0, 0, Color::Red());
  t->SetPixel(1, 0, Color::Green());
  t->SetPixel(0, 1, Color::Blue());
  t->SetPixel(1, 1, Color::White());
  t->SetFilter(FilterMode::Point);
  t->Apply();
  return t;
}

TEST_F(GpuFrame, TexturedQuadReadsBackWithTheLowerLeftOrigin) {
  auto material = std::make_shared<Material>("Unlit");
  material->SetTexture("_MainTex", Quadrants());
  AddScreenQuad(material);
  world_.StepFrames(1);
  ASSERT_EQ(renderer_->FramesDrawn(), 1);
  ExpectColor(Pixel(16, 12), Color::Red());
  ExpectColor(Pixel(48, 12), Color::Green());
  ExpectColor(Pixel(16, 36), Color::Blue());
  ExpectColor(Pixel(48, 36), Color::White());

  Texture2D shot(32, 24);
  ASSERT_TRUE(shot.ReadPixels({32, 0, 32, 24}, 0, 0));
  for (Color c : shot.GetPixels()) ExpectColor(c, Color::Green());
}

TEST_F(GpuFrame, UploadsTextureOnlyWhenItsVersionChanged) {
  auto texture = Quadrants();
  auto material = std::make_shared<Material>("Unlit");
  material->SetTexture("_MainTex", texture);
  AddScreenQuad(material);
  world_.StepFrames(1);
  const int64_t uploads = renderer_->TextureUploads();
  world_.StepFrames(3);
  EXPECT_EQ(renderer_->TextureUploads(), uploads);
  texture->SetPixel(0, 0, Color::Black());
  world_.StepFrames(1);
  ExpectColor(Pixel(16, 12), Color::Red());  // not applied: the GPU still shows the old pixels
  texture->Apply();
  world_.StepFrames(1);
  EXPECT_EQ(renderer_->TextureUploads(), uploads + 1);
  ExpectColor(Pixel(16, 12), Color::Black());
}

TEST_F(GpuFrame, LightEmissionAndTransparentOverlay) {
  GameObject* sun = world_.Create("sun");
  sun->AddComponent<Light>()->SetIntensity(0.5f);  // shines along +z onto the quad's front
  Light::SetAmbient({0.25f, 0.25f, 0.25f, 1});
  auto lit = std::make_shared<Material>("Standard");
  lit->SetColor("_Color", {0.8f, 0.4f, 0.2f, 1});
  lit->SetColor("_EmissionColor", {0, 0.1f, 0, 1});
  MeshRenderer* quad = AddScreenQuad(lit);
  world_.StepFrames(1);
  const Color base{0.8f * 0.75f, 0.4f * 0.75f + 0.1f, 0.2f * 0.75f, 1};
  ExpectColor(Pixel(30, 20), base);

  auto hint = std::make_shared<Material>("Unlit/Transparent");
  hint->SetColor("_Color", {0, 0, 1, 0.5f});
  quad->SetSharedMaterials({lit, hint});
  world_.StepFrames(1);
  ExpectColor(Pixel(30, 20), {base.r * 0.5f, base.g * 0.5f, base.b * 0.5f + 0.5f, 1});
}

// "_Cull" leaves out the faces it names; without it both sides show. The screen quad's front
// (clockwise) faces the camera; turned round, its back does.
TEST_F(GpuFrame, CullingLeavesOutTheFacesTheMaterialNames) {
  struct Case {
    const char* cull;  // null: the property is not set
    bool frontShows, backShows;
  };
  for (const Case& c : {Case{nullptr, true, true}, Case{"0", true, true}, Case{"1", false, true},
                        Case{"2", true, false}}) {
    for (const bool turned : {false, true}) {
      SCOPED_TRACE(std::string(c.cull ? c.cull : "unset") + (turned ? " back" : " front"));
      auto material = std::make_shared<Material>("Unlit");
      material->SetColor("_Color", Color::Red());
      if (c.cull) material->SetFloat("_Cull", static_cast<float>(std::atoi(c.cull)));
      MeshRenderer* quad = AddScreenQuad(material);
      if (turned) {
        Mesh& mesh = *quad->GetComponent<MeshFilter>()->SharedMesh();
        mesh.indices = {0, 2, 1, 0, 3, 2};
        mesh.Changed();
      }
      world_.StepFrames(1);
      ExpectColor(Pixel(30, 20), (turned ? c.backShows : c.frontShows) ? Color::Red() : Color::Black());
      DestroyImmediate(quad->GetGameObject());
    }
  }
}

TEST_F(GpuFrame, InterfaceDrawsOverTheSceneAndScreenshotMatchesTheFrame) {
  auto material = std::make_shared<Material>("Unlit");
  material->SetColor("_Color", Color::Red());
  AddScreenQuad(material);
  UiLayers::Add(0, [](UiDrawList& list) {
    const Vec2 corners[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    list.AddQuad(nullptr, corners, {0, 0, 1, 1}, {0, 1, 0, 1});
  });
  world_.StepFrames(1);
  ExpectColor(Pixel(5, 5), Color::Green());
  ExpectColor(Pixel(20, 20), Color::Red());

  const auto file = world_.DataDir() / "shots" / "frame.png";
  ASSERT_TRUE(SaveScreenshot(file));
  auto png = Texture2D::LoadPng(file);
  ASSERT_TRUE(png);
  ASSERT_EQ(png->Width(), kW);
  ExpectColor(png->GetPixel(5, 5), Color::Green());
  ExpectColor(png->GetPixel(40, 40), Color::Red());
}

// Interface parts over a red scene: opaque ones replace it, and a part that is translucent
// anywhere, in one texel of its texture or in its colour, still lets it through there.
TEST_F(GpuFrame, InterfacePartsBlendWhereverTheyAreTranslucent) {
  auto material = std::make_shared<Material>("Unlit");
  material->SetColor("_Color", Color::Red());
  AddScreenQuad(material);
  struct Case {
    const char* what;
    float texelAlpha;  // of the upper right texel, the last one in memory
    float colourAlpha;
    Color lowerLeft, upperRight;
  };
  const Color half{0.5f, 0.5f, 0, 1};  // green at half over red
  for (const Case& c : {Case{"opaque", 1, 1, Color::Green(), Color::Green()},
                        Case{"one clear texel", 0, 1, Color::Green(), Color::Red()},
                        Case{"translucent colour", 1, 0.5f, half, half}}) {
    SCOPED_TRACE(c.what);
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->Fill(Color::Green());
    texture->SetPixel(1, 1, {0, 1, 0, c.texelAlpha});
    texture->SetFilter(FilterMode::Point);
    texture->Apply();
    const int layer = UiLayers::Add(0, [&](UiDrawList& list) {
      const Vec2 corners[4] = {{0, 0}, {0, kH}, {kW, kH}, {kW, 0}};
      list.AddQuad(texture.get(), corners, {0, 0, 1, 1}, {1, 1, 1, c.colourAlpha});
    });
    world_.StepFrames(1);
    ExpectColor(Pixel(10, 10), c.lowerLeft);
    ExpectColor(Pixel(50, 40), c.upperRight);
    UiLayers::Remove(layer);
  }
}

TEST_F(GpuFrame, NoCameraClearsToBlackAndResizeFollowsTheScreen) {
  DestroyImmediate(camera_->GetGameObject());
  world_.StepFrames(1);
  ExpectColor(Pixel(1, 1), Color::Black());
  Screen::SetSize(20, 10);
  world_.StepFrames(1);
  EXPECT_EQ(renderer_->FrameWidth(), 20);
  EXPECT_EQ(renderer_->FrameHeight(), 10);
  std::vector<uint8_t> px;
  EXPECT_FALSE(renderer_->ReadFramePixels(15, 5, 10, 1, px));  // past the frame's edge
}

// On demand the steps draw nothing; a read draws the scene as it then stands, once, and the
// screenshot of a never-drawn run still holds the scene.
TEST_F(GpuFrame, OnDemandDrawsOnlyTheFramesThatAreRead) {
  renderer_->SetDrawOnDemand(true);
  auto material = std::make_shared<Material>("Unlit");
  material->SetColor("_Color", Color::Red());
  AddScreenQuad(material);
  world_.StepFrames(5);
  EXPECT_EQ(renderer_->FramesDrawn(), 0);
  EXPECT_EQ(renderer_->FrameWidth(), kW);  // the frame that a read would draw
  ExpectColor(Pixel(3, 3), Color::Red());
  ExpectColor(Pixel(60, 40), Color::Red());
  EXPECT_EQ(renderer_->FramesDrawn(), 1);

  material->SetColor("_Color", Color::Blue());
  ExpectColor(Pixel(3, 3), Color::Red());  // no step since: the drawn frame is still current
  world_.StepFrames(2);
  const auto file = world_.DataDir() / "shot.png";
  ASSERT_TRUE(SaveScreenshot(file));
  EXPECT_EQ(renderer_->FramesDrawn(), 2);
  auto png = Texture2D::LoadPng(file);
  ASSERT_TRUE(png);
  ExpectColor(png->GetPixel(10, 10), Color::Blue());

  renderer_->SetDrawOnDemand(false);
  world_.StepFrames(3);
  EXPECT_EQ(renderer_->FramesDrawn(), 5);
}

// Uploads age by the game's frames: on demand, a texture last drawn ten seconds of frames ago is
// freed at the next frame drawn, though only two frames were drawn in all.
TEST_F(GpuFrame, OnDemandATextureUnusedForTenSecondsIsFreedAtTheNextDraw) {
  renderer_->SetDrawOnDemand(true);
  auto material = std::make_shared<Material>("Unlit");
  material->SetTexture("_MainTex", Quadrants());
  AddScreenQuad(material);
  world_.StepFrames(1);
  ExpectColor(Pixel(16, 12), Color::Red());
  EXPECT_EQ(renderer_->KeptTextures(), 1u);

  auto white = std::make_shared<Texture2D>(1, 1);
  white->Fill(Color::White());
  white->Apply();
  material->SetTexture("_MainTex", white);
  world_.StepFrames(5);
  ExpectColor(Pixel(16, 12), Color::White());
  EXPECT_EQ(renderer_->KeptTextures(), 2u) << "the first is still within its ten seconds";
  world_.StepFrames(700);
  ExpectColor(Pixel(16, 12), Color::White());
  EXPECT_EQ(renderer_->FramesDrawn(), 3);
  EXPECT_EQ(renderer_->KeptTextures(), 1u);
}

}  // namespace
}  // namespace engine
