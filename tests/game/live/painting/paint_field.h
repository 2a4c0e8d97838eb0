#pragma once
// A small play field for the painting: a camera looking straight down on a hand plate with a unit
// nail (texture coordinates running with x and z) and shell pieces over it, and the tool rig with
// its working point at the touch anchor, so that the ray through a pointer pixel meets what lies
// under that pixel. The screen is 1080 x 1920. The working point follows the touch one to one from
// where it was when the finger landed, so the field steers by what it sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/seams.h"
#include "tests/game/live/painting/painting_testing.h"
#include "tests/support/test_world.h"

namespace painting_testing {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

/// What play asked of the interface, in order.
struct RecordedUI : UIControlCalls {
  std::vector<std::string> calls;
  void NextStpe(int stype, int sumStep) override {
    calls.push_back("NextStpe " + std::to_string(stype) + " " + std::to_string(sumStep));
  }
  void LevelFailed() override { calls.push_back("LevelFailed"); }
  void CanBeNextFinger() override { calls.push_back("CanBeNextFinger"); }
  void CanBeShot() override { calls.push_back("CanBeShot"); }
};

/// A flat quad in the x-z plane at height y, uv (0, 0) at its (x0, z0) corner.
inline std::shared_ptr<engine::Mesh> Quad(float x0, float z0, float x1, float z1, float y) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->positions = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

class PaintField : public ::testing::Test {
 protected:
  void SetUp() override {
    WritePlayFieldContent(world_.DataDir() / "content");
    Seams::SetUI(ui_);
    UIControl::shared.UIState = UIControl::Screen::InGame;
    camera_ = world_.Create("MainCamera");
    camera_->SetTag("MainCamera");
    camera_->GetTransform()->SetPosition({0, 10, 0});
    camera_->GetTransform()->SetEulerAngles({90, 0, 0});
    camera_->AddComponent<engine::Camera>();

    finger_ = world_.Create("LittleFinger");
    hand_ = Part("Hand1", Quad(-4, -4, 4, 4, 0), "Hand");
    nail_ = Part("Nail1", Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.01f), "Nail");
    shells_ = world_.Create("NailShell1", finger_->GetTransform());
    world_.Create("NailParent");

    GameObject* anchor = world_.Create("mousePosiont");
    anchor->GetTransform()->SetPosition({0, 5, 0});
    GameObject* tool = world_.Create("Tool", anchor->GetTransform());
    world_.Create("Clippers", tool->GetTransform());
    GameObject* brush = world_.Create("Brush", tool->GetTransform());
    world_.Create("BrushBig", brush->GetTransform());
    world_.Create("BrushSmall", brush->GetTransform());
    GameObject* carve = world_.Create("carvingPaint", tool->GetTransform());
    world_.Create("carveBig", carve->GetTransform());
    world_.Create("carveSmall", carve->GetTransform());
    world_.Create("point", tool->GetTransform());

    paint_ = world_.Create("Paint")->AddComponent<Paint>();
    paint_->SetRig(ToolRig::Below(anchor->GetTransform()));
    paint_->renderTexture = std::make_shared<engine::RenderTexture>(64, 64, engine::Color::White());
    paint_->finger = finger_->GetTransform();
    // The working point's marker, as the play screen has it (a picture, off until play shows it).
    GameObject* marker = GameObject::CreateWith<engine::RectTransform>("contact", nullptr);
    paint_->contact = marker->AddComponent<engine::Image>();
    marker->SetActive(false);
    world_.StepFrames(1);
    paint_->tool->GetGameObject()->SetActive(true);
    Data::shared.FingerId = 1;
  }

  GameObject* Part(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const std::string& tag,
                   GameObject* parent = nullptr) {
    GameObject* o = world_.Create(name, (parent ? parent : finger_)->GetTransform());
    o->SetTag(tag);
    o->AddComponent<engine::MeshFilter>(mesh);
    o->AddComponent<engine::MeshCollider>();
    return o;
  }
  /// A shell piece over the nail square [x0, x1] x [z0, z1], stacked `layer` above the nail.
  GameObject* Shell(const std::string& name, float x0, float z0, float x1, float z1, int layer = 1) {
    return Part(name, Quad(x0, z0, x1, z1, 0.01f + 0.01f * layer), "NailShell", shells_);
  }

  Vec2 ScreenOf(Vec3 world) const {
    const Vec3 s = camera_->GetComponent<engine::Camera>()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  /// The pointer pixel over nail coordinate (u, v).
  Vec2 OverNail(float u, float v) const { return ScreenOf({u - 0.5f, 0.01f, v - 0.5f}); }

  /// Where the pointer must be for the tool's working point to lie over `target`: the point
  /// follows the touch one to one from where it was, so the hand steers by what it sees.
  Vec2 PointerFor(Vec2 target) const {
    return pointer_.Position() + target - ScreenOf(paint_->point->Position());
  }
  /// Puts the finger down where the touch anchor is, so that the tool does not jump; the press
  /// frame touches wherever the tool is.
  void Hold() {
    if (pointer_.Held()) return;
    pointer_.Press(ScreenOf(paint_->mousePoint->Position()));
    pointer_.StepFrame();
  }

  /// Where the working point shows now.
  Vec2 WorkingPoint() const { return ScreenOf(paint_->point->Position()); }
  /// Sets the tool down with its working point over `target` (straight down the view, the point
  /// being the tool's origin here).
  void ToolOver(Vec2 target) {
    auto* camera = camera_->GetComponent<engine::Camera>();
    const float depth = camera->WorldToScreenPoint(paint_->point->Position()).z;
    paint_->tool->SetPosition(camera->ScreenToWorldPoint(target.x, target.y, depth));
  }

  engine::testing::TestWorld world_;
  engine::PointerDriver& pointer_ = world_.Pointer();
  std::shared_ptr<RecordedUI> ui_ = std::make_shared<RecordedUI>();
  GameObject* camera_ = nullptr;
  GameObject* finger_ = nullptr;
  GameObject* hand_ = nullptr;
  GameObject* nail_ = nullptr;
  GameObject* shells_ = nullptr;
  Paint* paint_ = nullptr;
};

}  // namespace painting_testing
