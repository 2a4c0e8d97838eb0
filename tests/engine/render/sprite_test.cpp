/*
 * Loads sprites from PNG files, with and without a .sprite.json file beside them, and checks the
 * rectangle, pivot and border they end up with. Without a sidecar the sprite covers the whole
 * picture; with one, its values apply, and a value that does not fit makes the load fail with an
 * error naming the sidecar.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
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

TEST(SpriteTest, WholeTextureOrSidecarRectShareTheTextureAndRejectBordersThatDoNotFit) {
  TestWorld world;
  RegisterRenderResourceKinds();
  const auto root = world.DataDir() / "content";
  const std::vector<uint8_t> png = NoiseTexture(8, 4).EncodeToPng();
  WriteBytes(root / "Sprites" / "Whole.png", png);
  WriteBytes(root / "Sprites" / "Part.png", png);
  WriteFile(root / "Sprites" / "Part.sprite.json",
            R"({"rect": [2, 1, 4, 2], "pivot": [0, 1], "border": [1, 0, 2, 1]})");
  WriteBytes(root / "Sprites" / "BadRect.png", png);
  // The rectangle would end at x = 6 + 4 = 10 in a picture 8 pixels wide.
  WriteFile(root / "Sprites" / "BadRect.sprite.json", R"({"rect": [6, 0, 4, 2]})");
  // Borders are measured in the sprite's rectangle, not the texture: 3 + 2 do not fit in 4.
  WriteBytes(root / "Sprites" / "BadBorder.png", png);
  WriteFile(root / "Sprites" / "BadBorder.sprite.json", R"({"rect": [0, 0, 4, 4], "border": [3, 0, 2, 0]})");
  Resources::SetRoot(root);

  auto whole = Resources::Load<Sprite>("Sprites/Whole");
  ASSERT_TRUE(whole);
  // The sprite must use the same texture object that a plain texture load of this path gives.
  EXPECT_EQ(whole->Texture(), Resources::Load<Texture2D>("Sprites/Whole"));
  EXPECT_EQ(whole->PixelRect(), (Rect{0, 0, 8, 4}));
  auto part = Resources::Load<Sprite>("sprites/part");
  ASSERT_TRUE(part);
  // The pixel rectangle is divided by the 8 x 4 texture: 2/8, 1/4, 4/8 and 2/4.
  EXPECT_EQ(part->UvRect(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
  EXPECT_EQ(part->Pivot(), (Vec2{0, 1}));
  EXPECT_EQ(part->Border(), (Vec4{1, 0, 2, 1}));
  EXPECT_EQ(whole->Border(), (Vec4{0, 0, 0, 0}));
  Log::Clear();
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/BadRect"), nullptr);
  EXPECT_TRUE(Log::Contains("BadRect.sprite.json", LogLevel::Error));
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/BadBorder"), nullptr);
  EXPECT_TRUE(Log::Contains("BadBorder.sprite.json", LogLevel::Error));
}

}  // namespace
}  // namespace engine
