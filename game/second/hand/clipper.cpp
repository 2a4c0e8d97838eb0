#include "game/second/hand/clipper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/hand/nail_shell_drop.h"
#include "game/second/hand/tool_rays.h"
#include "game/shared/haptic.h"

namespace {
// Frame times summed at the fixed step fall a hair short of the threshold they add up to.
constexpr float kSumSlack = 1e-4f;
}  // namespace

void Clipper::Init(engine::Transform* fingerTrans) {
  auto* renderer = fingerTrans ? fingerTrans->GetGameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  _handMat = renderer ? renderer->SharedMaterial() : nullptr;
  _fingerTrans = fingerTrans;
  _initPos = fingerTrans ? fingerTrans->Position() : engine::Vec3{0, 0, 0};
  _isInit = true;
  _hp = kHitPoints;
}

void Clipper::SetFingerColor() {
  const float g = 1 - _colorTime * _colorChangeSpeed;
  if (_handMat) _handMat->SetColor("_Color", engine::Color{1, g, g, 1});
}

void Clipper::Update() {
  if (!_isInit || !_fingerTrans) return;
  if (engine::Input::GetMouseButton(0)) {
    for (const auto& point : TriggerPosTransArray) {
      const auto hit = CastThrough(point.Get());
      engine::GameObject* touched = hit ? hit->GetGameObject() : nullptr;
      if (!touched) continue;
      if (touched->CompareTag("NailShell")) {
        if (auto* piece = touched->GetComponent<NailShellDrop>()) piece->OnDrop();
        if (HandControl::Instance) HandControl::Instance->NailShellDrop();
        Haptic::Medium();
      } else if (touched->CompareTag("Hand") || touched->CompareTag("Nail")) {
        Pinch(hit->point);
        return;
      }
      break;
    }
  }
  Recover();
}

void Clipper::Pinch(const engine::Vec3& hitPoint) {
  const float dt = engine::Time::DeltaTime();
  _hpTime += dt;
  engine::Vec3 away = _fingerTrans->Position() - hitPoint;
  away.y = 0;
  _fingerTrans->Translate(away * dt * 0.5f, engine::Space::World);
  _colorTime += dt;
  SetFingerColor();
  if (_hpTime < kPinchSeconds - kSumSlack) return;
  _hp -= 1;
  Haptic::Heavy(3);
  if (_hp <= 0) {
    _isInit = false;
    _fingerTrans->SetPosition(_initPos);
    if (_handMat) _handMat->SetColor("_Color", engine::Color::White());
    _colorTime = 0;
    Haptic::Heavy(5);
    engine::Log::Info("Hand: the clippers pinched the finger; no hit points left");
    HandSeams::PlayView().ShowClipperFailed();
  } else {
    engine::Log::Info("Hand: the clippers pinched the finger; {} hit points left", _hp);
  }
  _hpTime = 0;
}

void Clipper::Recover() {
  const float dt = engine::Time::DeltaTime();
  if (_colorTime > 0) {
    _colorTime -= dt;
    SetFingerColor();
  }
  const engine::Vec3 p = _fingerTrans->Position();
  _fingerTrans->SetPosition(p + (_initPos - p) * std::min(1.0f, 2 * dt));
}
