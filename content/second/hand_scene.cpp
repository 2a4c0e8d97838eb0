/*
 * Assembles the hand, its camera and light, the tool rig and the nail masks from layout templates,
 * then starts them in a separate second step. BuildHandScene returns plain component pointers in a
 * HandScene, and StartHandScene takes that struct, so building must come first. Art or a texture
 * that can't be found is logged and left null rather than stopping the build, which is why the
 * wiring tests for null as it goes. The end parents of the fingers are created at the hand's
 * origin and get their real places only after the hand's Init.
 */
#include "content/second/hand_scene.h"

#include <string>

#include "content/templates/layout.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "game/second/hand/brush.h"
#include "game/second/hand/camera_control.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/main_control.h"
#include "game/second/hand/paint_texture_handle.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/second/hand/paint_tool_trans_info.h"
#include "game/shared/fingers.h"
#include "game/tables/tool_rig2.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// The camera's look (each finger's position comes with its template) and the tools' points.
using frontend2::kBladePoints;
using frontend2::kCameraRotation;
using frontend2::kToolPoint;
using frontend2::kToolScale;
constexpr float kFieldOfView = frontend2::kCameraFieldOfView;
// The home screen's hand stands aside, so that neither hand is seen from the other's camera.
constexpr Vec3 kHomeHand{40, 0, 0};
// Stands 0.3 to the side of kHomeHand's x (40.3 against 40), so the two belong together: move the
// hand and this point must move by the same amount.
constexpr Vec3 kHomeCamera{40.3f, 16.5f, -19.5f};
// Indexed by the brush loop in BuildTools, which runs from 0 to 2: a fourth brush needs a fourth
// entry.
constexpr const char* kFootprints[] = {"Textrue/BrushFoot1", "Textrue/BrushFoot2", "Textrue/BrushFoot3"};

// The position is local to the parent, so points made this way travel with the object they hang
// on.
GameObject* Child(const std::string& name, Transform* parent, Vec3 position = {0, 0, 0}) {
  GameObject* o = GameObject::Create(name, parent);
  o->GetTransform()->SetLocalPosition(position);
  return o;
}

// A node of a layout under `parent`, or null after a log line; colliders off (art, not targets).
GameObject* Art(const LayoutNode* layout, const char* node, Transform* parent) {
  // A null layout and an absent node end the same way, with one log line and a null result, so
  // callers may pass the layout's pointer untested.
  const LayoutNode* n = layout ? layout->Find(node) : nullptr;
  if (!n) {
    engine::Log::Error("Hand: the scene's art has no \"{}\"", node);
    return nullptr;
  }
  GameObject* o = BuildLayout(*n, parent);
  for (auto* c : o->GetComponentsInChildren<engine::MeshCollider>(true)) c->SetEnabled(false);
  return o;
}

// Stores the object's local pose as it is at the time of the call. Call it after the last change
// to the transform: the clippers are scaled by kToolScale first, so the stored Scale holds that
// value.
void Remember(GameObject* o) {
  Transform* t = o->GetTransform();
  o->AddComponent<PaintToolTransInfo>([&](PaintToolTransInfo& i) {
    i.Pos = t->LocalPosition();
    i.Rotate = t->LocalEulerAngles();
    i.Scale = t->LocalScale();
  });
}

// Each tool is a holder carrying the component, with its art as a child. Without the art the
// holders, their trigger points and the components still exist, and the rig is returned with only
// the looks absent.
PaintToolControl* BuildTools() {
  auto tool = LoadLayout("Layouts/Tool");
  GameObject* rig = GameObject::Create("ToolRig2");
  GameObject* clipperObj = Child("Clipper", rig->GetTransform());
  if (GameObject* art = Art(tool.get(), "Clippers", clipperObj->GetTransform())) {
    art->GetTransform()->SetLocalScale(Vec3{kToolScale, kToolScale, kToolScale});
    Remember(art);
  }
  auto* clipper = clipperObj->AddComponent<Clipper>([&](Clipper& c) {
    int i = 0;
    // The names count from 1 while the array counts from 0, so "Blade1" is entry 0, in the order
    // of kBladePoints. The points hang on the holder, not on the scaled art, so kToolScale doesn't
    // stretch their offsets.
    for (const Vec3& p : kBladePoints) c.TriggerPosTransArray.push_back(Child("Blade" + std::to_string(++i), clipperObj->GetTransform(), p)->GetTransform());
  });
  std::vector<engine::Ref<Brush>> brushes;
  for (int b = 0; b < 3; ++b) {
    GameObject* brushObj = Child("Brush" + std::to_string(b + 1), rig->GetTransform());
    GameObject* art = Art(tool.get(), "Brush", brushObj->GetTransform());
    if (art) art->GetTransform()->SetLocalScale(Vec3{kToolScale, kToolScale, kToolScale});
    Transform* normal = art ? art->GetTransform()->Find("BrushBig") : nullptr;
    Transform* pressed = art ? art->GetTransform()->Find("BrushSmall") : nullptr;
    // Each brush wears its own bristles' colour.
    engine::MeshRenderer* head = normal ? normal->GetGameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (head && head->SharedMaterial()) {
      // One copy per brush, given to both heads, so a change to it shows on the normal and the
      // pressed shape alike and leaves the other brushes' copies alone.
      auto own = head->SharedMaterial()->Instantiate();
      head->SetSharedMaterial(own);
      if (auto* r = pressed ? pressed->GetGameObject()->GetComponent<engine::MeshRenderer>() : nullptr)
        r->SetSharedMaterial(own);
    }
    auto footprint = engine::Resources::Load<engine::Texture2D>(kFootprints[b]);
    // The message counts brushes from 1 like the object names: b = 0 reports brush 1. The brush is
    // still added, with a null BrushTex.
    if (!footprint) engine::Log::Error("Hand: brush {} has no footprint \"{}\"", b + 1, kFootprints[b]);
    brushes.push_back(brushObj->AddComponent<Brush>([&](Brush& br) {
      // Like the blade points, the tip is a child of the unscaled holder, so kToolPoint is used as
      // it stands.
      br.TriggerPosTrans = Child("Tip", brushObj->GetTransform(), kToolPoint)->GetTransform();
      br.BrushTex = footprint;
      br.HeadMr = head;
      br.NormalHeadObj = normal ? normal->GetGameObject() : nullptr;
      br.BrushHeadObj = pressed ? pressed->GetGameObject() : nullptr;
    }));
    // Every brush is left switched off once wired; the rig keeps its reference in BrushArray, in
    // the order Brush1 to Brush3.
    brushObj->SetActive(false);
  }
  return rig->AddComponent<PaintToolControl>([&](PaintToolControl& t) {
    t.Clipper = clipper;
    t.BrushArray = brushes;
  });
}

}  // namespace

HandScene BuildHandScene() {
  HandScene scene;
  GameObject* camera = GameObject::Create("MainCamera2");
  camera->SetTag("MainCamera");
  camera->GetTransform()->SetEulerAngles(kCameraRotation);
  camera->AddComponent<engine::Camera>()->SetFieldOfView(kFieldOfView);
  scene.camera = camera->AddComponent<CameraControl>();
  GameObject* sun = GameObject::Create("Light2");
  sun->GetTransform()->SetEulerAngles(Vec3{50, -30, 0});
  sun->AddComponent<engine::Light>();

  // Loaded once and used for two hands: the palm of the play hand here, then the palm, fingers and
  // nails of the home hand below.
  auto hand2 = LoadLayout("Layouts/Hand2");
  auto oil = LoadLayout("Layouts/NailOilC");
  GameObject* handRoot = GameObject::Create("Hand2");
  Art(hand2.get(), "Palm2", handRoot->GetTransform());
  std::vector<engine::Ref<Transform>> parents, endParents;
  // Entry 0 of both lists belongs to finger 1. StartHandScene pairs the end parents with the
  // finger controls by index, so the order must stay.
  for (int f = 1; f <= kFingerCount; ++f) {
    parents.push_back(Child("FingerParent" + std::to_string(f), handRoot->GetTransform())->GetTransform());
    endParents.push_back(Child("FingerEndParent" + std::to_string(f), handRoot->GetTransform())->GetTransform());
  }
  GameObject* bottle = Art(oil.get(), "Bottle_C", handRoot->GetTransform());
  Transform* polish = bottle ? bottle->GetTransform()->Find("Polish") : nullptr;
  engine::MeshRenderer* oilMr = polish ? polish->GetGameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  // The polish gets its own material, so recolouring it through OilMr can't tint another mesh that
  // uses the layout's material.
  if (oilMr && oilMr->SharedMaterial()) oilMr->SetSharedMaterial(oilMr->SharedMaterial()->Instantiate());
  // A world position, unlike the local ones given to Child.
  if (bottle) bottle->GetTransform()->SetPosition(Vec3{-1.5f, 0.5f, -19.0f});
  scene.hand = handRoot->AddComponent<HandControl>([&](HandControl& h) {
    h.FingerParentTransArray = parents;
    h.FingerEndParentTransArray = endParents;
    h.OilObj = bottle;
    h.OilMr = oilMr;
  });

  // The home screen's hand: the same art without play's parts.
  GameObject* home = GameObject::Create("MainObj2");
  home->GetTransform()->SetPosition(kHomeHand);
  GameObject* palm = Art(hand2.get(), "Palm2", home->GetTransform());
  for (int f = 1; f <= kFingerCount; ++f) {
    GameObject* finger = Art(hand2.get(), ("Finger" + std::to_string(f)).c_str(), home->GetTransform());
    Transform* nailParent = finger ? finger->GetTransform()->Find("NailParent") : nullptr;
    if (GameObject* nail = Art(hand2.get(), "Nail2", nailParent)) {
      if (Transform* shell = nail->GetTransform()->Find("NailShell")) shell->GetGameObject()->SetActive(false);
    }
  }
  scene.main = home->AddComponent<MainControl>([&](MainControl& m) {
    m.MainObj = home;
    m.HandMr = palm ? palm->GetComponent<engine::MeshRenderer>() : nullptr;
    m.MainCameraPos = kHomeCamera;
  });

  scene.tools = BuildTools();
  GameObject* masks = GameObject::Create("PaintTextureHandle2");
  scene.masks = masks->AddComponent<PaintTextureHandle>([](PaintTextureHandle& p) {
    auto mask = engine::Resources::Load<engine::Texture2D>("Textrue/NailMask1");
    if (!mask) engine::Log::Error("Hand: the nail mask \"Textrue/NailMask1\" is missing");
    // The array has one entry even when the load failed; that entry is then null.
    p.MaskTextureArray = {mask};
  });
  return scene;
}

// A null component is skipped, but without a hand the function ends early, since everything after
// that point reads the hand's fingers.
void StartHandScene(const HandScene& scene) {
  if (scene.camera) scene.camera->Init();
  if (scene.masks) scene.masks->Init();
  if (scene.tools) scene.tools->Init();
  if (scene.main) scene.main->Init();
  if (!scene.hand) return;
  scene.hand->Init();
  // The end of a game stands every finger where it is in the hand's own pose, at the end of its
  // finger on the palm, for the photo of the whole hand.
  const auto& fingers = scene.hand->_fingerControlList;
  // Bounded by both lists, so a shorter list of fingers leaves the remaining end parents at the
  // origin.
  for (size_t i = 0; i < fingers.size() && i < scene.hand->FingerEndParentTransArray.size(); ++i) {
    if (!fingers[i] || !scene.hand->FingerEndParentTransArray[i]) continue;
    // World position and rotation are copied, because finger and end parent may hang under
    // different parents; the scale is left alone.
    scene.hand->FingerEndParentTransArray[i]->SetPosition(fingers[i]->GetTransform()->Position());
    scene.hand->FingerEndParentTransArray[i]->SetRotation(fingers[i]->GetTransform()->Rotation());
  }
  // Read after the hand's Init, as it needs the first finger control; when there is none,
  // StartCameraPos keeps the value it had.
  if (scene.main && !fingers.empty() && fingers[0]) scene.main->StartCameraPos = fingers[0]->CameraPos;
}

}  // namespace content
