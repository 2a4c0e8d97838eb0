/*
 * Works the clippers on one finger: Init arms them, then each armed frame of Update tests the
 * blades and either pinches the finger or ends in Recover, also after a cut. Pinch pushes the
 * finger away, deepens the tint and spends hit points, while Recover eases position and tint back.
 * Both drive SetFingerColor through _colorTime. Cut pieces are reported to HandControl, which
 * counts them for the current finger.
 */
#include "game/second/hand/clipper.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/hand/nail_shell_drop.h"
#include "game/second/hand/tool_rays.h"
#include "game/services/judge_click_ui.h"
#include "game/shared/haptic.h"
#include "game/shared/player_settings.h"

namespace {
// Frame times summed at the fixed step fall a hair short of the threshold they add up to.
constexpr float kSumSlack = 1e-4f;
}  // namespace

// The skin goes back first, while _fingerMr and _handMat still name the previous finger; later,
// that finger would keep its tinted copy.
void Clipper::Init(engine::Transform* fingerTrans) {
  PutSkinBack();
  auto* renderer = fingerTrans ? fingerTrans->GetGameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  _fingerMr = renderer;
  _handMat = renderer ? renderer->SharedMaterial() : nullptr;
  _fingerTrans = fingerTrans;
  _initPos = fingerTrans ? fingerTrans->Position() : engine::Vec3{0, 0, 0};
  _isInit = true;
  _hp = kHitPoints;
  _openBlades.Close();
}

void Clipper::TintOwnMaterial() {
  if (_tintMat || !_handMat || !_fingerMr) return;
  _tintMat = _handMat->Instantiate();
  _fingerMr->SetSharedMaterial(_tintMat);
}

void Clipper::PutSkinBack() {
  if (!_tintMat) return;
  // A renderer that meanwhile wears some other material is left alone.
  if (_fingerMr && _fingerMr->SharedMaterial() == _tintMat) _fingerMr->SetSharedMaterial(_handMat);
  _tintMat = nullptr;
}

void Clipper::OnDisable() { PutSkinBack(); }

void Clipper::SetFingerColor() {
  if (_colorTime <= 0) {
    PutSkinBack();
    return;
  }
  TintOwnMaterial();
  // Up to the cap within the first pinch's fraction of a second, then a gentle pulse under it.
  const float rise = std::min(1.0f, _colorTime * _colorChangeSpeed / kMaxTint);
  const float pulse = 0.75f + 0.25f * std::cos(_colorTime * kPulseHz * 6.2831855f);
  // From about 0.37 s on rise is 1 and g swings between 0.65 and 0.825; at 0.5 s pulse is 1, which
  // gives 0.65.
  const float g = 1 - kMaxTint * rise * pulse;
  if (_tintMat) _tintMat->SetColor("_Color", engine::Color{1, g, g, 1});
}

Clipper::Touch Clipper::Touching(std::optional<engine::RaycastHit>* hitOut) const {
  for (const auto& point : TriggerPosTransArray) {
    const auto hit = CastThrough(point.Get());
    engine::GameObject* touched = hit ? hit->GetGameObject() : nullptr;
    if (!touched) continue;
    // Written only on a hit, so a caller may read it for any result but None.
    if (hitOut) *hitOut = hit;
    if (touched->CompareTag("NailShell")) return Touch::Shell;
    if (touched->CompareTag("Hand") || touched->CompareTag("Nail")) return Touch::Finger;
    return Touch::Other;
  }
  return Touch::None;
}

std::optional<engine::Vec2> Clipper::WorkingPointOnScreen() const {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Transform* point = TriggerPosTransArray.empty() ? nullptr : TriggerPosTransArray.front().Get();
  if (!camera || !point) return std::nullopt;
  const engine::Vec3 s = camera->WorldToScreenPoint(point->Position());
  return engine::Vec2{s.x, s.y};
}

void Clipper::Update() {
  if (!_isInit || !_fingerTrans) return;
  const auto point = WorkingPointOnScreen();
  if (point) {
    const float shortSide = static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
    _openBlades.Frame(*point, shortSide, engine::Time::DeltaTime());
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    _clearSinceDown = false;
    // Judged at the press alone: dragging off the interface clips nothing until the next press.
    _pressOnUi = JudgeClickUI::Instance().IsClickUI();
  }
  if (engine::Input::GetMouseButton(0) && !_pressOnUi) {
    std::optional<engine::RaycastHit> hit;
    const Touch touch = Touching(&hit);
    if (touch == Touch::Shell) {
      if (const engine::Camera* camera = engine::Camera::Main(); camera && point) {
        // The footprint is taken before OnDrop is called on the piece.
        _openBlades.Cut(*point, OpenBlades::FootprintOf(*hit->GetGameObject(), *camera));
      }
      if (auto* piece = hit->GetGameObject()->GetComponent<NailShellDrop>()) piece->OnDrop();
      if (HandControl::Instance) HandControl::Instance->NailShellDrop();
      Haptic::Medium();
    } else if (touch == Touch::Finger && _clearSinceDown && !_openBlades.Open()) {
      // Returning here skips Recover, which would pull the finger back in the frame that pushes it
      // away.
      Pinch(hit->point);
      return;
    }
    if (touch != Touch::Finger) _clearSinceDown = true;
  }
  Recover();
}

void Clipper::Pinch(const engine::Vec3& hitPoint) {
  const float dt = engine::Time::DeltaTime();
  _hpTime += dt;
  engine::Vec3 away = _fingerTrans->Position() - hitPoint;
  away.y = 0;
  // With y zeroed the finger flinches sideways only; a gap of 1 and a frame of 0.02 s move it
  // 0.01.
  _fingerTrans->Translate(away * dt * 0.5f, engine::Space::World);
  // Capped, so that the blush of a long pinch fades soon after it.
  _colorTime = std::min(_colorTime + dt, 1.0f);
  SetFingerColor();
  // Relaxed tools: the flinch and the blush warn, and nothing is lost.
  if (player_settings::RelaxedTools()) {
    // Cleared so that no pinch time is carried over if the relaxed setting is switched off.
    _hpTime = 0;
    return;
  }
  // Recover leaves _hpTime as it is, so separate pinches add up: 0.2 s and later 0.1 s cost one
  // point.
  if (_hpTime < kPinchSeconds - kSumSlack) return;
  _hp -= 1;
  Haptic::Heavy(3);
  if (_hp <= 0) {
    // Once disarmed, Update returns before Recover, so position, tint and skin must be restored
    // here at once.
    _isInit = false;
    _fingerTrans->SetPosition(_initPos);
    _colorTime = 0;
    PutSkinBack();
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
    _colorTime = std::max(0.0f, _colorTime - dt);
    SetFingerColor();
  }
  const engine::Vec3 p = _fingerTrans->Position();
  // Each frame covers 2 * dt of the remaining way, 4 percent at 0.02 s; the cap keeps frames over
  // 0.5 s from overshooting.
  _fingerTrans->SetPosition(p + (_initPos - p) * std::min(1.0f, 2 * dt));
}
