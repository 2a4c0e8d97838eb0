/*
 * Checks the lookups that turn a name, a finger number or a hand shape into a material, a render
 * target, a hand template or an object in the scene. The fixture writes the resources to a
 * temporary content folder first. Repeated lookups must give the same shared object, and a name
 * that fits nothing, or fits a resource of another type, must give null.
 */
#include "game/live/state/object_data.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "tests/game/live/painting/painting_testing.h"
#include "tests/support/test_world.h"

namespace {

using engine::testing::TestWorld;

class ObjectDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = world_.DataDir() / "content";
    // These two are decoys with a separator in the name and sizes of 5 and 6, so a width of 64
    // shows that neither was picked.
    painting_testing::Write(root_ / "Textrue" / "renderTexture_3.json", R"({"width": 5, "height": 5})");
    painting_testing::Write(root_ / "Textrue" / "renderTexture 3.json", R"({"width": 6, "height": 6})");
    painting_testing::WritePlayFieldContent(root_);
  }
  TestWorld world_;
  std::filesystem::path root_;
};

TEST_F(ObjectDataTest, MaterialRegisterTwiceIsOneMaterial) {
  auto painting = ObjectData::MaterialRegister(ObjectData::BRUSHMAT);
  auto decal = ObjectData::MaterialRegister("Brush");
  ASSERT_TRUE(painting);
  EXPECT_EQ(painting, decal);
  auto design = std::make_shared<engine::Texture2D>(2, 2);
  // Setting the texture through one pointer and reading it through the other shows that a change
  // made by one user reaches every holder of the material.
  painting->SetTexture("_BGTex", design);
  EXPECT_EQ(decal->GetTexture("_BGTex"), design);
  EXPECT_EQ(ObjectData::MaterialRegister("NoSuchMaterial"), nullptr);
  // A render target is not a material, though both are JSON files.
  EXPECT_EQ(engine::Resources::Load<engine::Material>("Textrue/renderTexture1"), nullptr);
}

TEST_F(ObjectDataTest, RenderTargetNameHasNoSeparatorBeforeTheFinger) {
  auto third = ObjectData::RenderTextrueRegister(3);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->Path(), "Textrue/renderTexture3");
  EXPECT_EQ(third->Width(), 64);
  EXPECT_EQ(third, ObjectData::RenderTextrueRegister(3));
  EXPECT_NE(third, ObjectData::RenderTextrueRegister(4));
  EXPECT_EQ(ObjectData::RenderTextrueRegister(6), nullptr);
}

TEST_F(ObjectDataTest, GetHandAsksForModelSlashShape) {
  int built = 0;
  // The counter shows that looking the hand up builds nothing: the one build comes from
  // Instantiate.
  engine::RegisterTemplate("Model/B", [&](engine::Transform*) {
    ++built;
    return engine::GameObject::Create("HandB");
  });
  auto hand = ObjectData::GetHand("B");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->Path(), "Model/B");
  EXPECT_EQ(engine::Instantiate(hand)->Name(), "HandB");
  EXPECT_EQ(built, 1);
  EXPECT_EQ(ObjectData::GetHand("C"), nullptr);
  // A material at a model path is not a template.
  engine::Resources::Add<engine::Material>("Model/D", std::make_shared<engine::Material>());
  EXPECT_EQ(ObjectData::GetHand("D"), nullptr);
}

TEST_F(ObjectDataTest, GetObjectByNameFindsActiveObjectsByExactName) {
  // The inactive object is created first under the same name, so a search that ignored the active
  // state could return it instead.
  engine::GameObject* hidden = world_.Create("Tool");
  hidden->SetActive(false);
  engine::GameObject* tool = world_.Create("Tool");
  world_.Create("tool");
  EXPECT_EQ(ObjectData::GetObjectByName(ObjectData::TOOL), tool->GetTransform());
  EXPECT_EQ(ObjectData::GetObjectByName("Too"), nullptr);
  tool->SetActive(false);
  EXPECT_EQ(ObjectData::GetObjectByName("Tool"), nullptr);
}

}  // namespace
