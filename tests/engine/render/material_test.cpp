/*
 * Loads materials, textures and render targets from files and checks what is shared, what is
 * copied and what is refused. The fixture registers the resource kinds, writes JSON and PNG files
 * into the world's data folder and makes that folder the resource root, so the tests load by path
 * without an extension. Loads of one path must give one object, which is why many checks compare
 * pointers and not contents. A renderer adds the one way to get a separate material: its own copy,
 * made on request.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_resources.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "tests/engine/render/render_testing.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::NoiseTexture;
using testing::TestWorld;
using testing::WriteBytes;
using testing::WriteFile;

class MaterialFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderResourceKinds();
    root_ = world_.DataDir() / "content";
    WriteBytes(root_ / "Textrue" / "Skin1.png", NoiseTexture(4, 4).EncodeToPng());
    WriteFile(root_ / "Textrue" / "renderTexture1.json",
              R"({"width": 8, "height": 4, "clearColor": [1, 0, 0]})");
    // _Extra is null on purpose: a property that is present without a texture must differ from one
    // that is absent.
    WriteFile(root_ / "Materials" / "Hand.json", R"({"shader": "Standard",
      "textures": {"_MainTex": "Textrue/Skin1", "_Extra": null},
      "colors": {"_Color": [1, 0.5, 0.5]}, "floats": {"_Size": 3.5}, "vectors": {"_UV": [0.25, 0.75]}})");
    WriteFile(root_ / "Materials" / "Nail.json",
              R"({"shader": "Unlit", "textures": {"_MainTex": "Textrue/renderTexture1"}})");
    WriteFile(root_ / "Materials" / "Hint.json", R"({"shader": "Unlit/Transparent"})");
    // The text stops after "colors":, so it fails as JSON before any property is read.
    WriteFile(root_ / "Materials" / "Broken.json", R"({"shader": "Standard", "colors": )");
    WriteFile(root_ / "Materials" / "Unknown.json", R"({"shader": "Toon/Glossy"})");
    WriteFile(root_ / "Materials" / "BadColor.json",
              R"({"shader": "Standard", "colors": {"_Color": "red"}})");
    Resources::SetRoot(root_);
  }

  TestWorld world_;
  std::filesystem::path root_;
};

TEST_F(MaterialFiles, OnePathIsOneSharedMaterial) {
  auto a = Resources::Load<Material>("Materials/Hand");
  // The other letter case must reach the same cached object, so changes made through one pointer
  // show through the other.
  auto b = Resources::Load<Material>("materials/HAND");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  auto stamp = std::make_shared<Texture2D>(2, 2);
  a->SetTexture("_BrushTex", stamp);
  a->SetColor("_Color", Color::Red());
  EXPECT_EQ(b->GetTexture("_BrushTex"), stamp);
  EXPECT_EQ(b->GetColor("_Color"), Color::Red());
}

TEST_F(MaterialFiles, PropertiesComeFromTheFileAndTheShader) {
  auto m = Resources::Load<Material>("Materials/Hand");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->ShaderName(), "Standard");
  EXPECT_EQ(m->MainTexture(), Resources::Load<Texture2D>("Textrue/Skin1"));
  EXPECT_EQ(m->GetColor("_Color"), (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(m->GetColor("_EmissionColor"), Color::Black());  // the shader's default
  EXPECT_FLOAT_EQ(m->GetFloat("_Size"), 3.5f);
  // The file gives two numbers for a four-part vector; the missing ones become 0, so [0.25, 0.75]
  // reads as (0.25, 0.75, 0, 0).
  EXPECT_EQ(m->GetVector("_UV"), (Vec4{0.25f, 0.75f, 0, 0}));
  EXPECT_TRUE(m->HasProperty("_Extra"));
  EXPECT_EQ(m->GetTexture("_Extra"), nullptr);
  EXPECT_FALSE(m->HasProperty("_Missing"));
  EXPECT_FALSE(m->Transparent());
  EXPECT_TRUE(Resources::Load<Material>("Materials/Hint")->Transparent());
}

TEST_F(MaterialFiles, RenderTargetIsTheSameObjectAsTextureAndTarget) {
  auto nail = Resources::Load<Material>("Materials/Nail");
  auto target = Resources::Load<RenderTexture>("Textrue/renderTexture1");
  ASSERT_TRUE(nail && target);
  EXPECT_EQ(nail->MainTexture(), target);
  // Asking for the base class must find the render target already loaded, not make a second
  // texture, or drawing into the target would not show on the material.
  EXPECT_EQ(Resources::Load<Texture2D>("Textrue/renderTexture1"), target);
  EXPECT_EQ(target->Width(), 8);
  EXPECT_EQ(target->GetPixel(3, 3), Color::Red());
}

TEST_F(MaterialFiles, DamagedFilesLogThePathAndLoadAsNone) {
  const std::pair<const char*, const char*> cases[] = {
      {"Broken", "invalid JSON"}, {"Unknown", "unknown shader 'Toon/Glossy'"}, {"BadColor", "colour _Color"}};
  for (const auto& [name, reason] : cases) {
    // Cleared for each case so that an earlier file's error cannot satisfy this one's checks.
    Log::Clear();
    EXPECT_EQ(Resources::Load<Material>(std::string("Materials/") + name), nullptr) << name;
    EXPECT_TRUE(Log::Contains(std::string(name) + ".json", LogLevel::Error)) << name;
    EXPECT_TRUE(Log::Contains(reason, LogLevel::Error)) << name;
  }
}

TEST_F(MaterialFiles, RendererCopyChangesAloneAndSharedStaysShared) {
  auto shared = Resources::Load<Material>("Materials/Hand");
  GameObject* a = world_.Create("a");
  GameObject* b = world_.Create("b");
  auto* ra = a->AddComponent<MeshRenderer>(shared);
  auto* rb = b->AddComponent<MeshRenderer>(shared);
  // The first GetMaterial call gives this renderer its own copy, which it draws with from then on.
  // SharedMaterial still answers the original, and the other renderer, which never asks for a
  // copy, keeps drawing the shared one.
  auto own = ra->GetMaterial();
  ASSERT_TRUE(own);
  EXPECT_NE(own, shared);
  EXPECT_EQ(ra->GetMaterial(), own);  // made once
  own->SetColor("_Color", Color::Blue());
  EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(ra->SharedMaterial(), shared);
  EXPECT_EQ(ra->DrawnMaterial(0), own);
  EXPECT_EQ(rb->DrawnMaterial(0), shared);
  EXPECT_EQ(own->MainTexture(), shared->MainTexture());  // textures are shared, not copied
}

}  // namespace
}  // namespace engine
