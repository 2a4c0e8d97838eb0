// The reach check on copies of the built models: the hands as built pass, and a piece moved out of
// the clippers' reach is named with its level, finger and piece; one under an unreachable piece
// is named too.
#include "content/generator/reach_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "tests/content/generator/content_dir.h"
#include "tests/support/test_world.h"

namespace contentgen {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The model generator's folders the check reads, copied so that a case can change one file.
class ReachCheckTest : public ::testing::Test {
 protected:
  engine::testing::TempDir dir;
  fs::path root;

  void SetUp() override { Copy("models"); }

  // A fresh copy under `name`, which the check then reads.
  void Copy(const std::string& name) {
    root = dir.Path() / name;
    fs::create_directories(root);
    for (const char* folder : {"Layouts", "Animators", "Meshes"})
      fs::copy(contenttest::ContentDir() / folder, root / folder, fs::copy_options::recursive);
  }

  // Moves the node `name` found below the node `under` of layout `layout` by `shift`.
  void Shift(const std::string& layout, const std::string& under, const std::string& name, json shift) {
    const fs::path file = root / "Layouts" / (layout + ".json");
    json doc = json::parse(contenttest::ReadText(file));
    std::function<bool(json&, bool)> walk = [&](json& node, bool inside) {
      inside = inside || node.value("name", "") == under;
      if (inside && node.value("name", "") == name) {
        json p = node.value("position", json::array({0, 0, 0}));
        for (int i = 0; i < 3; ++i) p[i] = p[i].get<float>() + shift[i].get<float>();
        node["position"] = p;
        return true;
      }
      for (json& c : node["children"]) {
        if (walk(c, inside)) return true;
      }
      return false;
    };
    ASSERT_TRUE(walk(doc, false)) << name << " under " << under;
    std::ofstream(file, std::ios::trunc) << doc.dump(1);
  }
};

// A level of hand `shape` whose finger `finger` keeps `shells` pieces; the others keep none, so
// that a case casts only the rays it is about.
LevelPlan OneFinger(int level, const std::string& shape, int finger, int shells) {
  LevelPlan plan;
  plan.level = level;
  plan.shape = shape;
  for (int f = 1; f <= 5; ++f) {
    plan.fingers[f - 1].finger = f;
    plan.fingers[f - 1].shells = f == finger ? shells : 0;
  }
  return plan;
}

TEST_F(ReachCheckTest, APieceOutOfReachIsNamedWithItsLevelFingerAndPiece) {
  struct Case {
    const char* what;
    json shift;  // of the index finger's third piece, the leftmost on the screen
  };
  const Case cases[] = {
      {"as built", json::array({0, 0, 0})},
      {"sunk under the nail", json::array({0, -0.6, 0})},
      {"beyond the movement limits", json::array({0, 0, 12})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Copy(c.what);
    Shift("HandC", "NailShell4", "ShellTipRight", c.shift);
    const auto problems = CheckLiveReach(root, {OneFinger(2, "C", 4, 3)}, 2);
    if (c.shift == json::array({0, 0, 0})) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    ASSERT_EQ(problems.size(), 2u);  // on either screen
    EXPECT_EQ(problems[0],
              "level 2, finger 4 (IndexFinger, hand C): the cutting point cannot reach piece 3 \"ShellTipRight\" "
              "(on a 1080 x 1920 screen)");
    EXPECT_NE(problems[1].find("1080 x 2340"), std::string::npos) << problems[1];
  }
}

TEST_F(ReachCheckTest, ThePieceUnderTheSidesCountsOnceBothAreOffAndNotBefore) {
  SecondLevel level;
  level.type = 1;
  level.index = 7;
  level.nailType = 2;
  EXPECT_TRUE(CheckSecondReach(root, {level}, 2).empty());

  // One side piece sunk under the nail: it cannot be clipped, so neither can the cuticle's piece.
  Shift("Hand2", "Nail2", "ShellSideLeft", json::array({0, -0.6, 0}));
  const auto problems = CheckSecondReach(root, {level}, 2);
  ASSERT_FALSE(problems.empty());
  for (int finger = 1; finger <= 5; ++finger) {
    for (const char* piece : {"ShellSideLeft", "ShellCuticle"}) {
      const std::string line = "normallevel7 (nail 2), finger " + std::to_string(finger) +
                               ": the blade points cannot reach piece \"" + piece + "\" (on a 1080 x 1920 screen)";
      EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end()) << line;
    }
  }
  for (const std::string& p : problems) {
    EXPECT_TRUE(p.find("ShellSideLeft") != std::string::npos || p.find("ShellCuticle") != std::string::npos) << p;
  }
}

TEST_F(ReachCheckTest, MissingModelsAreAProblemNotACrash) {
  fs::remove(root / "Layouts" / "HandC.json");
  fs::remove(root / "Layouts" / "Hand2.json");
  const auto live = CheckLiveReach(root, {OneFinger(2, "C", 4, 3)}, 1);
  ASSERT_FALSE(live.empty());
  EXPECT_NE(live.front().find("HandC.json"), std::string::npos) << live.front();
  SecondLevel level;
  const auto second = CheckSecondReach(root, {level}, 1);
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second.front().find("Hand2.json"), std::string::npos) << second.front();
}

}  // namespace
}  // namespace contentgen
