// Finger 1 of level 1, from clipping to the next-finger offer, through the pointer alone.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "game/flow/seams.h"
#include "game/painting/paint.h"
#include "tests/support/live_world.h"

namespace {

using engine::GameObject;
using engine::testing::LiveWorld;
using engine::testing::SurfaceOf;

struct Offers : UIControlCalls {
  int nextFinger = 0, failed = 0;
  void CanBeNextFinger() override { ++nextFinger; }
  void LevelFailed() override { ++failed; }
};

// The surface point of `piece` nearest its middle: where a player aims to cut it.
engine::Vec3 MiddleOf(const GameObject& piece) {
  const auto surface = SurfaceOf(piece);
  engine::Vec3 mean{0, 0, 0};
  for (const auto& p : surface) mean += p.position / static_cast<float>(surface.size());
  engine::Vec3 best = surface.front().position;
  for (const auto& p : surface) {
    if (glm::length(p.position - mean) < glm::length(best - mean)) best = p.position;
  }
  return best;
}

TEST(FingerPlay, LevelOneFingerOneFromClippingToTheNextFingerOffer) {
  LiveWorld live;
  auto offers = std::make_shared<Offers>();
  Seams::SetUI(offers);
  live.StartLevel();
  ASSERT_EQ(Data::FingerId, 1);
  ASSERT_EQ(Paint::Instance->state, Data::NAILCLIPPERS);

  // Clipping: each piece still on the nail, free edge first.
  std::vector<GameObject*> pieces;
  for (engine::Transform* t : GameObject::Find("NailShell1")->GetTransform()->Children()) {
    if (t->GetGameObject()->ActiveSelf()) pieces.push_back(t->GetGameObject());
  }
  ASSERT_EQ(static_cast<int>(pieces.size()), Data::SHELLCOUNT);
  for (GameObject* piece : pieces) {
    if (piece->GetTransform()->Parent()->GetGameObject()->Name() == "NailParent") continue;  // cut in passing
    EXPECT_TRUE(live.AimAt(MiddleOf(*piece))) << piece->Name();
  }
  for (GameObject* piece : pieces) {
    EXPECT_EQ(piece->GetTransform()->Parent()->GetGameObject()->Name(), "NailParent") << piece->Name();
  }
  EXPECT_EQ(Data::SHELLCOUNT, 0);
  EXPECT_EQ(Paint::Instance->state, Data::BRUSH) << "the brush came with the last piece";
  EXPECT_EQ(offers->failed, 0);
  EXPECT_EQ(Data::HP, 3) << "a careful hand never hurts";

  // Painting: one touch in each of twelve cells of the coverage grid.
  std::map<std::pair<int, int>, engine::Vec3> cells;
  for (const auto& p : SurfaceOf(*GameObject::FindWithTag("Nail"))) {
    const int i = Paint::CellOf(p.uv.x), j = Paint::CellOf(p.uv.y);
    const float off = std::hypot(5 * p.uv.x - i, 5 * p.uv.y - j);
    if (i < 0 || j < 0 || off > 0.3f) continue;
    cells.emplace(std::pair{i, j}, p.position);
  }
  ASSERT_GE(cells.size(), 12u);
  int touched = 0;
  for (const auto& [cell, position] : cells) {
    if (touched++ == 12) break;
    EXPECT_TRUE(live.AimAt(position)) << cell.first << ", " << cell.second;
  }
  EXPECT_GE(Paint::MarkedCells(), Data::CHECKNUM);
  live.pointer.Step(0.35);  // the next recount
  EXPECT_EQ(offers->nextFinger, 1);
  EXPECT_FALSE(GameManger::Instance->isNextFinger);
  live.pointer.Step(0.5);
  EXPECT_EQ(offers->nextFinger, 1) << "once per finger";

  // A drag while the next finger comes in changes nothing it should not.
  GameManger::Instance->NextFinger();
  live.pointer.DragTo({200, 300}, 1.0);
  live.pointer.DragTo({900, 1900}, 1.1);
  live.pointer.Release();
  live.pointer.StepFrame();
  EXPECT_EQ(Data::FingerId, 2);
  EXPECT_EQ(Paint::MarkedCells(), 0);
  EXPECT_EQ(Paint::Instance->state, Data::NAILCLIPPERS);
}

}  // namespace
