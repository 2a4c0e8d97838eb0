// The start-up packages of the build, opened through the manager while frames keep running.
#include "game/second/hand/asset_bundle_manager.h"
#include "game/second/hand/finger_control.h"

#include <gtest/gtest.h>

#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "game/tables/view_names.h"
#include "tests/support/test_world.h"

namespace {

class AssetBundleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterContentKinds();
    manager = world.Create("AssetBundle")->AddComponent<AssetBundleManager>();
  }
  int TimingLines() const {
    int n = 0;
    for (const auto& e : engine::Log::Entries()) n += e.text.rfind("AB包加载完成:", 0) == 0;
    return n;
  }

  engine::testing::TestWorld world;
  AssetBundleManager* manager = nullptr;
};

TEST_F(AssetBundleManagerTest, OpensBothPackagesOneAfterTheOtherWhileFramesRun) {
  EXPECT_EQ(manager->Progress(), 0.0f) << "no request before Init";
  EXPECT_EQ(AssetBundleManager::Instance, nullptr);
  manager->Init();
  EXPECT_EQ(AssetBundleManager::Instance, manager);
  const auto first = manager->Abcr();
  ASSERT_TRUE(first);
  EXPECT_FALSE(manager->GetGameObject("Hand1")) << "nothing is served before the package opened";

  int frames = 0;
  bool sawSecond = false;
  world.StepUntil([&] {
    ++frames;
    if (manager->Abcr() != first) {
      // Once the first completed, Progress follows the second request, not the finished first.
      sawSecond = true;
      EXPECT_TRUE(first->IsDone());
      EXPECT_TRUE(manager->_prefabAb);
      // The worker moves on between two reads, so the request read second can only be further.
      const float seen = manager->Progress();
      EXPECT_LE(seen, manager->Abcr()->Progress());
      if (!manager->Abcr()->IsDone()) {
        EXPECT_LT(manager->Progress(), 1.0f);
      }
    }
    EXPECT_EQ(TimingLines(), manager->_spriteAb ? 1 : 0) << "the timing line comes once, after both";
    return manager->_spriteAb != nullptr;
  });
  ASSERT_TRUE(manager->_spriteAb) << "still opening after " << frames << " frames";
  EXPECT_TRUE(sawSecond);
  EXPECT_GE(frames, 3) << "each open completes at a frame's end and resumes the routine in the next";
  world.StepFrames(10);
  EXPECT_EQ(TimingLines(), 1);
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);

  // The collection pictures by level type and index.
  auto book12 = manager->GetBookPicSprite(1, 12);
  ASSERT_TRUE(book12);
  EXPECT_EQ(book12->Path(), "normal_bookpic12");
  ASSERT_TRUE(manager->GetBookPicSprite(2, 3));
  EXPECT_EQ(manager->GetBookPicSprite(2, 3)->Path(), "special_bookpic3");
  EXPECT_EQ(manager->GetMainPicSprite(0, 12)->Path(), "special_mainpic12");
  EXPECT_FALSE(manager->GetBookPicSprite(2, 13));
  EXPECT_TRUE(manager->GetBookPicSprite(1, 84));

  // A finger template builds a fresh finger of the second hand, ready for its nail.
  auto finger = manager->GetGameObject("Finger1_3");
  ASSERT_TRUE(finger);
  engine::GameObject* built = engine::Instantiate(finger);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->Name(), "Finger3");
  EXPECT_TRUE(built->GetTransform()->Find("NailParent"));
  EXPECT_TRUE(built->GetComponent<FingerControl>());
  for (const char* name : {"Hand1", "Nail1", "Nail2", "Nail3", "Finger1_1", "Finger1_5"})
    EXPECT_TRUE(manager->GetGameObject(name)) << name;
  // The views, the box opening among them: it is made with the others.
  for (std::string_view view : frontend2::kViewTemplates) EXPECT_TRUE(manager->GetGameObject(view)) << view;
  EXPECT_FALSE(manager->GetGameObject("NoSuchView"));
}

// prefabs.u3d's bytes in place of sprites.u3d: refused with one line naming sprites.u3d, not
// served as a package of no sprites. The templates still come from prefabs.u3d.
TEST_F(AssetBundleManagerTest, RefusesTheTemplatesInPlaceOfTheSprites) {
  namespace fs = std::filesystem;
  const fs::path prefabs = AssetBundleManager::PackagePath("prefabs.u3d");
  const fs::path saved = engine::Resources::Root();
  fs::create_directories(world.DataDir() / "assets");
  fs::copy_file(prefabs, world.DataDir() / "assets" / "prefabs.u3d");
  fs::copy_file(prefabs, world.DataDir() / "assets" / "sprites.u3d");
  engine::Resources::SetRoot(world.DataDir());
  manager->Init();
  world.StepUntil([&] { return TimingLines() > 0; });
  engine::Resources::SetRoot(saved);
  EXPECT_TRUE(manager->_prefabAb);
  EXPECT_FALSE(manager->_spriteAb);
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(engine::Log::Contains("sprites.u3d: its index names the package \"prefabs\"", engine::LogLevel::Error));
  EXPECT_FALSE(manager->GetBookPicSprite(1, 1));
  EXPECT_TRUE(manager->GetGameObject("StartView"));
}

}  // namespace
