/*
 * Checks that ToolRig::Below gathers the tool's parts from the transforms below an anchor, and
 * that the components using the tool keep it once it is handed to them. Rig builds the hierarchy
 * in a TestWorld and keeps plain pointers, which the tests compare with the references ToolRig
 * found. The second test assigns those references to Paint, MoveLimit and Decal before the first
 * frame and then drives each of them.
 */
#include "game/live/painting/tool_rig.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/live/painting/decal.h"
#include "game/live/painting/move_limit.h"
#include "game/live/painting/paint.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The live rig's shape: the brush tips below "Brush", the carving tips below "carvingPaint".
struct Rig {
  explicit Rig(engine::testing::TestWorld& world) {
    anchor = world.Create("mousePosiont");
    tool = world.Create("Tool", anchor->GetTransform());
    clippers = world.Create("Clippers", tool->GetTransform());
    brush = world.Create("Brush", tool->GetTransform());
    brushBig = world.Create("BrushBig", brush->GetTransform());
    brushSmall = world.Create("BrushSmall", brush->GetTransform());
    cravePaint = world.Create("carvingPaint", tool->GetTransform());
    craveBig = world.Create("carveBig", cravePaint->GetTransform());
    point = world.Create("point", tool->GetTransform());
  }
  GameObject *anchor, *tool, *clippers, *brush, *brushBig, *brushSmall, *cravePaint, *craveBig, *point;
};

TEST(ToolRigTest, FindsEveryPartBelowItsAnchorHiddenOrNotAndNoneElsewhere) {
  engine::testing::TestWorld world;
  world.Create("Tool");  // an earlier object of the same name outside the rig
  world.Create("point");
  const Rig r(world);
  // With "Tool" inactive nothing below it is active in the hierarchy either, so a search that
  // skipped inactive objects would miss every part but the anchor.
  r.tool->SetActive(false);
  r.brush->SetActive(false);

  const ToolRig rig = ToolRig::Below(r.anchor->GetTransform());
  struct Case {
    const char* part;
    const engine::Ref<Transform>& found;
    GameObject* expected;
  };
  for (const Case& c :
       {Case{"mousePoint", rig.mousePoint, r.anchor}, Case{"tool", rig.tool, r.tool},
        Case{"clippers", rig.clippers, r.clippers}, Case{"brush", rig.brush, r.brush},
        Case{"brushSmall", rig.brushSmall, r.brushSmall}, Case{"brushBig", rig.brushBig, r.brushBig},
        Case{"cravePaint", rig.cravePaint, r.cravePaint}, Case{"craveBig", rig.craveBig, r.craveBig},
        Case{"point", rig.point, r.point}}) {
    EXPECT_EQ(c.found.Get(), c.expected->GetTransform()) << c.part;
  }

  // A null anchor is accepted and gives a rig whose references are empty.
  const ToolRig none = ToolRig::Below(nullptr);
  EXPECT_FALSE(none.mousePoint || none.tool || none.point);
  const ToolRig bare = ToolRig::Below(world.Create("mousePosiont")->GetTransform());
  EXPECT_TRUE(bare.mousePoint);
  EXPECT_FALSE(bare.tool || bare.clippers || bare.point) << "a rig without \"Tool\" has no parts";
}

// The painting starts first here and hides "Tool": the movement limits and the decal step still
// work the tool, because it was handed to them rather than looked up at their own start.
TEST(ToolRigTest, ThePartsThatWorkTheToolKeepItWhicheverStartsFirst) {
  engine::testing::TestWorld world;
  const Rig r(world);
  const ToolRig rig = ToolRig::Below(r.anchor->GetTransform());
  GameObject* holder = world.Create("GameManager");
  auto* paint = holder->AddComponent<Paint>();
  paint->SetRig(rig);
  auto* limit = holder->AddComponent<MoveLimit>();
  limit->tool = rig.tool;
  auto* decal = world.Create("Decal")->AddComponent<Decal>();
  decal->tool = rig.tool;
  // The references are handed over before this frame, because the components' starts run in it and
  // the painting's start already hides the tool.
  world.StepFrames(1);

  EXPECT_FALSE(r.tool->ActiveSelf()) << "the painting's start hides the tool";
  EXPECT_EQ(paint->point.Get(), r.point->GetTransform());
  Transform* tool = r.tool->GetTransform();
  EXPECT_EQ(tool->LocalScale(), MoveLimit::MiddleScale) << "the limits' start scaled it";
  tool->SetPosition({50, 1, 50});
  limit->Limit(5);
  EXPECT_NE(tool->Position(), engine::Vec3(50, 1, 50)) << "the limits clamp it";

  // The painting's start left the tool hidden, so it is shown again first. Otherwise the last
  // check would hold even if ShowTreasure did nothing.
  r.tool->SetActive(true);
  decal->ShowTreasure();
  EXPECT_FALSE(r.tool->ActiveSelf()) << "the decal step puts it away";
}

}  // namespace
