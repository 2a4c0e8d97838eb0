// Level packages through the manager: naming by type, the current package changing at once, only
// the current level's package kept open, waiting for an open in flight, and what damaged packages
// (or another package's bytes under a level's name) answer.
#include "game/second/hand/paint_asset_bundle_mananger.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"
#include "engine/resources/package_writer.h"
#include "engine/resources/resources.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

int TimingLines() {
  int n = 0;
  for (const auto& e : engine::Log::Entries()) n += e.text.rfind("AB包加载完成:", 0) == 0;
  return n;
}

class PaintAssetBundleManangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(world.DataDir());
    manager = world.Create("PaintAssetBundle")->AddComponent<PaintAssetBundleMananger>();
    manager->Init();
  }

  // A level whose finger f has `layers[f - 1]` layers, "config" holding `config` (none: no config).
  void WriteLevel(const std::string& name, const std::string* config,
                  std::array<int, 5> layers = {1, 1, 2, 1, 1}) {
    engine::PackageWriter w;
    if (config) w.AddText("config", "config.txt", *config);
    engine::Texture2D t(8, 8);
    const auto png = t.EncodeToPng();
    for (int f = 1; f <= 5; ++f) {
      for (int k = 1; k <= layers[f - 1]; ++k) {
        const std::string n = std::to_string(f) + "_" + std::to_string(k);
        w.Add("nail" + n, "texture", "nail" + n + ".png", png);
      }
    }
    std::string error;
    WriteFile(name, w.Finish(error));
  }
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(world.DataDir() / "assets");
    std::ofstream(world.DataDir() / "assets" / (name + ".u3d"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Loads and steps frames until the callback ran; how many times it ran.
  int LoadAndWait(int type, int level) {
    int calls = 0;
    manager->LoadPaintAssetBundle(type, level, [&] { ++calls; });
    world.StepUntil([&] { return calls > 0; });
    return calls;
  }

  engine::testing::TestWorld world;
  PaintAssetBundleMananger* manager = nullptr;
  const std::string two = "2";
};

TEST_F(PaintAssetBundleManangerTest, TypeOneIsNormalAndEveryOtherTypeSpecial) {
  WriteLevel("normallevel7", &two);
  WriteLevel("speciallevel7", &two);
  EXPECT_EQ(LoadAndWait(1, 7), 1);
  EXPECT_EQ(manager->_curAbName, "normallevel7");
  for (int type : {2, 0, 3}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(LoadAndWait(type, 7), 1);
    EXPECT_EQ(manager->_curAbName, "speciallevel7");
  }
  EXPECT_EQ(manager->_dic.size(), 1u);
  EXPECT_TRUE(manager->_dic.at("speciallevel7"));
  EXPECT_EQ(TimingLines(), 2) << "speciallevel7 opened once for the three types";
}

TEST_F(PaintAssetBundleManangerTest, OnlyTheCurrentLevelStaysOpenAndReplayingItCallsBackAtOnce) {
  WriteLevel("normallevel1", &two);
  WriteLevel("normallevel2", &two);
  const size_t before = engine::AssetPackage::HeldByAll();
  ASSERT_EQ(LoadAndWait(1, 1), 1);
  auto held = manager->GetTexture2D("nail1_1");
  ASSERT_TRUE(held);
  // B: the current name changes at once, while B is still opening, and A is closed.
  manager->LoadPaintAssetBundle(1, 2, [] {});
  EXPECT_EQ(manager->_curAbName, "normallevel2");
  EXPECT_FALSE(manager->GetTexture2D("nail1_1")) << "lookups go to the package still opening";
  EXPECT_EQ(engine::AssetPackage::HeldByAll(), before) << "nothing but the current level stays open";
  EXPECT_EQ(held->Width(), 8) << "an asset handed out lives on with its holder";
  ASSERT_TRUE(world.StepUntil([&] { return manager->_dic.count("normallevel2") > 0; }));
  EXPECT_EQ(engine::AssetPackage::HeldByAll() - before, manager->_dic.at("normallevel2")->HeldBytes());
  // B again: open, so the callback runs inside the call and nothing is opened.
  bool called = false;
  manager->LoadPaintAssetBundle(1, 2, [&] { called = true; });
  EXPECT_TRUE(called);
  // A again: opened anew.
  EXPECT_EQ(LoadAndWait(1, 1), 1);
  EXPECT_EQ(manager->_curAbName, "normallevel1");
  EXPECT_TRUE(manager->GetTexture2D("nail1_1"));
  EXPECT_EQ(TimingLines(), 3);
  EXPECT_EQ(manager->_dic.size(), 1u);
  EXPECT_EQ(engine::AssetPackage::HeldByAll() - before, manager->_dic.at("normallevel1")->HeldBytes());
}

// Another package's bytes under a level's name must not be played as that level: refused with one
// line naming the file, whether the index names the other package or holds no level asset at all.
TEST_F(PaintAssetBundleManangerTest, RefusesAnotherPackagesBytesUnderALevelsName) {
  engine::PackageWriter other;
  other.AddText("config", "config.txt", "2");
  other.SetPackage("normallevel9");
  engine::PackageWriter prefabs;
  prefabs.AddText("StartView", "StartView.json", "{}");
  std::string error;
  WriteFile("normallevel20", other.Finish(error));
  WriteFile("normallevel21", prefabs.Finish(error));
  const std::pair<int, const char*> cases[] = {{20, "names the package \"normallevel9\""},
                                               {21, "holds none of the level assets"}};
  for (const auto& [level, reason] : cases) {
    SCOPED_TRACE(level);
    engine::Log::Clear();
    EXPECT_EQ(LoadAndWait(1, level), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(engine::Log::Contains("normallevel" + std::to_string(level) + ".u3d", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains(reason, engine::LogLevel::Error));
    EXPECT_FALSE(manager->_dic.at(manager->_curAbName));
    EXPECT_EQ(manager->GetConfigNailType(), 1);
  }
}

TEST_F(PaintAssetBundleManangerTest, ASecondRequestWhileOpeningWaitsForTheFirst) {
  WriteLevel("normallevel3", &two);
  int first = 0, second = 0;
  manager->LoadPaintAssetBundle(1, 3, [&] { ++first; });
  manager->LoadPaintAssetBundle(1, 3, [&] { ++second; });
  ASSERT_TRUE(world.StepUntil([&] { return first > 0 && second > 0; }));
  world.StepFrames(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(TimingLines(), 1) << "opened once";
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(PaintAssetBundleManangerTest, LayersStopAtTheFirstMissingOne) {
  WriteLevel("normallevel4", &two, {1, 1, 2, 1, 3});
  ASSERT_EQ(LoadAndWait(1, 4), 1);
  EXPECT_TRUE(manager->GetTexture2D("nail3_2"));
  EXPECT_FALSE(manager->GetTexture2D("nail3_3"));
  EXPECT_TRUE(manager->GetTexture2D("nail5_3"));
  EXPECT_FALSE(manager->GetSprite("nail5_3")) << "a texture is not a sprite";
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << "absence is an answer, not an error";
}

TEST_F(PaintAssetBundleManangerTest, ConfigNailTypeFallsBackToOneOnAnythingButAWholeNumber) {
  struct Case {
    const char* config;  // null: no "config" at all
    int type;
    bool error;
  };
  const Case cases[] = {{"2", 2, false}, {" 3\n", 3, false}, {"abc", 1, true},        {"2x", 1, true},
                        {"", 1, true},   {nullptr, 1, true}, {"99999999999", 1, true}};
  int level = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "(none)");
    const std::string config = c.config ? c.config : "";
    WriteLevel("normallevel" + std::to_string(level), c.config ? &config : nullptr);
    ASSERT_EQ(LoadAndWait(1, level++), 1);
    engine::Log::Clear();
    EXPECT_EQ(manager->GetConfigNailType(), c.type);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), c.error ? 1 : 0);
  }
}

TEST_F(PaintAssetBundleManangerTest, APackageThatFailsCallsBackLogsOnceAndAnswersAbsent) {
  WriteFile("normallevel6", {'P', 'K', 0, 0, 'x'});              // not a zip
  const std::string names[] = {"normallevel5", "normallevel6"};  // 5 is missing altogether
  for (int level : {5, 6}) {
    SCOPED_TRACE(level);
    engine::Log::Clear();
    EXPECT_EQ(LoadAndWait(1, level), 1) << "the callback still runs";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(engine::Log::Contains(names[level - 5] + ".u3d", engine::LogLevel::Error));
    EXPECT_EQ(TimingLines(), 1) << "the timing line is still logged";
    EXPECT_FALSE(manager->GetTexture2D("nail1_1"));
    EXPECT_FALSE(manager->GetSprite("preview1"));
    EXPECT_EQ(manager->GetConfigNailType(), 1);
    // Kept as none: asking again opens nothing.
    engine::Log::Clear();
    EXPECT_EQ(LoadAndWait(1, level), 1);
    EXPECT_EQ(TimingLines(), 0);
  }
}

}  // namespace
