/*
 * Takes one finger through a level: StartPaint reads the layers, mounts a fresh nail and arms the
 * clippers, NailShellDrop counts the pieces, and StartBrush and BrushNextTex step through the
 * layers while BrushTex records progress. _texIndex holds the stage, -1 for clipping and the layer
 * from 0 up for painting. _texList and _texColorDic are filled together, so position k in one
 * matches key k in the other. At the end the layers are composed into one picture on a new nail.
 */
#include "game/second/hand/finger_control.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/object_template.h"
#include "game/second/hand/asset_bundle_manager.h"
#include "game/second/hand/camera_control.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/hand/paint_tool_control.h"

namespace {
constexpr int kMaxLayers = 3;

// Stretches 0 to 0.88 onto 0 to 1: a progress of 0.44 scores 0.5, and 0.88 or more scores 1.
float LayerScore(float progress) { return std::clamp(progress / FingerControl::kFullLayer, 0.0f, 1.0f); }
}  // namespace

int CurrentNailType() {
  const PaintAssetBundleMananger* packages = PaintAssetBundleMananger::Instance.Get();
  if (!packages) return 1;
  auto it = packages->_dic.find(packages->_curAbName);
  // The configuration is asked only when the current name has a package that is not null; until
  // then type 1 serves, without a warning.
  if (it == packages->_dic.end() || !it->second) return 1;
  const int type = packages->GetConfigNailType();
  if (type < 1 || type > 3) {
    engine::Log::Warning("Hand: {} asks for nail type {}; nail 1 is used", packages->_curAbName, type);
    return 1;
  }
  return type;
}

void FingerControl::ChangeNail() {
  // The old nail is destroyed before its successor is created, so two never sit under the same
  // parent. A failure further down therefore leaves the finger with no nail, and the other methods
  // check for that.
  if (_nailControl) GetGameObject()->GetScene()->DestroyImmediate(_nailControl->GetGameObject());
  _nailControl = nullptr;
  const int type = CurrentNailType();
  const std::string name = "Nail" + std::to_string(type);
  auto tpl = AssetBundleManager::Instance ? AssetBundleManager::Instance->GetGameObject(name) : nullptr;
  engine::Transform* parent = NailParentTrans ? NailParentTrans.Get() : GetTransform();
  engine::GameObject* nail = tpl ? engine::Instantiate(tpl, parent) : nullptr;
  NailControl* control = nail ? nail->GetComponent<NailControl>() : nullptr;
  if (!control) {
    engine::Log::Error("Hand: finger {} gets no nail: {}", _index,
                       !tpl ? "no template \"" + name + "\"" : "\"" + name + "\" has no nail control");
    if (nail) GetGameObject()->GetScene()->DestroyImmediate(nail);
    return;
  }
  engine::Transform* t = nail->GetTransform();
  // The local pose is reset so that the parent alone decides where the nail sits, whatever pose
  // the template was saved with.
  t->SetLocalPosition(engine::Vec3{0, 0, 0});
  t->SetLocalEulerAngles(engine::Vec3{0, 0, 0});
  t->SetLocalScale(engine::Vec3{1, 1, 1});
  _nailControl = control;
}

void FingerControl::LoadPaintTexture() {
  _texList.clear();
  _texColorDic.clear();
  const PaintAssetBundleMananger* packages = PaintAssetBundleMananger::Instance.Get();
  for (int k = 1; k <= kMaxLayers && packages; ++k) {
    auto tex = packages->GetTexture2D("nail" + std::to_string(_index) + "_" + std::to_string(k));
    // Stopping at the first gap keeps the layers contiguous: with pictures 1 and 3 but no 2, only
    // layer 1 is used.
    if (!tex) break;
    if (!_texList.empty() && (tex->Width() != _texList[0]->Width() || tex->Height() != _texList[0]->Height())) {
      engine::Log::Error("Hand: layer {} of finger {} is {} x {}, not the size of layer 1; it is left out", k,
                         _index, tex->Width(), tex->Height());
      break;
    }
    _texList.push_back(tex);
    // Keys start at 0 while the picture names start at 1, so \"nail2_1\" lands under key 0.
    _texColorDic[k - 1] = tex->GetPixels();
  }
  // The extra step is the clipping: three layers make four steps.
  HandSeams::PlayView().SetTotalStep(LayerCount() + 1);
}

void FingerControl::ArmForClipping() {
  // Callers must have made sure of a nail and at least one layer. The width alone is passed
  // because StartPaint refuses a first layer that is not square.
  _nailControl->Init(_texList[0]->Width());
  if (PaintToolControl::Instance) {
    PaintToolControl::Instance->SetTargetLook(_nailControl->GetTransform(), _nailControl->ClipperTargetTrans.Get(),
                                              _index, GetTransform());
  }
}

void FingerControl::StartPaint() {
  LoadPaintTexture();
  _nailShellDropCount = 0;
  if (_texList.empty() || _texList[0]->Width() != _texList[0]->Height()) {
    engine::Log::Error("Hand: finger {} cannot start: the level has no square layer \"nail{}_1\"", _index, _index);
    return;
  }
  if (CameraControl::Instance) CameraControl::Instance->SetPos(CameraPos);
  GetTransform()->SetLocalEulerAngles(PaintRotate);
  // A fresh nail every start: the hand made its nails before any level was chosen (the level's
  // own shape comes in here), and a finger played before has lost its shell.
  ChangeNail();
  if (!_nailControl) return;
  ArmForClipping();
  _brushProgressTotal = 0;
  _brushProgress = 0;
  _texIndex = -1;
}

void FingerControl::ResetProgress() {
  ChangeNail();
  // ChangeNail may have failed, and a finger that read no layers has no width to arm with; either
  // way the counters stay untouched.
  if (!_nailControl || _texList.empty()) return;
  ArmForClipping();
  _brushProgressTotal = 0;
  _brushProgress = 0;
  _nailShellDropCount = 0;
  _texIndex = -1;
}

void FingerControl::EndPaint() {
  if (_nailControl) _nailControl->EndPaint();
}

void FingerControl::NailShellDrop() {
  _nailShellDropCount += 1;
  if (_nailControl && _nailShellDropCount >= _nailControl->TotalShellCount) HandSeams::PlayView().ShowNextStepBtn();
}

void FingerControl::StartBrush() {
  if (!_nailControl || _texColorDic.empty() || !PaintToolControl::Instance) {
    engine::Log::Error("Hand: finger {} cannot start painting: it was not started", _index);
    return;
  }
  // The call that ends the rig's clipping also returns the footprint, so it has to come before the
  // nail's StartPaint, which needs it.
  auto footprint = PaintToolControl::Instance->NailShellEnd();
  _texIndex = 0;
  _brushProgress = 0;
  // No hint on the first layer: the bare nail shows what to cover.
  _nailControl->StartPaint(_texColorDic[0], footprint, false);
}

void FingerControl::BrushNextTex() {
  // An index of -1 means clipping is still on, where StartBrush is the way forward; with three
  // layers, index 2 is the last and is refused too.
  if (!_nailControl || _texIndex < 0 || _texIndex + 1 >= LayerCount() || !PaintToolControl::Instance) {
    engine::Log::Error("Hand: finger {} has no layer after layer {}", _index, _texIndex + 1);
    return;
  }
  auto footprint = PaintToolControl::Instance->ShowNextBrush();
  _texIndex += 1;
  _nailControl->StartPaint(_texColorDic[_texIndex], footprint, true);
  // The layer just left is banked before its progress is cleared, since GetStarRate adds only the
  // current layer on top of the total. A layer left at 0.95 banks 1, not 0.95.
  _brushProgressTotal += LayerScore(_brushProgress);
  _brushProgress = 0;
}

void FingerControl::SetShowBlend(bool isShowBlend) {
  if (_nailControl) _nailControl->SetShowBlend(isShowBlend);
}

void FingerControl::BrushTex(engine::Vec2 hitUv) {
  if (!_nailControl || _texIndex < 0) return;
  _brushProgress = _nailControl->BrushTex(hitUv);
  // This threshold lies above kFullLayer, so when the button appears the layer already counts in
  // full and IsCurStepComplete is true.
  if (_brushProgress > kLayerDone) {
    if (_texIndex < LayerCount() - 1) {
      HandSeams::PlayView().ShowNextStepBtn();
    } else {
      HandSeams::PlayView().ShowNextFingerOrPhoto();
    }
  }
}

bool FingerControl::IsCurStepComplete() const {
  // While painting, only the current layer decides; the checks below apply to clipping alone.
  if (_texIndex >= 0) return _brushProgress >= kFullLayer;
  if (!_nailControl) return false;
  const NailShellControl* shell = _nailControl->NailShellControl.Get();
  // Clipping is counted piece by piece here; the shell's own groups never all report.
  return (shell && (shell->GetStarRate() == 10 || shell->IsCutAll())) ||
         _nailShellDropCount >= _nailControl->TotalShellCount;
}

int FingerControl::GetStarRate() const {
  if (_texList.empty()) return 0;
  const int shell = _nailControl && _nailControl->NailShellControl ? _nailControl->NailShellControl->GetStarRate() : 0;
  // With three layers, one banked in full and the current at 0.44, this is (1 + 0.5) / 3 * 10 = 5.
  // The cast drops fractions, so one full layer of three gives 3, before the shell's own rate is
  // added.
  return static_cast<int>((_brushProgressTotal + LayerScore(_brushProgress)) / LayerCount() * 10) + shell;
}

void FingerControl::EndGameCreateOriginNail() {
  ChangeNail();
  // The finished nail is the one without its shell: the fresh nail's pieces would stand round
  // the design as if never clipped (also on a finger a skip never reached).
  if (_nailControl && _nailControl->NailShellControl) _nailControl->NailShellControl->GetGameObject()->SetActive(false);
  if (!_nailControl || _texList.empty()) return;
  // The design is written into a copy, so the package's own layer 1 texture keeps its pixels for
  // the next start.
  auto tex1 = CloneTexture2D(*_texList[0]);
  // The count check matters: indexing a missing key would create an empty layer, which
  // BlendTexture would reject for its size instead of skipping.
  auto layer = [&](int k) { return _texColorDic.count(k) ? &_texColorDic[k] : nullptr; };
  // With a second layer present this overwrites _texColorDic[0] with the composed picture;
  // LoadPaintTexture brings the plain layer back.
  BlendTexture(*tex1, _texColorDic[0], layer(1), layer(2));
  if (!_nailControl->NailMr) return;
  auto mat = _nailControl->NailMr->GetMaterial();
  mat->SetTexture("_MainTex", tex1);
  mat->SetColor("_Color", engine::Color::White());
  if (_nailControl->NailShellControl) _nailControl->NailShellControl->ChangeMaterial(mat);
}

void FingerControl::FrameUpdate() {
  if (_nailControl) _nailControl->FrameUpdate();
}

std::shared_ptr<engine::Texture2D> FingerControl::CloneTexture2D(const engine::Texture2D& texture) {
  auto copy = std::make_shared<engine::Texture2D>(texture);
  copy->Apply();
  return copy;
}

void FingerControl::BlendTexture(engine::Texture2D& tex1, std::vector<engine::Color>& color1Array,
                                 const std::vector<engine::Color>* color2Array,
                                 const std::vector<engine::Color>* color3Array) {
  if (!color2Array) return;
  const size_t n = color1Array.size();
  // The loop indexes all layers with one counter, so their sizes must agree first, and with the
  // texture too: 512 x 512 needs 262144 colours.
  if (color2Array->size() != n || (color3Array && color3Array->size() != n) ||
      n != static_cast<size_t>(tex1.Width()) * tex1.Height()) {
    engine::Log::Error("Hand: layers of different sizes cannot be composed; the nail shows layer 1");
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    const engine::Color c2 = (*color2Array)[i];
    // The upper layer's alpha is its weight: red 0.2 under red 1.0 at alpha 0.5 gives 0.6. Layer 3
    // is then laid over that result, so the order of the two blends matters.
    engine::Color c = engine::Color::Lerp(color1Array[i], c2, c2.a);
    if (color3Array) c = engine::Color::Lerp(c, (*color3Array)[i], (*color3Array)[i].a);
    color1Array[i] = c;
  }
  tex1.SetPixels(color1Array);
  tex1.Apply();
}
