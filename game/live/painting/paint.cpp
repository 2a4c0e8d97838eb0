#include "game/live/painting/paint.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/nail_tip.h"
#include "game/live/state/data.h"
#include "game/live/state/object_data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/haptic.h"
#include "game/shared/seams.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

const engine::StaticReset kReset("Paint", [] { Paint::ResetClassState(); });

// The pointer's top rows release the tool (a drag up to the edge puts it down where it is).
constexpr float kReleaseBand = 5.0f;
// The thumb lies across the screen's corner; its touches are scaled about the origin.
constexpr float kThumbTouchScale = 1.7f;
constexpr float kHealthTick = 0.3f;
constexpr float kRecount = 0.3f;
constexpr float kHintDelay = 0.5f;
constexpr float kPolishSize = 3.5f, kCarveSize = 5.5f;

void Show(const engine::Ref<Transform>& t, bool shown) {
  if (Transform* x = t.Get()) x->GetGameObject()->SetActive(shown);
}

}  // namespace

void Paint::Awake() {
  Instance = this;
  shared.Area = {};
}

void Paint::SetRig(const ToolRig& rig) {
  tool = rig.tool;
  clippers = rig.clippers;
  brush = rig.brush;
  brushSmall = rig.brushSmall;
  brushBig = rig.brushBig;
  craveBig = rig.craveBig;
  cravePaint = rig.cravePaint;
  mousePoint = rig.mousePoint;
  point = rig.point;
}

void Paint::Start() {
  brushMat = ObjectData::MaterialRegister(ObjectData::BRUSHMAT);
  nailShellMat = ObjectData::MaterialRegister(ObjectData::NAILSHELL);
  handMat = ObjectData::MaterialRegister(ObjectData::HANDMAT);
  Show(brush, false);
  state = Data::NAILCLIPPERS;
  Show(tool, false);
  Show(brushSmall, false);
}

void Paint::Update() {
  const float dt = engine::Time::DeltaTime();
  if (tool && tool->GetGameObject()->ActiveInHierarchy() && engine::Input::GetMouseButton(0) &&
      UIControl::shared.UIState == UIControl::Screen::InGame) {
    GameManger::shared.fingerTouched = true;
    if (!Touch()) return;
  }
  if (GameManger::shared.index != 1 && shared.canCrave) B2P();
  if (Transform* f = finger.Get()) f->SetPosition(engine::math::Lerp(f->Position(), InitPosition, 2 * dt));
  timer += dt;
  if (timer > kRecount) {
    Count = static_cast<float>(MarkedCells());
    timer = 0;
  }
  if (clipperTimer >= 0) {
    clipperTimer -= dt;
    ApplyHandTint();
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    ReleaseTool();
    isStartShow = true;
    TipsReset();
    PlaceContact();
  }
  if (isStartShow) {
    showTimer += dt;
    if (showTimer > kHintDelay && !shared.isFlash && GameManger::shared.index != 1) {
      shared.isFlash = true;
      isStartShow = false;
      showTimer = 0;
      NailTip::RunFromStart();
    }
  }
  ShellGlow(dt);
}

bool Paint::Touch() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !mousePoint || !point) return true;
  m_vector = camera->WorldToScreenPoint(mousePoint->Position());
  const Vec2 pointer = engine::Input::MousePosition();
  const bool belowTop = pointer.y < static_cast<float>(engine::Screen::Height()) - kReleaseBand;
  if (belowTop) {
    const float scale = Data::shared.FingerId == 5 ? kThumbTouchScale : 1.0f;
    mousePoint->SetPosition(camera->ScreenToWorldPoint(pointer.x * scale, pointer.y * scale, m_vector.z));
  }
  if (clippers) {
    if (GameObject* nail = GameObject::FindWithTag(Data::NAIL)) {
      tool->LookAt(nail->GetTransform()->Position(), engine::math::kForward);
    }
    const Vec3 e = tool->EulerAngles();
    tool->SetEulerAngles({e.x, e.y, 0});
  }
  tool->SetParent(mousePoint.Get(), true);
  if (!belowTop) ReleaseTool();
  PlaceContact();

  const Vec3 from = camera->GetTransform()->Position();
  const auto hit = engine::Physics::Raycast(engine::Ray(from, point->Position() - from));
  if (!hit || !hit->GetGameObject()) return true;
  if (state == Data::NAILCLIPPERS) return Clip(*hit);
  if (state == Data::BRUSH) {
    TipsReset();
    if (hit->GetGameObject()->CompareTag(Data::NAIL)) PaintAt(*hit);
  }
  return true;
}

bool Paint::Clip(const engine::RaycastHit& hit) {
  GameObject* object = hit.GetGameObject();
  Transform* parent = object->GetTransform()->Parent();
  if (parent && object->CompareTag(Data::NAILSHELL)) {
    object->AddComponent<engine::Rigidbody>();
    // Removal waits for the end of the frame, and a ray cast until then would still meet the
    // piece: it stops taking part at once.
    if (auto* collider = object->GetComponent<engine::MeshCollider>()) {
      collider->SetEnabled(false);
      engine::Destroy(collider);
    }
    GameObject* nailParent = GameObject::Find("NailParent");
    object->GetTransform()->SetParent(nailParent ? nailParent->GetTransform() : nullptr, true);
    Data::shared.SHELLCOUNT -= 1;
    if (GameManger* manager = GameManger::Instance.Get()) manager->PlayOnceClip(manager->aduio_cut);
    Haptic::Medium();
    if (Data::shared.SHELLCOUNT < 1) {
      UIControl::ShowStepWheel(true);
      C2B();
    }
    return true;
  }
  if (!object->CompareTag(Data::HAND) && !object->CompareTag(Data::NAIL)) return true;
  const float dt = engine::Time::DeltaTime();
  m_timer += dt;
  if (parent) {
    const Vec3 v = parent->Position() - hit.point;
    parent->SetPosition(parent->Position() + Vec3{v.x, 0, v.z} * dt * 0.5f);
  }
  clipperTimer += dt;
  ApplyHandTint();
  if (m_timer < kHealthTick) return false;
  Data::shared.HP -= 1;
  Haptic::Heavy(3);
  if (Data::shared.HP < 1) {
    Seams::UI().LevelFailed();
    Haptic::Heavy(5);
  }
  m_timer = 0;
  engine::Log::Info("{}", Data::shared.HP);
  return false;
}

void Paint::AllowCarving(bool on) { shared.canCrave = on; }
void Paint::GlowShells(bool on) { shared.canBuling = on; }
void Paint::CancelHint() { shared.isFlash = true; }

void Paint::PaintAt(const engine::RaycastHit& hit) {
  Show(brushSmall, true);
  Show(brushBig, false);
  NailTip::Clear();
  shared.isFlash = false;
  pixelUV = hit.textureCoord;
  if (brushMat && renderTexture) {
    brushMat->SetVector("_UV", {pixelUV.x, pixelUV.y, 0, 0});
    engine::Graphics::Blit(*brushMat, *renderTexture);
  }
  const int i = CellOf(pixelUV.x), j = CellOf(pixelUV.y);
  if (i >= 0 && j >= 0) shared.Area[i][j] = 1;
  if (Data::Setting_Vibration()) {
    const float dx = engine::Input::GetAxis("Mouse X"), dy = engine::Input::GetAxis("Mouse Y");
    const float s = std::sqrt(dx * dx + dy * dy);
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    if (now - lastVibrateTime > 1.0f / (s + 0.1f)) {
      Haptic::Medium();
      lastVibrateTime = now;
    }
  }
}

int Paint::CellOf(float t) {
  // nearbyint rounds in the current mode, which is to nearest with halves to even.
  const float cell = std::nearbyint(5.0f * t);
  return cell >= 0.0f && cell < kGridSide ? static_cast<int>(cell) : -1;
}

int Paint::MarkedCells() {
  int marked = 0;
  for (const auto& column : shared.Area) {
    for (int cell : column) marked += cell == 1 ? 1 : 0;
  }
  return marked;
}

void Paint::ClearCount() {
  Count = 0;
  shared.Area = {};
}

void Paint::BrushAll() {
  if (brushMat && renderTexture) {
    brushMat->SetTexture("_BrushTex", engine::Resources::Load<engine::Texture2D>("Textrue/BrushAll"));
    brushMat->SetVector("_UV", {0.5f, 0.5f, 0, 0});
    engine::Graphics::Blit(*brushMat, *renderTexture);
    brushMat->SetTexture("_BrushTex", engine::Resources::Load<engine::Texture2D>("Textrue/BrushTextrue"));
  }
  shared.Area = {};
}

void Paint::C2B() {
  Show(brush, true);
  Show(clippers, false);
  state = Data::BRUSH;
  if (brushMat) brushMat->SetFloat("_Size", kPolishSize);
  Seams::UI().NextStpe(2, 4);
}

void Paint::B2P() {
  Show(cravePaint, true);
  // The marker shows where the tool works, so only with the tool: the photo, a finger change and
  // a skip put the tool away while the carving brush is still forced every frame, and the marker
  // would come back over the hand in the picture.
  if (engine::Image* c = contact.Get()) {
    c->GetGameObject()->SetActive(tool && tool->GetGameObject()->ActiveInHierarchy());
  }
  Show(brush, false);
  Show(clippers, false);
  state = Data::BRUSH;
  if (brushMat) brushMat->SetFloat("_Size", kCarveSize);
  if (engine::Image* c = contact.Get()) c->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
}

void Paint::B2C() {
  Show(clippers, true);
  Show(brush, false);
  Show(cravePaint, false);
  if (engine::Image* c = contact.Get()) c->GetGameObject()->SetActive(false);
  state = Data::NAILCLIPPERS;
}

void Paint::TipsReset() {
  Show(brushBig, true);
  Show(craveBig, true);
  Show(brushSmall, false);
}

void Paint::PlaceContact() {
  engine::Camera* camera = engine::Camera::Main();
  engine::Image* c = contact.Get();
  if (!camera || !c || !point) return;
  // Under the screen-space canvas a world position is in screen pixels.
  const Vec3 s = camera->WorldToScreenPoint(point->Position());
  c->GetTransform()->SetPosition({s.x, s.y, 0});
}

void Paint::ReleaseTool() {
  Transform* anchor = mousePoint.Get();
  if (!anchor) return;
  while (anchor->ChildCount() > 0) anchor->GetChild(anchor->ChildCount() - 1)->SetParent(nullptr, true);
}

void Paint::ApplyHandTint() {
  if (!handMat) return;
  // Not clamped: a long contact pushes green and blue below 0, which the colour then saturates.
  const float g = 1 - Data::DAMAGERATE * clipperTimer / Data::DAMGETIMER;
  handMat->SetColor("_Color", {1, g, g, 1});
}

void Paint::ShellGlow(float dt) {
  if (!shared.canBuling) return;
  if (isBuling) {
    bulingTimer += dt;
    SetEmission(Data::RATE * bulingTimer / Data::BULLINGTIME);
    if (bulingTimer > Data::BULLINGTIME) isBuling = false;
  }
  if (!isBuling) {
    bulingTimer -= dt;
    SetEmission(Data::RATE * bulingTimer / Data::BULLINGTIME);
    if (bulingTimer <= 0) isBuling = true;
  }
}

void Paint::SetEmission(float e) {
  if (nailShellMat) nailShellMat->SetColor("_EmissionColor", {e, e, e, 1});
}

void Paint::ResetClassState() {
  Instance = {};
  shared = {};
}
