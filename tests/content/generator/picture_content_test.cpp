// The fixed pictures and the sounds other parts load by path, and what play relies on in them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/texture2d.h"
#include "game/live/state/load_and_parse_xml.h"
#include "tests/content/generator/content_dir.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using contenttest::ContentDir;

// Takes a path without its extension, relative to the content folder; callers check the result for
// null before using it.
std::shared_ptr<engine::Texture2D> Picture(const std::string& resource) {
  return engine::Texture2D::LoadPng(ContentDir() / (resource + ".png"));
}

TEST(PictureContentTest, FixedPicturesExistWithTheirSizes) {
  struct Case {
    std::string resource;
    int width, height;
  };
  std::vector<Case> cases = {{"Textrue/Skin1", 512, 512},
                             {"Textrue/Skin2", 512, 512},
                             {"Textrue/Skin3", 512, 512},
                             {"Textrue/BrushTextrue", 128, 128},
                             {"Textrue/BrushAll", 64, 64},
                             {"Sprites/PreMaskImg/PreMaskImgB", 256, 256},
                             {"Sprites/PreMaskImg/PreMaskImgC", 256, 256},
                             {"Sprites/PreMaskImg/PreMaskImgD", 256, 256},
                             {"Sprites/game_bubble_3", 128, 128},
                             {"Sprites/game_bubble_4", 128, 128},
                             {"Sprites/Particles/Like", 64, 64},
                             {"Sprites/Particles/Flower", 64, 64},
                             {"Sprites/UI/Button", 256, 96},
                             {"Sprites/UI/Panel", 512, 512}};
  for (int k = 1; k <= 4; ++k) {
    cases.push_back({"SpecialPage/Special_0" + std::to_string(k), 256, 256});
    cases.push_back({"SpecialPage/Special_0" + std::to_string(k) + "_Light", 256, 256});
  }
  for (const char* lang : {"CNS", "CNT", "DE", "JP", "KR", "RU", "ES", "EN"}) {
    cases.push_back({std::string("Sprites/SettingLang/Connect_") + lang, 512, 128});
  }
  for (const char* ui : {"Close", "Home", "Next", "Camera", "Star", "Like", "Lock"}) {
    cases.push_back({std::string("Sprites/UI/") + ui, 128, 128});
  }
  // A missing picture ends the test at once, as there is nothing to measure, while a wrong size is
  // reported and the loop goes on.
  for (const Case& c : cases) {
    auto texture = Picture(c.resource);
    ASSERT_NE(texture, nullptr) << c.resource;
    EXPECT_EQ(texture->Width(), c.width) << c.resource;
    EXPECT_EQ(texture->Height(), c.height) << c.resource;
  }
}

TEST(PictureContentTest, StampsCoverWhatThePaintingExpects) {
  auto all = Picture("Textrue/BrushAll");
  ASSERT_NE(all, nullptr);
  // On the 64-pixel stamp a step of 7 samples 0, 7 and so on to 63, so the first and last rows and
  // columns are both included.
  for (int y = 0; y < all->Height(); y += 7) {
    for (int x = 0; x < all->Width(); x += 7) EXPECT_EQ(all->GetPixel(x, y), engine::Color::White());
  }
  auto soft = Picture("Textrue/BrushTextrue");
  ASSERT_NE(soft, nullptr);
  const int n = soft->Width();
  EXPECT_GT(soft->GetPixel(n / 2, n / 2).a, 0.99f);
  EXPECT_LT(soft->GetPixel(0, 0).a, 0.01f);
  EXPECT_LT(soft->GetPixel(n - 1, n / 2).a, 0.05f);
  // Alpha falls off from the centre outwards.
  float last = 1.0f;
  // Starting `last` at 1 lets the centre sample pass. The slack of 1e-3 is below one 8-bit step
  // (1/255, about 0.004), so it hides no visible rise.
  for (int x = n / 2; x < n; x += 4) {
    EXPECT_LE(soft->GetPixel(x, n / 2).a, last + 1e-3f);
    last = soft->GetPixel(x, n / 2).a;
  }
}

TEST(PictureContentTest, LockedThemePagesAreDarkerThanOpenOnes) {
  for (int k = 1; k <= 4; ++k) {
    auto locked = Picture("SpecialPage/Special_0" + std::to_string(k));
    auto open = Picture("SpecialPage/Special_0" + std::to_string(k) + "_Light");
    ASSERT_TRUE(locked && open);
    double lockedSum = 0, openSum = 0;
    for (int y = 0; y < 256; y += 4) {
      for (int x = 0; x < 256; x += 4) {
        const auto a = locked->GetPixel(x, y), b = open->GetPixel(x, y);
        // Weighting by alpha keeps colour hidden in transparent pixels from counting as
        // brightness.
        lockedSum += (a.r + a.g + a.b) * a.a;
        openSum += (b.r + b.g + b.b) * b.a;
      }
    }
    // The locked page must be more than a fifth darker: for an open sum of 1000, 790 passes and
    // 800 fails.
    EXPECT_LT(lockedSum, openSum * 0.8) << k;
  }
}

// The first layer is painted straight onto the bare nail, so it must cover it; the layers over it
// are overlays that let the ones below show through.
TEST(PictureContentTest, FirstLayersAreOpaqueAndLaterLayersOverlays) {
  engine::testing::TestWorld world;
  ASSERT_NE(LoadAndParseXML::LoadConfigText(contenttest::ReadText(ContentDir() / "Config" / "Nail.xml")),
            nullptr);
  // Three normal levels, then 47 from the first theme (45 to 50) and 68, the last level of the
  // fourth.
  for (int level : {1, 20, 44, 47, 68}) {
    const Nail* row = LoadAndParseXML::GetKeyByKey(level, 2);
    ASSERT_NE(row, nullptr);
    const std::string folder = "Icon/" + std::to_string(row->Season) + "/";
    auto first = Picture(folder + row->Texture1);
    ASSERT_NE(first, nullptr) << level;
    EXPECT_EQ(first->Width(), 256);
    // Starts at the highest alpha, so it stays exactly 1 only if every sampled pixel is fully
    // opaque; the step of 5 ends on 255, which takes in both borders.
    float minAlpha = 1;
    for (int y = 0; y < 256; y += 5) {
      for (int x = 0; x < 256; x += 5) minAlpha = std::min(minAlpha, first->GetPixel(x, y).a);
    }
    EXPECT_EQ(minAlpha, 1.0f) << level;
    if (row->Layer >= 2) {
      auto second = Picture(folder + row->Texture2);
      ASSERT_NE(second, nullptr);
      int clear = 0, total = 0;
      for (int y = 0; y < 256; y += 5) {
        for (int x = 0; x < 256; x += 5, ++total) clear += second->GetPixel(x, y).a < 0.5f;
      }
      // The 52 by 52 samples make 2704, so more than 540 of them must be under half opaque.
      EXPECT_GT(clear, total / 5) << level;
    }
    if (row->DecalCount != 0) {
      auto decal = Picture(folder + row->DecalTextrue1);
      ASSERT_NE(decal, nullptr);
      // A clear corner and a nearly solid middle: the decal is a shape on a transparent ground,
      // not a filled square.
      EXPECT_EQ(decal->GetPixel(0, 0).a, 0.0f);
      EXPECT_GT(decal->GetPixel(128, 128).a, 0.9f);
    }
  }
}

// The zero defaults are what an unreadable file leaves, and they fail the test's format check.
struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

// Reads fields at fixed offsets and does not walk the chunks: the format chunk must come first and
// the samples must start at byte 44, as in a plain PCM file.
Wav ReadWav(const std::string& resource) {
  const std::vector<uint8_t> b = contenttest::ReadBytes(ContentDir() / (resource + ".wav"));
  Wav w;
  // The size test comes first so that the tag and header reads stay inside the buffer.
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return w;
  }
  // RIFF numbers are little-endian: bytes 0x44 0xAC give 0xAC44, which is 44100.
  auto u16 = [&](size_t i) { return b[i] | (b[i + 1] << 8); };
  auto u32 = [&](size_t i) { return static_cast<uint32_t>(u16(i) | (u16(i + 2) << 16)); };
  w.format = u16(20);
  w.channels = u16(22);
  w.rate = static_cast<int>(u32(24));
  w.bits = u16(34);
  const uint32_t bytes = u32(40);
  // Stops at the stated data size, so trailing chunks are not taken for samples, and at the last
  // whole pair when the file is shorter than stated.
  for (size_t i = 44; i + 1 < b.size() && i < 44 + bytes; i += 2)
    w.samples.push_back(static_cast<int16_t>(u16(i)));
  return w;
}

TEST(PictureContentTest, SoundsAre16BitMonoAndTheMusicLoopsWithoutAClick) {
  struct Case {
    const char* resource;
    double minSeconds, maxSeconds;
  };
  for (const Case& c :
       {Case{"Sounds/Cut", 0.05, 0.5}, Case{"Sounds/Shutter", 0.15, 0.8}, Case{"Sounds/Music", 20, 30}}) {
    const Wav w = ReadWav(c.resource);
    EXPECT_EQ(w.format, 1) << c.resource;
    EXPECT_EQ(w.channels, 1) << c.resource;
    EXPECT_EQ(w.rate, 44100) << c.resource;
    EXPECT_EQ(w.bits, 16) << c.resource;
    // The sound is mono, so the sample count over the rate is its length: 0.05 seconds is 2205
    // samples.
    const double seconds = static_cast<double>(w.samples.size()) / 44100.0;
    EXPECT_GE(seconds, c.minSeconds) << c.resource;
    EXPECT_LE(seconds, c.maxSeconds) << c.resource;
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << c.resource << " is nearly silent";
  }
  const Wav music = ReadWav("Sounds/Music");
  // On an empty vector front() and back() below would be undefined.
  ASSERT_GT(music.samples.size(), 1000u);
  // The seam from the last sample back to the first is no bigger a step than the music takes anywhere.
  int largestStep = 0;
  for (size_t i = 1; i < music.samples.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
  }
  // If the largest step is 900, a last sample of 500 and a first of -200 pass with a jump of 700.
  EXPECT_LE(std::abs(music.samples.front() - music.samples.back()), largestStep);
}

}  // namespace
