#include "game/live/painting/paint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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
#include "game/live/painting/move_limit.h"
#include "game/live/painting/nail_tip.h"
#include "game/live/state/data.h"
#include "game/live/state/object_data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/haptic.h"
#include "game/shared/player_settings.h"
#include "game/shared/seams.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

const engine::StaticReset kReset("Paint", [] { Paint::ResetClassState(); });

// The pointer's top rows put the tool down where it is (a drag up to the edge leaves it there).
constexpr float kReleaseBand = 5.0f;
constexpr float kHealthTick = 0.3f;
constexpr float kRecount = 0.3f;
constexpr float kHintDelay = 0.5f;
constexpr float kPolishSize = 3.5f, kCarveSize = 5.5f;
// Screen distances as shares of the screen's shorter side (at 540 x 960: 16, 43 and 216 pixels).
// The lift leaves the working point this far from skin, nail and shell; relaxed tools draw it
// onto a piece from half the pull's reach, part of the way beyond that; the lift looks no
// further than its search reach.
constexpr float kLiftMargin = 0.03f, kPullReach = 0.08f, kLiftReach = 0.4f;
// The warning pulse: the tint level is held below kPulseHold, so a long contact stays a
// warning, and the pulse is at full strength from kPulseRise of it.
constexpr float kPulseHold = 0.3f, kPulseRise = 0.12f;
// The clipper marker's size against the carving brush's marker, and its colour while it hurts.
constexpr float kClipMarkerScale = 0.5f;
constexpr engine::Color kHurtMarker{0.93f, 0.16f, 0.2f, 1};

float ShortSide() {
  return static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
}

// What the ray from the camera through screen pixel `at` meets first, if anything.
GameObject* SeenAt(const engine::Camera& camera, Vec2 at) {
  const auto hit = engine::Physics::Raycast(camera.ScreenPointToRay(at));
  return hit ? hit->GetGameObject() : nullptr;
}

// The clippers would touch something there: the finger's skin or nail, or a piece to cut.
bool Touching(const GameObject* seen) {
  return seen && (seen->CompareTag(Data::HAND) || seen->CompareTag(Data::NAIL) || seen->CompareTag(Data::NAILSHELL));
}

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
  hurting_ = false;
  openBlades_.Frame(WorkingPointOnScreen(), ShortSide(), dt);
  if (tool && tool->GetGameObject()->ActiveInHierarchy() && engine::Input::GetMouseButton(0) &&
      UIControl::shared.UIState == UIControl::Screen::InGame) {
    GameManger::shared.fingerTouched = true;
    if (!Touch()) {
      ShowClipMarker();
      return;
    }
  } else {
    anchored_ = false;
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
    anchored_ = false;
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
  ShowClipMarker();
}

bool Paint::Touch() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !tool || !point) return true;
  m_vector = camera->WorldToScreenPoint(point->Position());
  const Vec2 pointer = engine::Input::MousePosition();
  const bool belowTop = pointer.y < static_cast<float>(engine::Screen::Height()) - kReleaseBand;
  if (!anchored_) {
    if (liftPending_ && state == Data::NAILCLIPPERS) LiftClear();
    liftPending_ = false;
  }
  if (!anchored_ || !belowTop) {
    // The finger landed, or rests in the top rows: the tool stays, and the touch goes on from here.
    anchored_ = true;
    anchorPointer_ = pointer;
    anchorPoint_ = WorkingPointOnScreen();
  } else {
    Vec2 target = anchorPoint_ + (pointer - anchorPointer_);
    if (state == Data::NAILCLIPPERS && player_settings::RelaxedTools()) target = DrawnTowardsPiece(target);
    PlacePointAt(target);
  }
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
    if (engine::Camera* camera = engine::Camera::Main()) {
      openBlades_.Cut(WorkingPointOnScreen(), OpenBlades::FootprintOf(*object, *camera));
    }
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
  // The blades open after a cut pinch nothing: the bared spot under them and what the move on to
  // the next piece crosses cost no contact time, and show no warning (the marker stays white).
  if (openBlades_.Open()) return true;
  const float dt = engine::Time::DeltaTime();
  m_timer += dt;
  if (parent) {
    const Vec3 v = parent->Position() - hit.point;
    parent->SetPosition(parent->Position() + Vec3{v.x, 0, v.z} * dt * 0.5f);
  }
  clipperTimer = std::min(clipperTimer + dt, kPulseHold);
  hurting_ = true;
  ApplyHandTint();
  // Relaxed tools: the warning and the push stay, the health does not go.
  if (player_settings::RelaxedTools()) {
    m_timer = 0;
    return false;
  }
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
  if (engine::Image* c = contact.Get()) c->GetGameObject()->SetActive(false);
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
  if (engine::Image* c = contact.Get()) {
    c->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    c->SetColor(engine::Color::White());
  }
}

void Paint::B2C() {
  liftPending_ = true;
  openBlades_.Close();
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

Vec2 Paint::WorkingPointOnScreen() const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !point) return {0, 0};
  const Vec3 s = camera->WorldToScreenPoint(point->Position());
  return {s.x, s.y};
}

void Paint::FaceNail() {
  if (!clippers) return;
  if (GameObject* nail = GameObject::FindWithTag(Data::NAIL)) {
    tool->LookAt(nail->GetTransform()->Position(), engine::math::kForward);
  }
  const Vec3 e = tool->EulerAngles();
  tool->SetEulerAngles({e.x, e.y, 0});
}

void Paint::PlacePointAt(Vec2 target) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !tool || !point) return;
  // The point moves in the plane across the view at its own depth, so a move of the tool shows
  // one to one; turning towards the nail shifts it a little, which the next round takes back.
  for (int round = 0; round < 4; ++round) {
    const Vec3 at = point->Position();
    const float depth = camera->WorldToScreenPoint(at).z;
    tool->SetPosition(tool->Position() + camera->ScreenToWorldPoint(target.x, target.y, depth) - at);
    FaceNail();
    if (glm::length(WorkingPointOnScreen() - target) < 0.05f) break;
  }
  if (MoveLimit* limit = MoveLimit::Instance.Get()) limit->Limit(Data::shared.FingerId);
}

void Paint::LiftClear() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !tool || !point) return;
  constexpr float kTurn = 2 * engine::math::kPi;
  const float margin = kLiftMargin * ShortSide();
  auto clear = [&](Vec2 at) {
    if (Touching(SeenAt(*camera, at))) return false;
    for (int k = 0; k < 8; ++k) {
      const float a = kTurn * static_cast<float>(k) / 8;
      if (Touching(SeenAt(*camera, at + margin * Vec2{std::cos(a), std::sin(a)}))) return false;
    }
    return true;
  };
  const Vec2 start = WorkingPointOnScreen();
  if (clear(start)) return;
  const Vec3 startPosition = tool->Position();
  const engine::Quat startRotation = tool->Rotation();
  // The clear place nearest the piece nearest the clippers, so that the first drag to a piece
  // crosses neither skin nor nail; rings of growing radius about it, nearest first. A place the
  // finger's limits keep the point from is no place.
  const Vec2 centre = NearestPieceSpot(start).value_or(start);
  const float step = margin * 0.5f;
  for (float r = step; r <= kLiftReach * ShortSide(); r += step) {
    const int around = std::max(12, static_cast<int>(kTurn * r / step));
    for (int k = 0; k < around; ++k) {
      const float a = kTurn * static_cast<float>(k) / static_cast<float>(around);
      const Vec2 at = centre + r * Vec2{std::cos(a), std::sin(a)};
      if (!clear(at)) continue;
      PlacePointAt(at);
      if (glm::length(WorkingPointOnScreen() - at) < 1.0f) return;
      tool->SetPosition(startPosition);
      tool->SetRotation(startRotation);
    }
  }
}

std::optional<Vec2> Paint::NearestPieceSpot(Vec2 from, float within) {
  engine::Camera* camera = engine::Camera::Main();
  GameObject* shells = GameObject::Find("NailShell" + std::to_string(Data::shared.FingerId));
  if (!camera || !shells) return std::nullopt;
  // The spots of a piece as the screen shows it: the middles of its triangles, and the points a
  // third of the way from each middle to its corners, so a spot lies on the piece. A spot where
  // the piece is hidden (its edge runs under the skin) is no spot: the nearest are tried in turn.
  struct Spot {
    float distance;
    Vec2 at;
    const GameObject* piece;
  };
  std::vector<Spot> spots;
  for (Transform* t : shells->GetTransform()->Children()) {
    GameObject* piece = t->GetGameObject();
    if (!piece->ActiveInHierarchy() || !piece->CompareTag(Data::NAILSHELL)) continue;
    for (const OpenBlades::Triangle& corner : OpenBlades::FootprintOf(*piece, *camera)) {
      const Vec2 middle = (corner[0] + corner[1] + corner[2]) / 3.0f;
      for (const Vec2& spot : {middle, middle + (corner[0] - middle) / 3.0f, middle + (corner[1] - middle) / 3.0f,
                               middle + (corner[2] - middle) / 3.0f}) {
        spots.push_back({glm::length(spot - from), spot, piece});
      }
    }
  }
  std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.distance < b.distance; });
  constexpr size_t kTried = 96;
  // Nearest first, so the rays stop at the first spot out of reach (the relaxed pull asks each
  // frame of a drag, and mostly nothing is near).
  for (size_t i = 0; i < spots.size() && i < kTried && spots[i].distance < within; ++i) {
    if (SeenAt(*camera, spots[i].at) == spots[i].piece) return spots[i].at;
  }
  return std::nullopt;
}

Vec2 Paint::DrawnTowardsPiece(Vec2 target) const {
  const float reach = kPullReach * ShortSide();
  const auto spot = NearestPieceSpot(target, reach);
  const float d = spot ? glm::length(*spot - target) : reach;
  if (d >= reach) return target;
  // Onto the piece from half the reach; beyond that part of the way, less the further out.
  const float pull = std::clamp(2.0f * (reach - d) / reach, 0.0f, 1.0f);
  return target + (*spot - target) * pull;
}

void Paint::ShowClipMarker() {
  engine::Image* c = contact.Get();
  if (!c || state != Data::NAILCLIPPERS) return;
  const bool shown = tool && tool->GetGameObject()->ActiveInHierarchy() &&
                     UIControl::shared.UIState == UIControl::Screen::InGame;
  c->GetGameObject()->SetActive(shown);
  if (!shown) return;
  c->GetTransform()->SetLocalScale({kClipMarkerScale, kClipMarkerScale, 1});
  c->SetColor(hurting_ ? kHurtMarker : engine::Color::White());
  PlaceContact();
}

float Paint::PulseOf(float contact) { return kPulseStrength * std::clamp(contact / kPulseRise, 0.0f, 1.0f); }

void Paint::ApplyHandTint() {
  // The whole hand keeps its colour; the warning is the touched finger's own.
  if (handMat && handMat->GetColor("_Color") != engine::Color::White()) handMat->SetColor("_Color", engine::Color::White());
  ApplyFingerPulse();
}

void Paint::ApplyFingerPulse() {
  GameObject* skin = GameObject::FindWithTag(Data::HAND);
  engine::MeshRenderer* renderer = skin ? skin->GetComponent<engine::MeshRenderer>() : nullptr;
  const float pulse = PulseOf(clipperTimer);
  engine::MeshRenderer* worn = pulsed_.Get();
  if (worn && (worn != renderer || pulse <= 0)) {
    worn->SetSharedMaterial(worn->SharedMaterial());  // drops the finger's copy: the shared skin again
    pulsed_ = {};
  }
  if (!renderer || pulse <= 0) return;
  if (auto own = renderer->GetMaterial()) {
    own->SetColor("_Color", {1, 1 - pulse, 1 - pulse, 1});
    pulsed_ = renderer;
  }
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
