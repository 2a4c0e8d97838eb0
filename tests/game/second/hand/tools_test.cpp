// The tools on a small stage: a camera looking along +z at a finger and two shell pieces. The
// clippers' pinch penalty and their first blade point, the brush's haptic rhythm, and the rig's
// bounds, rest place and drags.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/second/hand/brush.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/nail_shell_drop.h"
#include "game/second/hand/paint_tool_control.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class ToolStage : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cam = world_.Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->GetTransform()->SetPosition({0, 0, -10});
    finger_ = Board("Finger", "Hand", {0, 0, 0});
    finger_->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    pieceA_ = Board("PieceA", "NailShell", {4, 0, -1});
    pieceB_ = Board("PieceB", "NailShell", {8, 0, -1});
    pieceA_->AddComponent<NailShellDrop>();
    pieceB_->AddComponent<NailShellDrop>();
    engine::Haptics::ClearPulses();
  }

  // A 2 x 2 board facing the camera at `at`, hit by rays.
  GameObject* Board(const char* name, const char* tag, Vec3 at) {
    auto mesh = engine::Mesh::ParseObj("v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                                       "f 1/1 2/2 3/3 4/4\n",
                                       "board.obj");
    GameObject* o = world_.Create(name);
    o->SetTag(tag);
    o->GetTransform()->SetPosition(at);
    o->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    return o;
  }

  // A point on the way from the camera to `over`, as a blade or brush tip is.
  engine::Transform* PointOver(Vec3 over) {
    GameObject* p = world_.Create("Point");
    p->GetTransform()->SetPosition(Vec3{0, 0, -10} + (over - Vec3{0, 0, -10}) * 0.5f);
    return p->GetTransform();
  }

  Clipper* MakeClipper(std::vector<Vec3> points) {
    auto* clipper = world_.Create("Clipper")->AddComponent<Clipper>();
    for (Vec3 p : points) clipper->TriggerPosTransArray.push_back(PointOver(p));
    clipper->Init(finger_->GetTransform());
    return clipper;
  }

  // Holds the pointer for `seconds`, then lets go for a frame.
  void Pinch(double seconds) {
    world_.Pointer().Press({10, 10});
    world_.Step(seconds);
    world_.Pointer().Release();
    world_.StepFrames(1);
  }

  engine::testing::TestWorld world_;
  GameObject* finger_ = nullptr;
  GameObject* pieceA_ = nullptr;
  GameObject* pieceB_ = nullptr;
};

// Pinching time adds up across pinches and costs a hit point each 0.3 s: 0.29 s is free, and
// 0.9 s however spread takes all three and disarms the clippers.
TEST_F(ToolStage, PinchingCostsAHitPointPerThreeTenthsOfASecond) {
  struct Case {
    std::vector<double> pinches;
    int hp;
    bool armed;
  } cases[] = {
      {{0.29}, 3, true},
      {{0.3}, 2, true},
      {{0.15, 0.15}, 2, true},
      {{0.2, 0.2, 0.2, 0.15, 0.15}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pinches.size() << " pinches, first " << c.pinches[0] << " s");
    Clipper* clipper = MakeClipper({{0, 0, 0}});  // the blade over the finger
    clipper->_hpTime = 0;
    for (double s : c.pinches) Pinch(s);
    EXPECT_EQ(clipper->_hp, c.hp);
    EXPECT_EQ(clipper->_isInit, c.armed);
    if (!c.armed) {
      world_.Step(0.5);
      EXPECT_NEAR(finger_->GetTransform()->Position().x, 0, 1e-4f) << "the finger snaps back";
      EXPECT_EQ(finger_->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor("_Color"),
                engine::Color::White());
    }
    clipper->GetGameObject()->SetActive(false);
  }
}

TEST_F(ToolStage, TheFirstBladePointThatHitsDropsOnlyItsPiece) {
  // The first point's ray misses everything and is passed over; the second's hits piece A,
  // the third's piece B, which stays.
  MakeClipper({{30, 30, 0}, {4, 0, -1}, {8, 0, -1}});
  engine::Ref<GameObject> a = pieceA_, b = pieceB_;
  world_.Pointer().Press({10, 10});
  world_.StepFrames(1);
  world_.Pointer().Release();
  world_.StepFrames(1);
  EXPECT_EQ(a->GetComponent<engine::MeshCollider>(), nullptr) << "piece A dropped";
  ASSERT_TRUE(b);
  EXPECT_NE(b->GetComponent<engine::MeshCollider>(), nullptr) << "piece B stays";
  EXPECT_EQ(engine::Haptics::Count(engine::HapticImpact::Medium), 1);
}

// Held still on the nail one pulse per 10 s; moving at speed 0.9 (9 pixels a frame) one a second.
TEST_F(ToolStage, TheBrushPulsesFasterTheFasterItStrokes) {
  GameObject* nail = Board("Nail", "Nail", {-6, 0, 0});
  auto* brush = world_.Create("Brush")->AddComponent<Brush>();
  brush->TriggerPosTrans = PointOver(nail->GetTransform()->Position());
  world_.Pointer().Press({100, 100});
  world_.Step(20.5);
  EXPECT_EQ(engine::Haptics::Count(engine::HapticImpact::Medium), 2);
  engine::Haptics::ClearPulses();
  for (int frame = 0; frame < 5 * 60; ++frame) {
    world_.Pointer().MoveTo({100.0f + 9 * ((frame + 1) % 2 ? 1 : 0), 100});
    world_.StepFrames(1);
  }
  const int pulses = engine::Haptics::Count(engine::HapticImpact::Medium);
  EXPECT_GE(pulses, 4);
  EXPECT_LE(pulses, 5);
  world_.Pointer().Release();
}

class RigStage : public ToolStage {
 protected:
  void SetUp() override {
    ToolStage::SetUp();
    rig_ = world_.Create("Rig")->AddComponent<PaintToolControl>();
    rig_->Clipper = world_.Create("Clipper")->AddComponent<Clipper>();
    for (int i = 0; i < 3; ++i) rig_->BrushArray.push_back(world_.Create("Brush")->AddComponent<Brush>());
    rig_->Init();
    rig_->StartPaint();
    nailAt_ = world_.Create("NailSpot")->GetTransform();
  }
  PaintToolControl* rig_ = nullptr;
  engine::Transform* nailAt_ = nullptr;
};

TEST_F(RigStage, TheRigStaysWithinItsBoundsAndRestsBesideTheNail) {
  rig_->SetTargetLook(nailAt_, nullptr, 1, finger_->GetTransform());
  EXPECT_EQ(rig_->GetTransform()->Position(), (Vec3{1, 0.2f, -2.8f}));
  struct Case {
    Vec3 in, out;
  } cases[] = {
      {{-9, 3, -9}, {-1.8f, 3, -5}},
      {{9, -3, 9}, {1.6f, -3, 1}},
      {{0.5f, 0, -2}, {0.5f, 0, -2}},
  };
  for (const Case& c : cases) EXPECT_EQ(rig_->JudgePos(c.in), c.out);
  rig_->GetTransform()->SetPosition({0, 5, 0});
  rig_->NailShellEnd();
  EXPECT_EQ(rig_->GetTransform()->Position(), (Vec3{1, 0.2f, -2.8f})) << "back at rest with each brush";
  nailAt_->SetPosition({10, 0, 0});
  rig_->SetTargetLook(nailAt_, nullptr, 2, finger_->GetTransform());
  EXPECT_EQ(rig_->JudgePos({0, 0, 0}).x, 10 - 1.8f) << "the bounds follow the nail";
}

// A drag that starts on a button leaves the rig; one that starts on the scene and passes over the
// button moves it.
TEST_F(RigStage, ADragStartingOnAButtonDoesNotMoveTheRig) {
  engine::Screen::SetSize(1080, 1920);
  GameObject* root = GameObject::CreateWith<engine::RectTransform>("Canvas");
  root->AddComponent<engine::Canvas>();
  world_.Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* button = GameObject::CreateWith<engine::RectTransform>("Button", root->GetTransform());
  static_cast<engine::RectTransform*>(button->GetTransform())->SetSizeDelta({200, 200});
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  rig_->SetTargetLook(nailAt_, nullptr, 1, finger_->GetTransform());
  const Vec3 rest = rig_->GetTransform()->Position();
  const engine::Vec2 onButton{540, 960}, offButton{200, 960}, beyond{900, 960};

  world_.Pointer().Press(onButton);
  world_.Pointer().DragTo(beyond, 0.3);
  world_.Pointer().Release();
  world_.StepFrames(1);
  EXPECT_EQ(rig_->GetTransform()->Position(), rest);

  world_.Pointer().Press(offButton);
  world_.Pointer().DragTo(beyond, 0.3);  // across the button
  world_.Pointer().Release();
  world_.StepFrames(1);
  EXPECT_NE(rig_->GetTransform()->Position(), rest);
  EXPECT_FLOAT_EQ(rig_->GetTransform()->Position().y, rest.y) << "the height never changes";
}

}  // namespace
