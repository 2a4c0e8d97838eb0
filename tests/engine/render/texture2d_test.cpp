#include "engine/render/texture2d.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/render_resources.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "tests/engine/render/render_testing.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::NoiseTexture;
using testing::TestWorld;
using testing::WriteBytes;
using testing::WriteFile;

TEST(Texture2DTest, PngRoundTripKeepsEveryByte) {
  TestWorld world;
  Texture2D original = NoiseTexture(17, 9);
  const auto file = world.DataDir() / "out" / "noise.png";
  ASSERT_TRUE(original.WritePng(file));
  auto loaded = Texture2D::LoadPng(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 17);
  EXPECT_EQ(loaded->Height(), 9);
  EXPECT_TRUE(std::equal(original.Data().begin(), original.Data().end(), loaded->Data().begin()));
}

// Our arrays start at the bottom row, PNG files at the top one: the top row of the file must be the
// texture's highest row.
TEST(Texture2DTest, PngFileStartsWithTheTopRow) {
  Texture2D t(1, 2);
  t.SetPixel(0, 0, Color::Red());
  t.SetPixel(0, 1, Color::Blue());
  std::vector<uint8_t> bytes = t.EncodeToPng();
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  image.format = PNG_FORMAT_RGBA;
  uint8_t rows[8];
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows, 0, nullptr));
  EXPECT_EQ(rows[0], 0);  // first row in the file: blue
  EXPECT_EQ(rows[2], 255);
  EXPECT_EQ(rows[4], 255);  // second row: red
  EXPECT_EQ(rows[6], 0);
}

// PNG chunks carry a CRC-32 (ISO 3309) over type and data.
uint32_t Crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return c ^ 0xffffffffu;
}

// A consistent header (its CRC recomputed) that claims `width` x `height` over the data of the
// picture it came from.
std::vector<uint8_t> ClaimSize(std::vector<uint8_t> d, uint32_t width, uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    d[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    d[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  const uint32_t crc = Crc32(&d[12], 17);
  for (int i = 0; i < 4; ++i) d[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  return d;
}

struct DamagedPng {
  const char* name;
  std::vector<uint8_t> (*make)(const std::vector<uint8_t>& valid);
  /// What the error line must say besides the path, where the reason matters.
  const char* reason = "";
};

class DamagedPngTest : public ::testing::TestWithParam<DamagedPng> {};

TEST_P(DamagedPngTest, LogsThePathAndLoadsAsNone) {
  TestWorld world;
  RegisterRenderResourceKinds();
  const std::vector<uint8_t> valid = NoiseTexture(32, 32).EncodeToPng();
  const auto root = world.DataDir() / "content";
  WriteBytes(root / "Textrue" / "Bad.png", GetParam().make(valid));
  Resources::SetRoot(root);
  Log::Clear();
  EXPECT_EQ(Resources::Load<Texture2D>("Textrue/Bad"), nullptr);
  EXPECT_EQ(Resources::Load<Sprite>("Textrue/Bad"), nullptr);
  EXPECT_TRUE(Log::Contains("Bad.png", LogLevel::Error));
  EXPECT_TRUE(Log::Contains(GetParam().reason, LogLevel::Error)) << Log::Entries().back().text;
  // Reported once, not on every load.
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPngTest,
    ::testing::Values(
        DamagedPng{"Empty", [](const std::vector<uint8_t>&) { return std::vector<uint8_t>{}; }},
        DamagedPng{"NotPng",
                   [](const std::vector<uint8_t>&) {
                     std::string text = "this is not a picture at all";
                     return std::vector<uint8_t>(text.begin(), text.end());
                   }},
        DamagedPng{
            "SignatureOnly",
            [](const std::vector<uint8_t>& v) { return std::vector<uint8_t>(v.begin(), v.begin() + 8); }},
        DamagedPng{"Truncated",
                   [](const std::vector<uint8_t>& v) {
                     return std::vector<uint8_t>(v.begin(), v.begin() + static_cast<long>(v.size() / 2));
                   }},
        DamagedPng{"CorruptData",
                   [](const std::vector<uint8_t>& v) {
                     auto d = v;
                     for (size_t i = 60; i < d.size() - 20; i += 7) d[i] ^= 0x5a;
                     return d;
                   }},
        DamagedPng{"HeaderCrcWrong",
                   [](const std::vector<uint8_t>& v) {
                     auto d = v;
                     d[19] ^= 0x01;  // width changed, CRC left as it was
                     return d;
                   }},
        DamagedPng{"SideTooLong", [](const std::vector<uint8_t>& v) { return ClaimSize(v, 20000, 32); },
                   "20000 x 32"},
        // Within the longest side but a gigabyte of pixels: refused before allocating.
        DamagedPng{"BeyondPixelBudget",
                   [](const std::vector<uint8_t>& v) { return ClaimSize(v, 16384, 16384); }, "budget"},
        DamagedPng{"JustBeyondPixelBudget",
                   [](const std::vector<uint8_t>& v) { return ClaimSize(v, 4097, 4096); }, "budget"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texture2DTest, MissingFileIsAnErrorNamingIt) {
  TestWorld world;
  Log::Clear();
  EXPECT_EQ(Texture2D::LoadPng(world.DataDir() / "nowhere.png"), nullptr);
  EXPECT_TRUE(Log::Contains("nowhere.png", LogLevel::Error));
}

TEST(Texture2DTest, BilinearBlendsNeighboursAndRespectsWrap) {
  Texture2D t(2, 1);
  t.SetPixel(0, 0, Color::Black());
  t.SetPixel(1, 0, Color::White());
  EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-5f);
  EXPECT_NEAR(t.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-5f);  // a texel centre
  EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 1e-5f);   // clamped at the edge
  t.SetWrap(WrapMode::Repeat);
  EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.5f, 1e-5f);  // wraps to the other side
  EXPECT_EQ(t.GetPixel(2, 0), t.GetPixel(0, 0));
}

TEST(Texture2DTest, BlocksAreBottomRowFirstAndRejectOutsideRanges) {
  Texture2D t(3, 2);
  std::vector<Color> block = {Color::Red(), Color::Green(), Color::Blue(), Color::White()};
  t.SetPixels(1, 0, 2, 2, block);
  EXPECT_EQ(t.GetPixel(1, 0), Color::Red());
  EXPECT_EQ(t.GetPixel(2, 0), Color::Green());
  EXPECT_EQ(t.GetPixel(1, 1), Color::Blue());
  EXPECT_EQ(t.GetPixels(1, 1, 2, 1), (std::vector<Color>{Color::Blue(), Color::White()}));
  Log::Clear();
  t.SetPixels(2, 0, 2, 2, block);  // sticks out on the right
  EXPECT_EQ(t.GetPixel(2, 0), Color::Green());
  EXPECT_TRUE(t.GetPixels(0, 0, 4, 1).empty());
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);
}

TEST(Texture2DTest, ApplyAndSettingsChangeTheVersion) {
  Texture2D t(2, 2);
  const uint64_t v = t.Version();
  t.SetPixel(0, 0, Color::Red());
  EXPECT_EQ(t.Version(), v);  // pixels alone do not upload
  t.Apply();
  EXPECT_GT(t.Version(), v);
  Texture2D copy = t;
  EXPECT_NE(copy.InstanceId(), t.InstanceId());
}

TEST(Texture2DTest, ReadPixelsWithoutGpuReadsBlackAndClipsToTheFrame) {
  TestWorld world;
  Texture2D t(4, 4);
  t.Fill(Color::Red());
  Log::Clear();
  // Two columns hang off the frame's left edge: they are skipped, the rest copied in place.
  EXPECT_TRUE(t.ReadPixels({-2, 0, 4, 4}, 0, 0));
  EXPECT_EQ(t.GetPixel(0, 0), Color::Red());
  EXPECT_EQ(t.GetPixel(2, 0), Color::Black());
  EXPECT_TRUE(Log::Contains("ReadPixels", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
