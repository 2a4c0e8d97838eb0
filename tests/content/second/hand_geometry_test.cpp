// The second hand's geometry plays: from each finger's camera position, with the rig anywhere in
// its bounds, the clippers' and brushes' rays reach every shell piece and the whole nail, and
// never another finger.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/brush.h"
#include "game/second/hand/camera_control.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/second/hand/tool_rays.h"
#include "tests/content/second/hand_scene_testing.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// The finger (1 to 5) an object belongs to; 0 for the palm or anything else.
int FingerOf(const Transform* t) {
  for (; t; t = t->Parent()) {
    if (FingerControl* f = t->GetGameObject()->GetComponent<FingerControl>()) return f->_index;
  }
  return 0;
}

class HandGeometry : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    hand_ = HandControl::Instance.Get();
    ASSERT_NE(hand_, nullptr);
    hand_->StartGame();
    for (int f = 1; f < GetParam(); ++f) hand_->ChangeFinger();
    tools_ = PaintToolControl::Instance.Get();
    tools_->StartPaint();
    finger_ = hand_->CurFinger();
    nail_ = finger_->_nailControl.Get();
    // Every piece a target, the ones that start locked included.
    for (Transform* p : nail_->NailShellControl->GetTransform()->Children())
      p->GetGameObject()->GetComponent<engine::MeshCollider>()->SetEnabled(true);
  }

  // Walks the rig over its bounds and records which objects the rays through `point` meet.
  std::set<GameObject*> Sweep(const Transform* point, bool faceNail, float step) {
    std::set<GameObject*> met;
    Transform* rig = tools_->GetTransform();
    const Transform* aim = faceNail ? tools_->_targetLookTrans.Get() : tools_->_clipperTargetTrans.Get();
    const float y = rig->Position().y;
    for (float x = tools_->_minPosX; x <= tools_->_maxPosX + 1e-4f; x += step) {
      for (float z = tools_->_minPosZ; z <= tools_->_maxPosZ + 1e-4f; z += step) {
        rig->SetPosition(Vec3{x, y, z});
        rig->LookAt(aim->Position(), Vec3{0, 0, 1});
        const Vec3 e = rig->EulerAngles();
        rig->SetEulerAngles(Vec3{e.x, e.y, 0});
        const auto hit = CastThrough(point);
        if (!hit) continue;
        const int finger = FingerOf(hit->GetTransform());
        EXPECT_TRUE(finger == 0 || finger == GetParam())
            << "the rig at " << x << ", " << z << " reaches " << hit->GetGameObject()->Name() << " of finger " << finger;
        if (finger != 0 && finger != GetParam()) return met;
        met.insert(hit->GetGameObject());
        if (hit->GetGameObject() == nail_->NailMr->GetGameObject()) uv_.push_back(hit->textureCoord);
      }
    }
    return met;
  }

  hand_testing::HandSceneWorld w_;
  HandControl* hand_ = nullptr;
  PaintToolControl* tools_ = nullptr;
  FingerControl* finger_ = nullptr;
  NailControl* nail_ = nullptr;
  std::vector<engine::Vec2> uv_;
};

TEST_P(HandGeometry, EveryBladePointReachesEveryShellPieceAndNoOtherFinger) {
  for (const auto& blade : tools_->Clipper->TriggerPosTransArray) {
    const std::set<GameObject*> met = Sweep(blade.Get(), false, 0.08f);
    for (Transform* p : nail_->NailShellControl->GetTransform()->Children())
      EXPECT_TRUE(met.count(p->GetGameObject())) << p->GetGameObject()->Name() << " cannot be clipped";
  }
}

TEST_P(HandGeometry, TheBrushReachesTheWholeNailOnceTheShellIsOff) {
  nail_->NailShellControl->GetGameObject()->SetActive(false);
  tools_->NailShellEnd();
  Sweep(tools_->BrushArray[0]->TriggerPosTrans.Get(), true, 0.06f);
  // Every 8 x 8 cell of the nail's texture square that holds nail is met; the footprint covers
  // the rest of a cell around a hit.
  const auto& layer = finger_->_texColorDic.at(0);
  const int size = static_cast<int>(finger_->_texList[0]->Width());
  std::set<std::pair<int, int>> met;
  for (const auto& uv : uv_) met.insert({static_cast<int>(uv.x * 8), static_cast<int>(uv.y * 8)});
  for (int cy = 0; cy < 8; ++cy) {
    for (int cx = 0; cx < 8; ++cx) {
      const int x = (cx * 2 + 1) * size / 16, y = (cy * 2 + 1) * size / 16;
      if (layer[x + y * size].a < 0.5f) continue;
      EXPECT_TRUE(met.count({cx, cy})) << "cell " << cx << ", " << cy << " of the nail cannot be painted";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFinger, HandGeometry, ::testing::Range(1, 6));

}  // namespace
