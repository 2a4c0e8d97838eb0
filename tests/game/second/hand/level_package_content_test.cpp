// A level package of the build, through the manager: what a finger and the play view read.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "tests/support/test_world.h"

namespace {

// Loads one built level of each type through the manager and checks the assets that play looks up
// by name: the config's nail type, five previews, and each finger's nail layers with their
// brushes. Lookups go to the package requested last, so each round waits for its callback before
// it reads.
TEST(LevelPackageContentTest, ABuiltLevelPackageHoldsWhatPlayReads) {
  engine::testing::TestWorld world;
  auto* manager = world.Create("PaintAssetBundle")->AddComponent<PaintAssetBundleMananger>();
  manager->Init();
  for (int type : {1, 2}) {
    const int level = type == 1 ? 84 : 12;
    bool ready = false;
    manager->LoadPaintAssetBundle(type, level, [&] { ready = true; });
    ASSERT_TRUE(world.StepUntil([&] { return ready; }));
    SCOPED_TRACE(manager->_curAbName);
    const int nailType = manager->GetConfigNailType();
    EXPECT_GE(nailType, 1);
    EXPECT_LE(nailType, 3);
    for (int f = 1; f <= 5; ++f) {
      const std::string finger = std::to_string(f);
      EXPECT_TRUE(manager->GetSprite("preview" + finger));
      auto first = manager->GetTexture2D("nail" + finger + "_1");
      ASSERT_TRUE(first);
      EXPECT_EQ(first->Width(), first->Height());
      // The square's corners lie outside the nail: nothing there to paint.
      EXPECT_EQ(first->GetPixel(0, first->Height() - 1).a, 0.0f);
      EXPECT_GT(first->GetPixel(first->Width() / 2, first->Height() / 2).a, 0.99f);
      // Layers are numbered without gaps, so the first missing one ends the loop, and no more than
      // three are looked at. Each layer found must have a brush of the same number.
      for (int k = 1; k <= 3 && manager->GetTexture2D("nail" + finger + "_" + std::to_string(k)); ++k) {
        auto brush = manager->GetTexture2D("brush" + finger + "_" + std::to_string(k));
        ASSERT_TRUE(brush);
        EXPECT_EQ(brush->GetPixel(0, 0).a, 1.0f);
      }
    }
  }
}

}  // namespace
