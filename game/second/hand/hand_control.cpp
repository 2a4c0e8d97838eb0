/*
 * Builds the hand's fingers from templates and passes the tools' calls to the one being worked on.
 * Init fills _fingerControlList, StartGame begins with its first entry and ChangeFinger moves to
 * the next. Cuts, strokes and step changes all go through CurFinger, which gives null when the
 * index is outside the list, so they do nothing without a finger. For the closing view,
 * EndGameSetPos moves the fingers under their end parents and EndGameCreateOriginNail gives them
 * their finished designs.
 */
#include "game/second/hand/hand_control.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/object_template.h"
#include "game/second/hand/asset_bundle_manager.h"
#include "game/second/hand/camera_control.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/main_control.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/progress/data_manager.h"

namespace {
const engine::StaticReset kReset("HandControl", [] { HandControl::ResetClassState(); });
}  // namespace

void HandControl::ResetClassState() { Instance = nullptr; }
void HandControl::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void HandControl::Init() {
  Instance = this;
  // Emptied first, so a repeated Init does not leave earlier entries ahead of the new ones.
  _fingerControlList.clear();
  for (size_t i = 1; i <= FingerParentTransArray.size(); ++i) {
    const std::string name = "Finger1_" + std::to_string(i);
    auto tpl = AssetBundleManager::Instance ? AssetBundleManager::Instance->GetGameObject(name) : nullptr;
    engine::GameObject* finger = tpl ? engine::Instantiate(tpl, FingerParentTransArray[i - 1].Get()) : nullptr;
    FingerControl* control = finger ? finger->GetComponent<FingerControl>() : nullptr;
    if (!control) {
      engine::Log::Error("Hand: finger {} is left out: {}", i,
                         !tpl ? "no template \"" + name + "\"" : "\"" + name + "\" has no finger control");
      // A finger left out shifts the list: without finger 2, position 1 holds finger 3. The number
      // given to the control's Init stays the true one, so use _index, not the position, where the
      // finger number matters.
      continue;
    }
    finger->SetName("Finger" + std::to_string(i));
    control->Init(static_cast<int>(i));
    control->ChangeNail();
    _fingerControlList.push_back(control);
    // Unless a renderer is already set, the first finger that has one supplies it;
    // ConfirmHandColor below puts the chosen skin on it.
    if (!HandMr) HandMr = finger->GetComponent<engine::MeshRenderer>();
  }
  ShowOrHideOil(false);
  ConfirmHandColor();
}

void HandControl::ConfirmHandColor() { PutHandSkin(HandMr.Get(), DataManager::Instance().HandSkinSelect()); }

void HandControl::ShowOrHideOil(bool visible) {
  if (OilObj) OilObj->SetActive(visible);
}

void HandControl::SetOilColor() {
  // This is the name Brush::Show builds for finger 1 and index 1, and the same pixel is read, so
  // the oil matches that brush.
  auto tex = PaintAssetBundleMananger::Instance ? PaintAssetBundleMananger::Instance->GetTexture2D("brush1_1") : nullptr;
  auto mat = OilMr ? OilMr->SharedMaterial() : nullptr;
  if (tex && mat) mat->SetColor("_Color", tex->GetPixel(0, 0));
}

FingerControl* HandControl::CurFinger() const {
  if (_curFingerIndex < 0 || _curFingerIndex >= static_cast<int>(_fingerControlList.size())) return nullptr;
  return _fingerControlList[_curFingerIndex].Get();
}

void HandControl::PlaceOil() {
  FingerControl* f = CurFinger();
  if (!OilObj || !f) return;
  engine::Transform* nail = f->NailParentTrans ? f->NailParentTrans.Get() : f->GetTransform();
  engine::Transform* oil = OilObj->GetTransform();
  const engine::Vec3 at = nail->Position() + kOilBesideNail;
  // Only x and z follow the nail; the oil keeps its own height.
  oil->SetPosition({at.x, oil->Position().y, at.z});
}

void HandControl::StartGame() {
  // Back in the hand from the last game's end parents, where they stood: a finger's pose while it
  // is painted is its own under its finger parent.
  for (const auto& f : _fingerControlList) {
    // The parent is looked up by finger number, since list positions shift when a finger was left
    // out.
    const int i = f ? f->_index - 1 : -1;
    if (i < 0 || i >= static_cast<int>(FingerParentTransArray.size()) || !FingerParentTransArray[i]) continue;
    // A finger already under its own parent is skipped, so the first game after Init changes
    // nothing here.
    if (f->GetTransform()->Parent() != FingerParentTransArray[i].Get())
      f->GetTransform()->SetParent(FingerParentTransArray[i].Get(), true);
  }
  _curFingerIndex = 0;
  if (FingerControl* f = CurFinger()) f->StartPaint();
  SetOilColor();
  // Placed after StartPaint has turned the finger, because the spot is measured from the nail
  // parent's world position.
  PlaceOil();
  ShowOrHideOil(true);
}

void HandControl::ChangeFinger() {
  // Checked before the index moves, so a refused call keeps the current finger: with five fingers,
  // index 4 goes no further.
  if (_curFingerIndex + 1 >= static_cast<int>(_fingerControlList.size())) {
    engine::Log::Error("Hand: finger {} is the last; there is no next finger", _curFingerIndex + 1);
    return;
  }
  _curFingerIndex += 1;
  if (FingerControl* f = CurFinger()) f->StartPaint();
  PlaceOil();
}

engine::Vec3 HandControl::GetNextFingerCameraPos() const {
  const int next = _curFingerIndex + 1;
  // On the last finger there is no next entry, and the current finger's camera position is
  // returned, or zero without a finger.
  if (next < static_cast<int>(_fingerControlList.size()) && _fingerControlList[next])
    return _fingerControlList[next]->CameraPos;
  FingerControl* f = CurFinger();
  return f ? f->CameraPos : engine::Vec3{0, 0, 0};
}

void HandControl::ResetCurFinger() {
  if (FingerControl* f = CurFinger()) f->ResetProgress();
}
void HandControl::NailShellDrop() {
  if (FingerControl* f = CurFinger()) f->NailShellDrop();
}
void HandControl::StartBrush() {
  if (FingerControl* f = CurFinger()) f->StartBrush();
}
void HandControl::SetShowBlend(bool isShowBlend) {
  if (FingerControl* f = CurFinger()) f->SetShowBlend(isShowBlend);
}
void HandControl::BrushTex(engine::Vec2 hitUv) {
  if (FingerControl* f = CurFinger()) f->BrushTex(hitUv);
}
void HandControl::BrushNextTex() {
  if (FingerControl* f = CurFinger()) f->BrushNextTex();
}
bool HandControl::IsCurStepComplete() const {
  FingerControl* f = CurFinger();
  return f && f->IsCurStepComplete();
}
int HandControl::GetCurFingerStarRate() const {
  FingerControl* f = CurFinger();
  return f ? f->GetStarRate() : 0;
}
void HandControl::FrameUpdate() {
  if (FingerControl* f = CurFinger()) f->FrameUpdate();
}

int HandControl::GetStarRate() const {
  int sum = 0;
  for (const auto& f : _fingerControlList) {
    // A finger that has read no layers adds 0.
    if (f) sum += f->GetStarRate();
  }
  return sum;
}

void HandControl::EndGameSetPos() {
  // Fingers and end parents are paired by list position, and the shorter list ends the loop;
  // further fingers stay where they are.
  for (size_t i = 0; i < FingerEndParentTransArray.size() && i < _fingerControlList.size(); ++i) {
    FingerControl* f = _fingerControlList[i].Get();
    if (!f) continue;
    f->EndPaint();
    engine::Transform* t = f->GetTransform();
    t->SetParent(FingerEndParentTransArray[i].Get(), false);
    // Clearing the local pose removes the painting angles set by StartPaint, so the end parent
    // alone decides how the finger lies.
    t->SetLocalPosition(engine::Vec3{0, 0, 0});
    t->SetLocalEulerAngles(engine::Vec3{0, 0, 0});
    t->SetLocalScale(engine::Vec3{1, 1, 1});
  }
  if (!_fingerControlList.empty() && _fingerControlList[0] && CameraControl::Instance)
    CameraControl::Instance->SetPos(_fingerControlList[0]->CameraPos);
}

std::vector<engine::Vec3> HandControl::NailCorners() const {
  std::vector<engine::Vec3> corners;
  for (const auto& f : _fingerControlList) {
    const NailControl* nail = f ? f->_nailControl.Get() : nullptr;
    engine::MeshRenderer* surface = nail ? nail->NailMr.Get() : nullptr;
    const engine::MeshFilter* filter =
        surface ? surface->GetGameObject()->GetComponent<engine::MeshFilter>() : nullptr;
    // Nails without a mesh are skipped, so the result holds eight points per nail found and may be
    // empty.
    if (!filter || !filter->SharedMesh()) continue;
    const engine::Bounds& b = filter->SharedMesh()->GetBounds();
    const engine::Transform* t = surface->GetGameObject()->GetTransform();
    for (int i = 0; i < 8; ++i) {
      // Each bit of i picks min or max on one axis: i = 5 has bits 1 and 4 set and gives max x,
      // min y, max z.
      const engine::Vec3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
      // The corners are transformed one by one, so the nail's rotation and scale are kept instead
      // of being widened into an upright box.
      corners.push_back(t->TransformPoint(corner));
    }
  }
  return corners;
}

void HandControl::EndGameCreateOriginNail() {
  for (const auto& f : _fingerControlList) {
    if (f) f->EndGameCreateOriginNail();
  }
}
