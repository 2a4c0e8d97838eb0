// Every level play can reach has five complete finger rows whose pictures are in the content folder.
#include <gtest/gtest.h>

#include <set>

#include "game/live/state/load_and_parse_xml.h"
#include "tests/content/generator/content_dir.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using contenttest::ContentDir;

// Each test starts from the table in the built Nail.xml, which SetUp loads into the loader's
// static state. The helpers and test bodies then read rows and season counts from there.
class LevelContentTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test looks up rows in a table
  // that failed to load.
  void SetUp() override {
    ASSERT_FALSE(ContentDir().empty()) << "NAIL_CONTENT_DIR is not set";
    const std::string xml = contenttest::ReadText(ContentDir() / "Config" / "Nail.xml");
    ASSERT_FALSE(xml.empty()) << "no Config/Nail.xml under " << ContentDir();
    ASSERT_NE(LoadAndParseXML::LoadConfigText(xml), nullptr);
    LoadAndParseXML::SeasonCount();
  }

  // The levels play can reach: the normal levels, then each theme's levels numbered on from them
  // as the collection book numbers them.
  static std::vector<std::pair<int, int>> ReachableLevels() {
    // With counts 44, 6, 6, 6, 6, season 0 gets levels 1 to 44, season 1 gets 45 to 50 and season
    // 4 ends at 68; `first` holds how many levels are already numbered.
    std::vector<std::pair<int, int>> levels;  // (level, season)
    int first = 0;
    for (int season = 0; season < 5; ++season) {
      for (int k = 1; k <= LoadAndParseXML::shared.count[season]; ++k) levels.emplace_back(first + k, season);
      first += LoadAndParseXML::shared.count[season];
    }
    return levels;
  }

  static bool HasPicture(int season, const std::string& name) {
    // An empty cell in the table counts as a missing picture, not as a file called ".png".
    return !name.empty() &&
           fs::is_regular_file(ContentDir() / "Icon" / std::to_string(season) / (name + ".png"));
  }

  engine::testing::TestWorld world;
};

TEST_F(LevelContentTest, SeasonsHoldTheNormalLevelsAndFourThemesOfSix) {
  EXPECT_EQ(LoadAndParseXML::shared.count, (std::array<int, 5>{44, 6, 6, 6, 6}));
}

TEST_F(LevelContentTest, EveryReachableFingerHasACompleteRowWithItsPictures) {
  const auto levels = ReachableLevels();
  ASSERT_EQ(levels.size(), 68u);
  for (const auto& [level, season] : levels) {
    SCOPED_TRACE("level " + std::to_string(level));
    for (int finger = 1; finger <= 5; ++finger) {
      SCOPED_TRACE("finger " + std::to_string(finger));
      const Nail* row = LoadAndParseXML::GetKeyByKey(level, finger);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->Season, season);
      EXPECT_GE(row->Layer, 1);
      EXPECT_LE(row->Layer, 3);
      EXPECT_GE(row->ShellCount, 3);
      EXPECT_LE(row->ShellCount, 6);
      EXPECT_TRUE(row->Shape == "B" || row->Shape == "C" || row->Shape == "D") << row->Shape;
      const std::string textures[3] = {row->Texture1, row->Texture2, row->Texture3};
      const std::string colors[3] = {row->BgColor1, row->BgColor2, row->BgColor3};
      // Only the first Layer textures and colours must exist; on a one-coat nail the second and
      // third cells go unchecked.
      for (int k = 0; k < row->Layer; ++k) {
        EXPECT_TRUE(HasPicture(season, textures[k])) << "Texture" << k + 1 << " '" << textures[k] << "'";
        EXPECT_TRUE(HasPicture(season, colors[k])) << "BgColor" << k + 1 << " '" << colors[k] << "'";
      }
      EXPECT_TRUE(HasPicture(season, row->Icon)) << row->Icon;
      EXPECT_TRUE(HasPicture(season, row->OilColor)) << row->OilColor;
      EXPECT_TRUE(HasPicture(season, row->handbook)) << row->handbook;
      if (row->DecalCount != 0) {
        EXPECT_TRUE(HasPicture(season, row->DecalTextrue1)) << row->DecalTextrue1;
      }
      // The poster is required on the fifth finger's row alone, and only as a non-empty name, not
      // as a picture on disk.
      if (finger == 5) {
        EXPECT_FALSE(row->Poster.empty());
      }
    }
  }
}

TEST_F(LevelContentTest, TheLevelsRiseInDifficultyAndUseEveryHandShape) {
  std::set<std::string> shapes;
  int decalFingers = 0;
  // Dereferences each row unchecked, so call it only after the loop below has asserted that every
  // reachable row exists.
  auto layersOf = [](int level) {
    int sum = 0;
    for (int f = 1; f <= 5; ++f) sum += LoadAndParseXML::GetKeyByKey(level, f)->Layer;
    return sum;
  };
  for (const auto& [level, season] : ReachableLevels()) {
    for (int f = 1; f <= 5; ++f) {
      const Nail* row = LoadAndParseXML::GetKeyByKey(level, f);
      ASSERT_NE(row, nullptr);
      shapes.insert(row->Shape);
      decalFingers += row->DecalCount != 0;
    }
  }
  EXPECT_EQ(shapes, (std::set<std::string>{"B", "C", "D"}));
  EXPECT_GT(decalFingers, 0);
  // One coat per nail to begin with, two and three coats towards the end.
  EXPECT_EQ(layersOf(1), 5);
  // Five fingers of at most three coats make 15, so 12 needs an average above two.
  EXPECT_GE(layersOf(44), 12);
  // A level may have up to two coats fewer than the one before: after a level of 9, 7 passes and 6
  // fails.
  for (int level = 2; level <= 44; ++level) EXPECT_GE(layersOf(level) + 2, layersOf(level - 1)) << level;
}

}  // namespace
