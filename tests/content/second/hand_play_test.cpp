// A whole level through the pointer: normal level 1's package, the hand started, every finger's
// shell clipped and every layer painted by steering the tools over the nail as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/second/hand/brush.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/hand/nail_shell_drop.h"
#include "game/second/hand/paint_tool_control.h"
#include "tests/content/second/hand_scene_testing.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// A middle vertex of the object's mesh, in the world (pieces are small curved patches).
Vec3 MiddleOf(GameObject* o) {
  const auto mesh = o->GetComponent<engine::MeshFilter>()->SharedMesh();
  return o->GetTransform()->TransformPoint(mesh->positions[mesh->positions.size() / 2]);
}

// Points over the nail's surface, row by row (every other row reversed), for brush strokes.
std::vector<Vec3> Sweep(GameObject* surface) {
  const auto mesh = surface->GetComponent<engine::MeshFilter>()->SharedMesh();
  std::vector<Vec3> points;
  // The surface is a grid of 29 rows of 17 vertices from the cuticle to the free edge.
  constexpr int kCols = 17;
  const int rows = static_cast<int>(mesh->positions.size()) / kCols;
  for (int r = 1; r < rows; r += 4) {
    for (int c = 0; c < kCols; c += 3) {
      const int col = (r / 4) % 2 ? kCols - 1 - c : c;
      points.push_back(surface->GetTransform()->TransformPoint(mesh->positions[r * kCols + col]));
    }
  }
  return points;
}

TEST(HandPlayTest, NormalLevelOnePlayedThroughThePointerScoresAboveForty) {
  hand_testing::HandSceneWorld w;
  HandControl* hand = HandControl::Instance.Get();
  ASSERT_NE(hand, nullptr);
  ASSERT_EQ(hand->_fingerControlList.size(), 5u);
  PaintToolControl* tools = PaintToolControl::Instance.Get();
  hand->StartGame();
  tools->StartPaint();
  w.world.Pointer().Press({540, 700});
  for (int f = 1; f <= 5; ++f) {
    SCOPED_TRACE("finger " + std::to_string(f));
    FingerControl* finger = hand->CurFinger();
    ASSERT_EQ(finger->_index, f);
    NailControl* nail = finger->_nailControl.Get();
    ASSERT_NE(nail, nullptr);
    EXPECT_EQ(w.view->totalStep, finger->LayerCount() + 1);

    // Clipping: each piece that can be clipped, until all six are off.
    const Transform* blade = tools->Clipper->TriggerPosTransArray[0].Get();
    Transform* shell = nail->NailShellControl->GetTransform();
    for (int guard = 0; finger->_nailShellDropCount < nail->TotalShellCount && guard < 12; ++guard) {
      GameObject* piece = nullptr;
      for (Transform* p : shell->Children()) {
        auto* c = p->GetGameObject()->GetComponent<engine::MeshCollider>();
        if (c && c->Enabled()) {
          piece = p->GetGameObject();
          break;
        }
      }
      ASSERT_NE(piece, nullptr) << "no piece left to clip, " << finger->_nailShellDropCount << " clipped";
      engine::Ref<GameObject> target = piece;
      const Vec3 at = MiddleOf(piece);
      EXPECT_TRUE(w.Aim(blade, [&] { return at; }, [&] { return !target || !target->GetComponent<engine::MeshCollider>(); }))
          << "piece " << piece->Name() << " not clipped";
    }
    ASSERT_EQ(finger->_nailShellDropCount, nail->TotalShellCount);
    EXPECT_EQ(w.view->failed, 0) << "the clippers pinched the finger out of hit points";
    ASSERT_GE(w.view->nextStepShown, 1);

    // Painting: each layer swept until it is done.
    for (int layer = 0; layer < finger->LayerCount(); ++layer) {
      SCOPED_TRACE("layer " + std::to_string(layer + 1));
      w.view->nextStepShown = 0;
      w.view->nextFingerShown = 0;
      w.view->wheel->OnClickNext();
      ASSERT_EQ(finger->_texIndex, layer);
      const Transform* tip = tools->BrushArray[layer]->TriggerPosTrans.Get();
      GameObject* surface = nail->NailMr->GetGameObject();
      const bool last = layer == finger->LayerCount() - 1;
      auto done = [&] { return (last ? w.view->nextFingerShown : w.view->nextStepShown) > 0; };
      for (int pass = 0; pass < 3 && !done(); ++pass) {
        for (const Vec3& p : Sweep(surface)) {
          if (done()) break;
          w.Aim(tip, [&] { return p; }, [&] {
            const Vec3 a = engine::Camera::Main()->WorldToScreenPoint(tip->Position());
            const Vec3 b = engine::Camera::Main()->WorldToScreenPoint(p);
            return done() || (std::abs(a.x - b.x) < 4 && std::abs(a.y - b.y) < 4);
          }, 30);
        }
      }
      EXPECT_TRUE(done()) << "the layer stopped at " << finger->_brushProgress;
    }
    EXPECT_EQ(finger->GetStarRate(), 10);
    if (f < 5) {
      hand->ChangeFinger();
    }
  }
  w.world.Pointer().Release();
  EXPECT_GT(hand->GetStarRate(), 40);
}

}  // namespace

// The wheel gets one step for the clipping and one per layer, however many layers the level's
// package gives its first finger; the chosen levels give one, two and three.
TEST(HandPlayTest, TheFirstFingersStepsAreItsPackagedLayersAndOne) {
  std::set<int> stepsSeen;
  for (const auto& [type, level] : {std::pair{1, 1}, std::pair{1, 30}, std::pair{1, 84}}) {
    SCOPED_TRACE(::testing::Message() << "type " << type << " level " << level);
    hand_testing::HandSceneWorld hand(type, level);
    int layers = 0;
    while (PaintAssetBundleMananger::Instance->GetTexture2D("nail1_" + std::to_string(layers + 1))) ++layers;
    ASSERT_GE(layers, 1);
    HandControl::Instance->StartGame();
    EXPECT_EQ(hand.view->totalStep, layers + 1);
    stepsSeen.insert(hand.view->totalStep);
  }
  EXPECT_EQ(stepsSeen, (std::set<int>{2, 3, 4})) << "the levels chosen no longer give one, two and three layers";
}

// On every finger of the level, as the scene places the clippers: a press and a 2-pixel move cost
// no hit point, and a drag moves the cutting point on the screen as far as the pointer went.
TEST(HandPlayTest, OnEveryFingerAPressIsFreeAndADragMovesTheCuttingPointOneToOne) {
  hand_testing::HandSceneWorld w;
  HandControl* hand = HandControl::Instance.Get();
  ASSERT_NE(hand, nullptr);
  PaintToolControl* tools = PaintToolControl::Instance.Get();
  hand->StartGame();
  tools->StartPaint();
  for (int f = 1; f <= 5; ++f) {
    SCOPED_TRACE("finger " + std::to_string(f));
    if (f > 1) hand->ChangeFinger();
    w.world.StepFrames(1);
    w.world.Pointer().Press({540, 900});
    w.world.Pointer().DragTo({542, 900}, 0.6);
    EXPECT_EQ(tools->Clipper->_hp, 3);
    const engine::Vec2 before = *tools->WorkingPointOnScreen();
    const engine::Vec2 drag{-80, 120};
    w.world.Pointer().DragTo(engine::Vec2{542, 900} + drag, 0.5);
    w.world.StepFrames(1);  // the last move, still held
    const engine::Vec2 moved = *tools->WorkingPointOnScreen() - before;
    w.world.Pointer().Release();
    w.world.StepFrames(1);
    EXPECT_NEAR(moved.x, drag.x, 1.5f);
    EXPECT_NEAR(moved.y, drag.y, 1.5f);
  }
}
