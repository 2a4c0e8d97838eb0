/*
 * Pulses the emission of a nail's shell until painting starts, and drops, hides or re-dresses
 * groups of its pieces. FrameUpdate runs _changeTime up and down between 0 and 1 and writes the
 * grey to the shared material that Init took. NailControl halts the pulse by setting _isPainting
 * directly. Entries of the piece lists may be empty, so the loops test each one before use.
 */
#include "game/second/hand/nail_shell_control.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/second/hand/nail_shell_drop.h"

namespace {
constexpr int kTopDropped = 1;

void SetCollider(engine::GameObject* o, bool enabled) {
  if (auto* c = o->GetComponent<engine::MeshCollider>()) c->SetEnabled(enabled);
}
}  // namespace

void NailShellControl::Init(const std::shared_ptr<engine::Material>&) {
  _mat = ShellMr ? ShellMr->SharedMaterial() : nullptr;
  _changeTime = 0;
  _isUp = true;
  _color = engine::Color{0, 0, 0, 1};
  _dropStatus = 0;
}

void NailShellControl::StartPaint(const std::shared_ptr<engine::Material>&) { _isPainting = true; }

void NailShellControl::FrameUpdate() {
  // Nothing is written from here on, so the material keeps the emission of its last glowing frame.
  if (_isPainting) return;
  _changeTime += _isUp ? engine::Time::DeltaTime() : -engine::Time::DeltaTime();
  // The overshoot is dropped: at 0.95 a rising frame of 0.1 s gives 1.05, which becomes 1 and
  // turns the pulse downward. A full cycle takes about two seconds.
  if (_changeTime >= 1) {
    _changeTime = 1;
    _isUp = false;
  } else if (_changeTime <= 0) {
    _changeTime = 0;
    _isUp = true;
  }
  const float v = _changeTime * _Rate;
  _color = engine::Color{v, v, v, _color.a};
  if (_mat) _mat->SetColor("_EmissionColor", _color);
}

void NailShellControl::OnDropTop() {
  DoDrop(ShellRigArrayTop);
  _dropStatus |= kTopDropped;
}

void NailShellControl::DoDrop(const RigArray& rigArray) {
  for (const auto& body : rigArray) {
    if (body) DropShellPiece(body->GetGameObject());
  }
}

void NailShellControl::ChangeMaterial(const std::shared_ptr<engine::Material>& mat) {
  for (const auto& r : MrArray) {
    if (r) r->SetSharedMaterial(mat);
  }
}

void NailShellControl::SetAllMat(const std::shared_ptr<engine::Material>& mat) {
  for (const auto& r : MrArray) {
    if (!r) continue;
    r->SetSharedMaterial(mat);
    SetCollider(r->GetGameObject(), false);
  }
}

// Switches on the colliders that SetAllMat switches off, so SetAllMat followed by this leaves one
// group touchable; in the reverse order that group would end up off too.
void NailShellControl::SetArrayMat(const RigArray& rigArray, const std::shared_ptr<engine::Material>& mat) {
  for (const auto& body : rigArray) {
    if (!body) continue;
    if (auto* r = body->GetGameObject()->GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(mat);
    SetCollider(body->GetGameObject(), true);
  }
}

void NailShellControl::SetNailShape(int nailType) {
  // All pieces are shown first so that a group hidden for an earlier nail type comes back.
  for (const auto& r : MrArray) {
    if (r) r->GetGameObject()->SetActive(true);
  }
  if (nailType == 1) {
    EndSetVisable(ShellRigArrayTop);
  } else if (nailType == 2) {
    EndSetVisable(ShellRigArrayLeft2);
    EndSetVisable(ShellRigArrayRight2);
  } else {
    EndSetVisable(ShellRigArrayLeft3);
    EndSetVisable(ShellRigArrayRight3);
  }
}

void NailShellControl::EndSetVisable(const RigArray& rigArray) {
  for (const auto& body : rigArray) {
    if (body) body->GetGameObject()->SetActive(false);
  }
}
