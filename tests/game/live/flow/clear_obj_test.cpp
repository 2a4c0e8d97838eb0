/*
 * Checks which objects ClearObj::Clear destroys: "fallen" meets every condition, and the other
 * three each miss one, by parent, active state or tag.
 */
#include "game/live/flow/clear_obj.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;

TEST(ClearObjTest, OnlyDetachedActivePiecesGo) {
  engine::testing::TestWorld world;
  GameObject* parent = world.Create("NailParent");
  GameObject* shells = world.Create("NailShell1");
  GameObject* fallen = world.Create("fallen", parent->GetTransform());
  GameObject* resting = world.Create("resting", shells->GetTransform());
  GameObject* hidden = world.Create("hidden", parent->GetTransform());
  GameObject* other = world.Create("other", parent->GetTransform());
  for (GameObject* o : {fallen, resting, hidden}) o->SetTag("NailShell");
  hidden->SetActive(false);
  // A Ref tests false once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<GameObject> fallenRef = fallen, restingRef = resting, hiddenRef = hidden, otherRef = other;

  ClearObj::Clear();
  // Lets a destruction deferred to the frame's end happen before the checks.
  world.StepFrames(1);
  EXPECT_FALSE(fallenRef);
  EXPECT_TRUE(restingRef) << "still on a nail";
  EXPECT_TRUE(hiddenRef) << "inactive";
  EXPECT_TRUE(otherRef) << "not a shell piece";
}

}  // namespace
