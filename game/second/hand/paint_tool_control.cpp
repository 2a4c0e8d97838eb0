#include "game/second/hand/paint_tool_control.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/brush.h"
#include "game/second/hand/clipper.h"
#include "game/services/judge_click_ui.h"

namespace {
const engine::StaticReset kReset("PaintToolControl", [] { PaintToolControl::ResetClassState(); });
// The rig looks at its aim with world z as its up, then loses its roll.
constexpr engine::Vec3 kLookUp{0, 0, 1};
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
    engine::Log::Error("Hand: the rig has no brush {}", _brushIndex + 2);
    return nullptr;
  }
  _brushIndex += 1;
  SetBrushVisible(_brushIndex);
  return BrushArray[_brushIndex] ? BrushArray[_brushIndex]->BrushTex : nullptr;
}

engine::Vec3 PaintToolControl::JudgePos(engine::Vec3 pos) const {
  return {std::clamp(pos.x, _minPosX, _maxPosX), pos.y, std::clamp(pos.z, _minPosZ, _maxPosZ)};
}

void PaintToolControl::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    // A press on the interface belongs to the interface, and so does the drag it starts.
    if (JudgeClickUI::Instance().IsClickUI()) return;
    const engine::Vec2 m = engine::Input::MousePosition();
    _lastMousePos = engine::Vec3{m.x, m.y, _lastMousePos.z};
    _isMouseDown = true;
  }
  if (engine::Input::GetMouseButton(0) && _isMouseDown) Follow();
  if (engine::Input::GetMouseButtonUp(0) && _isMouseDown) _isMouseDown = false;
}

void PaintToolControl::Follow() {
  if (!_mainCamera) _mainCamera = engine::Camera::Main();
  if (!_mainCamera) return;
  engine::Transform* t = GetTransform();
  const float depth = _mainCamera->WorldToScreenPoint(t->Position()).z;
  _lastMousePos.z = depth;
  const engine::Vec3 a = _mainCamera->ScreenToWorldPoint(_lastMousePos.x, _lastMousePos.y, depth);
  const engine::Vec2 m = engine::Input::MousePosition();
  _lastMousePos = engine::Vec3{m.x, m.y, depth};
  const engine::Vec3 b = _mainCamera->ScreenToWorldPoint(m.x, m.y, depth);
  const engine::Vec3 delta = b - a;
  engine::Transform* aim = _brushIndex < 0 ? _clipperTargetTrans.Get() : _targetLookTrans.Get();
  if (aim) {
    t->LookAt(aim->Position(), kLookUp);
    const engine::Vec3 e = t->EulerAngles();
    t->SetEulerAngles(engine::Vec3{e.x, e.y, 0});
  }
  const engine::Vec3 p = t->LocalPosition();
  t->SetLocalPosition(JudgePos(engine::Vec3{p.x + delta.x, p.y, p.z + delta.z}));
}
