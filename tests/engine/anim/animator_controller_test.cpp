/*
 * Checks how controller JSON becomes an AnimatorController, both from text given straight to the
 * parser and from files loaded through Resources. The first test runs a table of broken documents
 * and expects a null result and one logged error that names both the asset and the fault. The
 * second writes files into a temporary content folder, points Resources there and loads them by
 * path. Both tests read the shared Log, so they clear it before the step whose errors they judge.
 */
#include "engine/anim/animator_controller.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/anim_resources.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// One broken document. `what` only labels the trace of a failing row, and `expected` is matched as
// a substring, so it should hold wording that sets this fault apart from the others.
struct DamagedCase {
  const char* what;
  const char* json;
  const char* expected;  // part of the error line
};

// The first two rows fail as whole documents; the others are of the right kind and break a rule
// further in, such as 2.5 compared with an int parameter or a rotation of two numbers. Give a new
// row a single fault, since exactly one error line is counted for it.
const DamagedCase kDamaged[] = {
    {"not JSON", R"({"kind": "AnimatorController", "states": [)", "not valid JSON"},
    {"a material", R"({"shader": "Unlit/Color", "color": [1, 0, 0, 1]})", "is not an animator controller"},
    {"unknown parameter type", R"({"kind": "AnimatorController", "parameters": {"Finger": {"type": "string"}},
      "default": "A", "states": [{"name": "A", "pose": {"": {"position": [0, 0, 0]}}}]})",
     "parameter \"Finger\" has type \"string\""},
    {"undeclared parameter", R"({"kind": "AnimatorController", "default": "A",
      "states": [{"name": "A", "when": [{"param": "Quick", "op": "equals", "value": true}],
                  "pose": {"": {"position": [0, 0, 0]}}}]})",
     "parameter \"Quick\", which is not declared"},
    {"value of the wrong type", R"({"kind": "AnimatorController", "parameters": {"Finger": {"type": "int"}},
      "default": "A", "states": [{"name": "A", "when": [{"param": "Finger", "op": "equals", "value": 2.5}],
                  "pose": {"": {"position": [0, 0, 0]}}}]})",
     "must be a whole number"},
    {"bool compared by size", R"({"kind": "AnimatorController", "parameters": {"Quick": {"type": "bool"}},
      "default": "A", "states": [{"name": "A", "when": [{"param": "Quick", "op": "greater", "value": true}],
                  "pose": {"": {"position": [0, 0, 0]}}}]})",
     "only be tested with equals or notEquals"},
    {"unknown op", R"({"kind": "AnimatorController", "parameters": {"Finger": {"type": "int"}},
      "default": "A", "states": [{"name": "A", "when": [{"param": "Finger", "op": "atLeast", "value": 2}],
                  "pose": {"": {"position": [0, 0, 0]}}}]})",
     "op \"atLeast\""},
    {"default names no state", R"({"kind": "AnimatorController", "default": "B",
      "states": [{"name": "A", "pose": {"": {"position": [0, 0, 0]}}}]})",
     "default state \"B\""},
    {"missing named pose", R"({"kind": "AnimatorController", "default": "A",
      "states": [{"name": "A", "pose": "Finger9"}]})",
     "pose \"Finger9\""},
    {"short vector", R"({"kind": "AnimatorController", "default": "A",
      "states": [{"name": "A", "pose": {"Arm": {"rotation": [0, 90]}}}]})",
     "object \"Arm\" rotation must be three numbers"},
    {"negative blend", R"({"kind": "AnimatorController", "default": "A",
      "states": [{"name": "A", "blend": -1, "pose": {"": {"position": [0, 0, 0]}}}]})",
     "blend -1"},
    {"no states", R"({"kind": "AnimatorController", "default": "A", "states": []})", "non-empty \"states\""},
};

TEST(AnimatorControllerTest, DamagedControllersAreRejectedWithTheirName) {
  testing::TestWorld world;
  for (const DamagedCase& c : kDamaged) {
    SCOPED_TRACE(c.what);
    // Without this, errors from earlier rows would add to the count and could satisfy the searches
    // below.
    Log::Clear();
    EXPECT_EQ(AnimatorController::Parse(c.json, "Anim/Damaged"), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("Anim/Damaged", LogLevel::Error));
    EXPECT_TRUE(Log::Contains(c.expected, LogLevel::Error)) << Log::Entries().back().text;
  }
}

// Controllers and materials are both .json files, so the content has to tell them apart.
TEST(AnimatorControllerTest, LoadsAsResourceBesideOtherJsonKinds) {
  testing::TestWorld world;
  testing::TempDir content;
  std::filesystem::create_directories(content.Path() / "Anim");
  std::filesystem::create_directories(content.Path() / "Materials");
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before anything loads it.
  std::ofstream(content.Path() / "Anim" / "Hand.json") << R"({"kind": "AnimatorController",
    "parameters": {"Finger": {"type": "int", "default": 3}}, "default": "Rest",
    "states": [{"name": "Rest", "pose": {"": {"rotation": [0, 0, 0]}}}]})";
  std::ofstream(content.Path() / "Materials" / "Brush.json") << R"({"shader": "Brush", "_Size": 3.5})";
  RegisterAnimResourceKinds();
  Resources::SetRoot(content.Path());

  // The spelling differs in case from the file on disk, and the next check shows that both
  // spellings reach the same object.
  auto hand = Resources::Load<AnimatorController>("anim/HAND");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand, Resources::Load<AnimatorController>("Anim/Hand")) << "one shared controller per path";
  ASSERT_EQ(hand->Parameters().size(), 1u);
  EXPECT_EQ(hand->Parameters()[0].defaultValue, 3);
  EXPECT_TRUE(Resources::Load<TextAsset>("Anim/Hand")) << "the text kind still reads the same file";

  Log::Clear();
  EXPECT_EQ(Resources::Load<AnimatorController>("Materials/Brush"), nullptr);
  EXPECT_TRUE(Log::Contains("Materials/Brush: is not an animator controller", LogLevel::Error));
  // A path with no file also yields null; only the result is checked here, not the log.
  EXPECT_EQ(Resources::Load<AnimatorController>("Anim/None"), nullptr);
}

}  // namespace
}  // namespace engine
