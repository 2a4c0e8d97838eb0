// The live scene, built headless as the game builds it, leaves every holder that a subsystem's
// wiring lists carrying its component exactly once; holder paths find the objects they name.
#include "content/live/live_wiring.h"

#include <gtest/gtest.h>

#include "content/live/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/decal.h"
#include "game/live/painting/move_limit.h"
#include "game/live/painting/paint.h"
#include "tests/support/test_world.h"

namespace content {
namespace {

TEST(LiveWiringTest, EveryListedHolderCarriesItsComponentOnce) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  BuildLiveScene();
  size_t rows = 0;
  for (const WiredSubsystem& subsystem : kWiredSubsystems) {
    for (const Holding& h : subsystem.holdings()) {
      SCOPED_TRACE(std::string(subsystem.name) + ": " + std::string(h.holder) + " / " +
                   std::string(h.component));
      ++rows;
      engine::GameObject* holder = FindHolder(h.holder);
      ASSERT_NE(holder, nullptr) << "the scene has no such holder";
      EXPECT_EQ(h.count(*holder), 1u);
    }
  }
  EXPECT_GT(rows, 0u) << "no subsystem lists a holder";
}

// The photo's sets start hidden, where a search by name would not see them: the level
// controller still holds all three, to show the one of the level's hand shape at the shot.
TEST(LiveWiringTest, TheLevelControllerHoldsThePhotoSetsThoughTheyStartHidden) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  BuildLiveScene();
  ASSERT_TRUE(GameManger::Instance);
  const GameManger& manager = *GameManger::Instance;
  const engine::Ref<engine::GameObject>* sets[] = {&manager.NailOil_B, &manager.NailOil_C, &manager.NailOil_D};
  for (size_t i = 0; i < 3; ++i) {
    const engine::GameObject* set = sets[i]->Get();
    ASSERT_NE(set, nullptr) << kHandShapes[i];
    EXPECT_EQ(set->Name(), std::string("NailOil_") + kHandShapes[i]);
    EXPECT_FALSE(set->ActiveSelf());
  }
}

// Every part that works the tool holds the rig's "Tool" once the painting's start has hidden it.
TEST(LiveWiringTest, EveryToolUserHoldsTheRigsToolAfterThePaintingHidIt) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  const LiveScene scene = BuildLiveScene();
  world.StepFrames(1);
  const engine::Transform* tool = scene.toolRig.tool.Get();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Parent(), scene.toolAnchor->GetTransform());
  EXPECT_FALSE(tool->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(GameManger::Instance && MoveLimit::Instance && Decal::Instance && Paint::Instance);
  EXPECT_EQ(GameManger::Instance->tool.Get(), tool);
  EXPECT_EQ(MoveLimit::Instance->tool.Get(), tool);
  EXPECT_EQ(Decal::Instance->tool.Get(), tool);
  EXPECT_EQ(Paint::Instance->tool.Get(), tool);
  EXPECT_EQ(Paint::Instance->mousePoint.Get(), scene.toolAnchor->GetTransform());
}

TEST(LiveWiringTest, HolderPathsFindTheFirstObjectOfEachNameAtAnyDepthInactiveOnesToo) {
  engine::testing::TestWorld world;
  engine::GameObject* rig = world.Create("Rig");
  engine::GameObject* arm = world.Create("Arm", rig->GetTransform());
  engine::GameObject* tool = world.Create("Tool", arm->GetTransform());
  engine::GameObject* hidden = world.Create("Hidden", rig->GetTransform());
  hidden->SetActive(false);
  engine::GameObject* deep = world.Create("Tool", hidden->GetTransform());
  world.Create("Tool");  // a root of the same name, later than the rig's

  struct Case {
    const char* path;
    engine::GameObject* found;
  };
  for (const Case& c : {Case{"Rig", rig}, Case{"Rig/Tool", tool}, Case{"Rig/Arm/Tool", tool},
                        Case{"Rig/Hidden/Tool", deep}, Case{"Hidden", hidden}, Case{"Tool", tool},
                        Case{"Rig/Missing", nullptr}, Case{"Missing/Tool", nullptr}, Case{"", nullptr}}) {
    EXPECT_EQ(FindHolder(c.path), c.found) << '"' << c.path << '"';
  }
}

}  // namespace
}  // namespace content
