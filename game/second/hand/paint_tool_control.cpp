/*
 * Moves the rig that carries the clippers and brushes so that the active tool's working point
 * follows the pointer. _brushIndex selects the tool: below 0 the clippers, otherwise an entry of
 * BrushArray. SetTargetLook starts a finger with the clippers and sets the aim and the bounds,
 * NailShellEnd switches to the first brush, and ShowNextBrush steps onward. Update turns a drag
 * into Follow, which turns the rig to its aim and shifts it through MoveWorkingPointBy. Drags and
 * lifts are clamped to the bounds, so SetTargetLook must run before them.
 */
#include "game/second/hand/paint_tool_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/math/ray.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/brush.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/services/judge_click_ui.h"
#include "game/shared/player_settings.h"

namespace {
const engine::StaticReset kReset("PaintToolControl", [] { PaintToolControl::ResetClassState(); });
// The rig looks at its aim with world z as its up, then loses its roll.
constexpr engine::Vec3 kLookUp{0, 0, 1};
// The lift's search: rings this far apart out to the farthest, each tried in this many
// directions, and the margin kept beyond the first clear place.
constexpr float kLiftStep = 0.12f, kLiftFarthest = 4.0f, kLiftMargin = 0.15f;
constexpr int kLiftDirections = 16;
// A drag's move is refined until the point shows this near where the pointer wants it: each
// frame starts from where the point is, so what is left over would add up along a drag.
constexpr int kFollowPasses = 4;
constexpr float kFollowPixels = 0.01f;
}  // namespace

void PaintToolControl::ResetClassState() { Instance = nullptr; }
void PaintToolControl::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void PaintToolControl::Init() {
  Instance = this;
  _mainCamera = engine::Camera::Main();
  Hide();
}

void PaintToolControl::Hide() { GetGameObject()->SetActive(false); }
void PaintToolControl::StartPaint() { GetGameObject()->SetActive(true); }

void PaintToolControl::SetTargetLook(engine::Transform* targetLookTrans, engine::Transform* clipperTargetTrans,
                                     int fingerIndex, engine::Transform* fingerTrans) {
  _targetLookTrans = targetLookTrans;
  _clipperTargetTrans = clipperTargetTrans ? clipperTargetTrans : targetLookTrans;
  _fingerIndex = fingerIndex;
  const engine::Vec3 p = targetLookTrans ? targetLookTrans->Position() : engine::Vec3{0, 0, 0};
  _minPosX = p.x + kMinX;
  _maxPosX = p.x + kMaxX;
  _minPosZ = p.z + kMinZ;
  _maxPosZ = p.z + kMaxZ;
  if (Clipper) Clipper->GetGameObject()->SetActive(true);
  _brushIndex = -1;
  // No slot has index -1, so this hides every brush; it also puts the rig at its resting place.
  SetBrushVisible(-1);
  if (Clipper) Clipper->Init(fingerTrans);
}

void PaintToolControl::SetBrushVisible(int index) {
  for (size_t i = 0; i < BrushArray.size(); ++i) {
    if (!BrushArray[i]) continue;
    if (static_cast<int>(i) == index) {
      BrushArray[i]->Show(index + 1, _fingerIndex);
    } else {
      BrushArray[i]->Hide();
    }
  }
  // Each tool change brings the rig back to rest beside the target, wherever the last drag left
  // it.
  if (_targetLookTrans) GetTransform()->SetPosition(_targetLookTrans->Position() + kRestOffset);
  GetTransform()->SetLocalEulerAngles(engine::Vec3{0, 0, 0});
}

std::shared_ptr<engine::Texture2D> PaintToolControl::NailShellEnd() {
  if (Clipper) Clipper->GetGameObject()->SetActive(false);
  _brushIndex = 0;
  SetBrushVisible(0);
  return !BrushArray.empty() && BrushArray[0] ? BrushArray[0]->BrushTex : nullptr;
}

std::shared_ptr<engine::Texture2D> PaintToolControl::ShowNextBrush() {
  if (_brushIndex + 1 >= static_cast<int>(BrushArray.size())) {
    // The message counts from 1: with three brushes and index 2 it reports brush 4. The index
    // stays put, so the last brush remains selected.
    engine::Log::Error("Hand: the rig has no brush {}", _brushIndex + 2);
    return nullptr;
  }
  _brushIndex += 1;
  SetBrushVisible(_brushIndex);
  return BrushArray[_brushIndex] ? BrushArray[_brushIndex]->BrushTex : nullptr;
}

// Height passes through unclamped; only x and z are bounded.
engine::Vec3 PaintToolControl::JudgePos(engine::Vec3 pos) const {
  return {std::clamp(pos.x, _minPosX, _maxPosX), pos.y, std::clamp(pos.z, _minPosZ, _maxPosZ)};
}

void PaintToolControl::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    // A press on the interface belongs to the interface, and so does the drag it starts.
    if (JudgeClickUI::Instance().IsClickUI()) return;
    const engine::Vec2 m = engine::Input::MousePosition();
    // The press position becomes the start of the drag; otherwise the first delta would span the
    // way from the end of the previous drag.
    _lastMousePos = engine::Vec3{m.x, m.y, _lastMousePos.z};
    _isMouseDown = true;
    // Runs before this frame's Follow, so the drag starts from the lifted place.
    if (_brushIndex < 0) LiftClear();
  }
  if (engine::Input::GetMouseButton(0) && _isMouseDown) Follow();
  if (engine::Input::GetMouseButtonUp(0) && _isMouseDown) _isMouseDown = false;
}

// Null means that no tool can be steered: the clippers are hidden or have no trigger points, or
// the brush slot is empty. Follow then moves the rig itself. The first trigger point stands for
// the whole of the clippers.
engine::Transform* PaintToolControl::WorkingPoint() const {
  if (_brushIndex < 0) {
    const ::Clipper* clipper = Clipper.Get();
    if (!clipper || !clipper->GetGameObject()->ActiveSelf() || clipper->TriggerPosTransArray.empty()) return nullptr;
    return clipper->TriggerPosTransArray.front().Get();
  }
  if (_brushIndex >= static_cast<int>(BrushArray.size()) || !BrushArray[_brushIndex]) return nullptr;
  return BrushArray[_brushIndex]->TriggerPosTrans.Get();
}

void PaintToolControl::Face() {
  engine::Transform* t = GetTransform();
  engine::Transform* aim = _brushIndex < 0 ? _clipperTargetTrans.Get() : _targetLookTrans.Get();
  if (!aim) return;
  t->LookAt(aim->Position(), kLookUp);
  const engine::Vec3 e = t->EulerAngles();
  t->SetEulerAngles(engine::Vec3{e.x, e.y, 0});
}

// Shifts the rig so that the working point moves by screenDelta pixels. The goal is fixed once,
// before the loop, so later passes correct the remaining error and do not add the delta again. At
// the edge of the bounds the goal may stay out of reach, and the pass limit ends the attempt.
void PaintToolControl::MoveWorkingPointBy(engine::Vec2 screenDelta) {
  if (!_mainCamera) _mainCamera = engine::Camera::Main();
  engine::Transform* t = GetTransform();
  engine::Transform* point = WorkingPoint();
  if (!_mainCamera || !point) return;
  const engine::Vec3 seen = _mainCamera->WorldToScreenPoint(point->Position());
  const engine::Vec2 want = engine::Vec2{seen.x, seen.y} + screenDelta;
  // The point's way to where the pointer wants it, on the plane of its height; later passes take
  // in the turn the rig makes to keep facing its aim from the new place.
  for (int pass = 0; pass < kFollowPasses; ++pass) {
    const engine::Vec3 from = point->Position();
    const engine::Vec3 now = _mainCamera->WorldToScreenPoint(from);
    // The first pass skips this test so that a drag step shorter than the tolerance still moves
    // the tool.
    if (pass > 0 && glm::length(engine::Vec2{now.x, now.y} - want) < kFollowPixels) return;
    const engine::Ray ray = _mainCamera->ScreenPointToRay(want);
    // A ray almost parallel to the plane would meet it extremely far away, or divide by zero.
    if (std::abs(ray.direction.y) < 1e-4f) return;
    // Distance along the ray to the point's height: from y = 10 with direction y = -0.5 down to y
    // = 2 it is (2 - 10) / -0.5 = 16. A result of zero or less means the plane is not in front of
    // the ray.
    const float along = (from.y - ray.origin.y) / ray.direction.y;
    if (along <= 0) return;
    const engine::Vec3 to = ray.GetPoint(along);
    const engine::Vec3 p = t->LocalPosition();
    t->SetLocalPosition(JudgePos(engine::Vec3{p.x + to.x - from.x, p.y, p.z + to.z - from.z}));
    Face();
  }
}

// Searches outward for the nearest ring with a place where the clippers no longer touch the
// finger, and leaves the rig there. False means either that there was nothing to lift or that no
// place was found.
bool PaintToolControl::LiftClear() {
  ::Clipper* clipper = Clipper.Get();
  if (!clipper || !clipper->GetGameObject()->ActiveInHierarchy() || clipper->Touching() != Clipper::Touch::Finger)
    return false;
  engine::Transform* t = GetTransform();
  const engine::Vec3 start = t->LocalPosition();
  // A trial really moves and turns the rig, because Touching tests the clippers where they stand;
  // the rig stays at the last place tried.
  auto clearAt = [&](engine::Vec3 p) {
    t->SetLocalPosition(p);
    Face();
    return clipper->Touching() != Clipper::Touch::Finger;
  };
  // With steps of 0.12 up to 4.0 there are 33 rings of 16 directions, so a failing search makes up
  // to 528 trials in one frame.
  for (float r = kLiftStep; r <= kLiftFarthest; r += kLiftStep) {
    for (int k = 0; k < kLiftDirections; ++k) {
      // Toward the player first (down the screen), then round both ways.
      const int turn = (k + 1) / 2 * (k % 2 ? 1 : -1);
      // turn runs 0, 1, -1, 2, -2 and so on up to 8, which gives -90, -67.5, -112.5 degrees and
      // onward, meeting each of the 16 directions once.
      const float a = -1.5707964f + turn * 6.2831855f / kLiftDirections;
      const engine::Vec3 dir{std::cos(a), 0, std::sin(a)};
      const engine::Vec3 p = JudgePos(start + dir * r);
      // Clamping can pull a place back toward the start. On the ring of 1.2, one that ends up only
      // 0.5 away is under the 0.6 limit and is skipped without a touch test.
      if (glm::length(p - start) < r * 0.5f || !clearAt(p)) continue;
      const engine::Vec3 beyond = JudgePos(start + dir * (r + kLiftMargin));
      // The second call is made for its move: the margin place touched the finger, so the rig
      // returns to p, already found clear.
      if (!clearAt(beyond)) clearAt(p);
      return true;
    }
  }
  // The trials have moved the rig, so its starting place must be restored; its rotation is then
  // recomputed from the aim.
  t->SetLocalPosition(start);
  Face();
  engine::Log::Warning("Hand: no place in the rig's bounds keeps the clippers off finger {}", _fingerIndex);
  return false;
}

std::optional<engine::Vec2> PaintToolControl::ScreenOf(engine::Vec3 world) const {
  const engine::Camera* camera = _mainCamera ? _mainCamera.Get() : engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Vec3 s = camera->WorldToScreenPoint(world);
  // A point level with the camera or behind it has no usable screen position.
  if (s.z <= 0) return std::nullopt;
  return engine::Vec2{s.x, s.y};
}

std::optional<engine::Vec2> PaintToolControl::WorkingPointOnScreen() const {
  const engine::Transform* point = WorkingPoint();
  return point && GetGameObject()->ActiveInHierarchy() ? ScreenOf(point->Position()) : std::nullopt;
}

std::optional<engine::Vec2> PaintToolControl::NearestUncutPiece(float withinPixels) const {
  const std::optional<engine::Vec2> seen = WorkingPointOnScreen();
  const NailControl* nail = _targetLookTrans ? _targetLookTrans->GetGameObject()->GetComponent<NailControl>() : nullptr;
  const NailShellControl* shell = nail ? nail->NailShellControl.Get() : nullptr;
  if (!seen || !shell || _brushIndex >= 0) return std::nullopt;
  // Starting at the limit makes the search radius and the nearest-so-far test one comparison; a
  // piece exactly at the limit does not count.
  float best = withinPixels;
  std::optional<engine::Vec2> nearest;
  for (engine::Transform* piece : shell->GetTransform()->Children()) {
    const auto* collider = piece->GetGameObject()->GetComponent<engine::MeshCollider>();
    // A piece still covered by others keeps its collider disabled until enough of them drop, and a
    // dropped piece loses its collider at once, so neither attracts the clippers.
    if (!collider || !collider->Enabled() || !collider->SharedMesh() || !piece->GetGameObject()->CompareTag("NailShell"))
      continue;
    // Mesh bounds are in the piece's own space, hence the transform to world before projecting.
    const auto at = ScreenOf(piece->TransformPoint(collider->SharedMesh()->GetBounds().Center()));
    if (!at) continue;
    const float gap = glm::length(*at - *seen);
    if (gap < best) {
      best = gap;
      nearest = at;
    }
  }
  return nearest;
}

void PaintToolControl::PullToPiece() {
  const auto seen = WorkingPointOnScreen();
  // The radius is a share of the screen height, so the pull reaches equally far at any resolution.
  const auto target = NearestUncutPiece(kPullRadius * static_cast<float>(engine::Screen::Height()));
  if (!seen || !target) return;
  // The exponential makes the pull independent of frame rate: an exponent of 0.5 covers about 39%
  // of the gap, and two frames of 0.25 each cover the same in total.
  const float share = 1 - std::exp(-kPullRate * engine::Time::DeltaTime());
  MoveWorkingPointBy((*target - *seen) * share);
}

void PaintToolControl::Follow() {
  if (!_mainCamera) _mainCamera = engine::Camera::Main();
  if (!_mainCamera) return;
  engine::Transform* t = GetTransform();
  _lastMousePos.z = _mainCamera->WorldToScreenPoint(t->Position()).z;
  const engine::Vec2 m = engine::Input::MousePosition();
  const engine::Vec2 delta = m - engine::Vec2{_lastMousePos.x, _lastMousePos.y};
  // Stored even when the bounds stop the tool, so pointer travel past an edge is not saved up and
  // the tool starts back as soon as the pointer turns.
  _lastMousePos = engine::Vec3{m.x, m.y, _lastMousePos.z};
  // The turn shifts the working point, so it comes before that point is measured for the move.
  Face();
  if (WorkingPoint()) {
    MoveWorkingPointBy(delta);
  } else {
    // No tool shown: the rig's own place follows the pointer's world move at the rig's depth.
    const float depth = _lastMousePos.z;
    const engine::Vec2 was = m - delta;
    // Both points are taken at the same depth, so their difference is the pointer's move alone.
    const engine::Vec3 d = _mainCamera->ScreenToWorldPoint(m.x, m.y, depth) - _mainCamera->ScreenToWorldPoint(was.x, was.y, depth);
    const engine::Vec3 p = t->LocalPosition();
    t->SetLocalPosition(JudgePos(engine::Vec3{p.x + d.x, p.y, p.z + d.z}));
  }
  // The pull comes after the drag's own move and measures the gap from the new place. It acts only
  // during a drag, since Follow is not called otherwise.
  if (_brushIndex < 0 && player_settings::RelaxedTools()) PullToPiece();
}
