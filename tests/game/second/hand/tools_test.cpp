// The tools on a small stage: a camera looking along +z at a finger and two shell pieces. The
// clippers' pinch penalty (and the relaxed tools' pardon), a touch that starts on the finger, the
// pink warning on the finger's own material, their first blade point, the brush's haptic rhythm,
// and the rig's bounds, rest place and drags; then the rig under a camera looking down at the
// table as the game's does: a drag moves the working point as far as the pointer, a press lifts
// the clippers off the finger, and the relaxed tools draw the point onto a piece.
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
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/shared/player_settings.h"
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

  // Presses with the clipper's first blade clear of everything for a frame, then puts it back
  // where it stood (over the finger); the clear place it had is returned.
  Vec3 StartPinch(Clipper* clipper) {
    engine::Transform* blade = clipper->TriggerPosTransArray.front().Get();
    const Vec3 over = blade->Position();
    blade->SetPosition({30, 30, over.z});
    world_.Pointer().Press({10, 10});
    world_.StepFrames(1);
    blade->SetPosition(over);
    return {30, 30, over.z};
  }
  // A pinch as StartPinch begins it, held for `seconds`; then the pointer lets go for a frame.
  void Pinch(Clipper* clipper, double seconds) {
    StartPinch(clipper);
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
// 0.9 s however spread takes all three and disarms the clippers. The relaxed tools forgive it all.
TEST_F(ToolStage, PinchingCostsAHitPointPerThreeTenthsOfASecond) {
  struct Case {
    std::vector<double> pinches;
    bool relaxed;
    int hp;
    bool armed;
  } cases[] = {
      {{0.29}, false, 3, true},
      {{0.3}, false, 2, true},
      {{0.15, 0.15}, false, 2, true},
      {{0.2, 0.2, 0.2, 0.15, 0.15}, false, 0, false},
      {{0.2, 0.2, 0.2, 0.15, 0.15}, true, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pinches.size() << " pinches, first " << c.pinches[0] << " s"
                                    << (c.relaxed ? ", relaxed" : ""));
    player_settings::SetRelaxedTools(c.relaxed);
    Clipper* clipper = MakeClipper({{0, 0, 0}});  // the blade over the finger
    clipper->_hpTime = 0;
    for (double s : c.pinches) Pinch(clipper, s);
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
  player_settings::SetRelaxedTools(false);
}

// A touch that begins with the blade on the finger pinches nothing while it stays there; once the
// blade has been clear, the finger counts again. A press on a button pinches nothing at all.
TEST_F(ToolStage, ATouchThatStartsOnTheFingerPinchesNothingUntilClear) {
  Clipper* clipper = MakeClipper({{0, 0, 0}});
  world_.Pointer().Press({10, 10});
  world_.Pointer().DragTo({12, 10}, 1.0);
  EXPECT_EQ(clipper->_hp, 3);
  EXPECT_EQ(clipper->_colorTime, 0) << "no blush either";
  engine::Transform* blade = clipper->TriggerPosTransArray.front().Get();
  const Vec3 over = blade->Position();
  blade->SetPosition({30, 30, over.z});
  world_.StepFrames(1);
  blade->SetPosition(over);
  world_.Step(0.35);
  EXPECT_EQ(clipper->_hp, 2) << "back on the finger after being clear";
  world_.Pointer().Release();
  world_.StepFrames(1);
}

// After a cut the blades spring open: the skin the piece lay on is not pinched however long the
// blade rests there, nor the finger the move on reaches for a moment; staying on it pinches.
TEST_F(ToolStage, AfterACutTheBladesSpringOpen) {
  Board("SkinUnderA", "Hand", {4, 0, 0});
  Clipper* clipper = MakeClipper({{4, 0, -1}});  // the blade over piece A
  engine::Ref<GameObject> a = pieceA_;
  world_.Pointer().Press({10, 10});
  world_.StepFrames(1);
  ASSERT_EQ(a->GetComponent<engine::MeshCollider>(), nullptr) << "piece A cut";
  const struct {
    const char* what;
    Vec3 over;
    double seconds;
    bool pinching;
    int hp;
  } kSteps[] = {
      {"resting where the piece lay", {4, 0, 0}, 1.0, false, 3},
      {"moved on to the finger", {0, 0, 0}, 0.25, false, 3},
      {"on the finger since 0.5 s", {0, 0, 0}, 0.25, true, 3},
      {"on the finger since 0.7 s", {0, 0, 0}, 0.2, true, 2},
  };
  engine::Transform* blade = clipper->TriggerPosTransArray.front().Get();
  for (const auto& step : kSteps) {
    blade->SetPosition(PointOver(step.over)->Position());
    world_.Step(step.seconds);
    EXPECT_EQ(clipper->_hpTime > 0 || clipper->_hp < 3, step.pinching) << step.what;
    EXPECT_EQ(clipper->_hp, step.hp) << step.what;
  }
  world_.Pointer().Release();
  world_.StepFrames(1);
}

// The blush is a pink warning on the pinched finger's own copy of the skin, never deeper than the
// cap, and the shared skin (the rest of the hand) stays as it was; the copy goes with the blush.
TEST_F(ToolStage, TheHurtTintIsACappedPulseOnTheFingerAlone) {
  auto* renderer = finger_->GetComponent<engine::MeshRenderer>();
  const auto skin = renderer->SharedMaterial();
  Clipper* clipper = MakeClipper({{0, 0, 0}});
  float deepest = 1;
  const Vec3 clear = StartPinch(clipper);
  for (int frame = 0; frame < 17; ++frame) {  // under 0.3 s
    world_.StepFrames(1);
    ASSERT_NE(renderer->SharedMaterial(), skin) << "the finger wears its own copy while it blushes";
    deepest = std::min(deepest, renderer->SharedMaterial()->GetColor("_Color").g);
  }
  EXPECT_EQ(skin->GetColor("_Color"), engine::Color::White()) << "the rest of the hand keeps its skin";
  EXPECT_GE(deepest, 1 - Clipper::kMaxTint - 1e-4f);
  EXPECT_LT(deepest, 0.85f) << "a blush the player sees";
  clipper->TriggerPosTransArray.front()->SetPosition(clear);
  world_.Step(1.5);
  EXPECT_EQ(renderer->SharedMaterial(), skin) << "the skin back once the blush is gone";
  world_.Pointer().Release();
  world_.StepFrames(1);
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

// The game's view of the rig: a camera above and behind the nail looking down at 60 degrees, the
// finger a flat board on the table under the nail, and the clippers' blade in front of the rig as
// the tool's art has it.
class TableStage : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1080, 1920);
    GameObject* cam = world_.Create("Camera");
    cam->SetTag("MainCamera");
    camera_ = cam->AddComponent<engine::Camera>();
    cam->GetTransform()->SetPosition({0, 9, -7});
    cam->GetTransform()->SetEulerAngles({60, 0, 0});
    finger_ = Flat("Finger", "Hand", {0, 0, 0}, 1.0f);
    finger_->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    GameObject* nailObj = world_.Create("Nail");
    nail_ = nailObj->AddComponent<NailControl>();
    GameObject* shellObj = world_.Create("Shell", nailObj->GetTransform());
    nail_->NailShellControl = shellObj->AddComponent<NailShellControl>();
    rig_ = world_.Create("Rig")->AddComponent<PaintToolControl>();
    GameObject* clipperObj = world_.Create("Clipper", rig_->GetTransform());
    rig_->Clipper = clipperObj->AddComponent<Clipper>();
    GameObject* blade = world_.Create("Blade", clipperObj->GetTransform());
    blade->GetTransform()->SetLocalPosition({0, 0, 0.35f});
    rig_->Clipper->TriggerPosTransArray.push_back(blade->GetTransform());
    rig_->Init();
    rig_->StartPaint();
    rig_->SetTargetLook(nailObj->GetTransform(), nullptr, 1, finger_->GetTransform());
  }

  // A flat square of half-side `half` on the table at `at`, hit by rays from above.
  GameObject* Flat(const char* name, const char* tag, Vec3 at, float half, engine::Transform* parent = nullptr) {
    auto mesh = engine::Mesh::ParseObj("v -1 0 -1\nv -1 0 1\nv 1 0 1\nv 1 0 -1\nvt 0 0\nvt 0 1\nvt 1 1\nvt 1 0\n"
                                       "f 1/1 2/2 3/3 4/4\n",
                                       "flat.obj");
    GameObject* o = world_.Create(name, parent);
    o->SetTag(tag);
    o->GetTransform()->SetPosition(at);
    o->GetTransform()->SetLocalScale({half, 1, half});
    o->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    return o;
  }

  engine::Vec2 PointOnScreen() const { return *rig_->WorkingPointOnScreen(); }

  engine::testing::TestWorld world_;
  engine::Camera* camera_ = nullptr;
  GameObject* finger_ = nullptr;
  NailControl* nail_ = nullptr;
  PaintToolControl* rig_ = nullptr;
};

// Across, up, down and aslant the screen: the working point ends where the pointer went, within
// a pixel, though the rig keeps turning to face the nail as it slides.
TEST_F(TableStage, ADragMovesTheWorkingPointAsFarAsThePointer) {
  const engine::Vec2 drags[] = {{-150, 0}, {0, 200}, {0, -160}, {120, -90}};
  for (engine::Vec2 d : drags) {
    SCOPED_TRACE(testing::Message() << "drag " << d.x << ", " << d.y);
    world_.Pointer().Press({540, 700});
    world_.StepFrames(1);  // the first touch turns the rig to face the nail
    const engine::Vec2 before = PointOnScreen();
    world_.Pointer().DragTo(engine::Vec2{540, 700} + d, 0.4);
    world_.StepFrames(1);  // the last move, still held
    const engine::Vec2 moved = PointOnScreen() - before;
    world_.Pointer().Release();
    world_.StepFrames(1);
    EXPECT_NEAR(moved.x, d.x, 1.0f);
    EXPECT_NEAR(moved.y, d.y, 1.0f);
  }
}

// The clippers left on the finger: the press lifts them clear before any contact counts, so a
// press and a small move cost nothing, and the next drag onto the finger counts as before.
TEST_F(TableStage, APressLiftsTheClippersOffTheFinger) {
  // Over the finger: the blade's ray from the camera meets the board.
  rig_->GetTransform()->SetPosition({0, 0.2f, -0.6f});
  ASSERT_EQ(rig_->Clipper->Touching(), Clipper::Touch::Finger);
  world_.Pointer().Press({540, 700});
  world_.StepFrames(1);
  EXPECT_NE(rig_->Clipper->Touching(), Clipper::Touch::Finger) << "lifted clear at the press";
  world_.Pointer().DragTo({542, 700}, 0.6);
  EXPECT_EQ(rig_->Clipper->_hp, 3);
  world_.Pointer().Release();
  world_.StepFrames(1);
}

// Relaxed tools draw the point onto a piece near it and clip it; the rules as they stand leave it
// where the pointer put it. A piece farther than the radius is never drawn.
TEST_F(TableStage, RelaxedToolsDrawThePointOntoANearbyPiece) {
  struct Case {
    bool relaxed;
    float gapPixels;
    bool clipped;
  } cases[] = {{false, 40, false}, {true, 40, true}, {true, 400, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.relaxed ? "relaxed" : "as the rules stand") << ", " << c.gapPixels << " px");
    player_settings::SetRelaxedTools(c.relaxed);
    rig_->SetTargetLook(nail_->GetTransform(), nullptr, 1, finger_->GetTransform());
    // A piece beside the point on the screen, on the table, clear of the finger.
    const engine::Vec2 at = PointOnScreen() + engine::Vec2{c.gapPixels, 0};
    const engine::Ray ray = camera_->ScreenPointToRay(at);
    const Vec3 onTable = ray.GetPoint(-ray.origin.y / ray.direction.y);
    GameObject* piece = Flat("Piece", "NailShell", onTable, 0.04f, nail_->NailShellControl->GetTransform());
    piece->GetTransform()->SetPosition(onTable);
    piece->AddComponent<NailShellDrop>();
    engine::Ref<GameObject> held = piece;
    world_.Pointer().Press({300, 700});
    world_.Pointer().DragTo({301, 700}, 0.5);
    world_.Pointer().Release();
    world_.StepFrames(1);
    const bool clipped = !held || !held->GetComponent<engine::MeshCollider>();
    EXPECT_EQ(clipped, c.clipped);
    if (held) world_.GetScene().DestroyImmediate(held.Get());
  }
  player_settings::SetRelaxedTools(false);
}

}  // namespace
