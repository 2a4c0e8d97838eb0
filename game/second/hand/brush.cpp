/*
 * Turns a held pointer into paint: each frame a ray through the brush tip is tested, and a hit on
 * nail or shell sends its texture coordinate through HandControl to the finger being worked on.
 * The same touch swaps the head objects, hides the hint and drives the haptics.
 */
#include "game/second/hand/brush.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/hand/tool_rays.h"
#include "game/shared/haptic.h"

void Brush::Show(int index, int fingerIndex) {
  GetGameObject()->SetActive(true);
  const std::string name = "brush" + std::to_string(fingerIndex) + "_" + std::to_string(index);
  auto tex = PaintAssetBundleMananger::Instance ? PaintAssetBundleMananger::Instance->GetTexture2D(name) : nullptr;
  auto mat = HeadMr ? HeadMr->SharedMaterial() : nullptr;
  if (tex && mat) mat->SetColor("_Color", tex->GetPixel(0, 0));
}

void Brush::Hide() { GetGameObject()->SetActive(false); }

void Brush::Update() {
  // The resting look is set first, so every return below leaves it in place unless the touching
  // branch swaps the heads.
  if (NormalHeadObj) NormalHeadObj->SetActive(true);
  if (BrushHeadObj) BrushHeadObj->SetActive(false);
  HandControl* hand = HandControl::Instance.Get();
  const float now = static_cast<float>(engine::Time::TimeSinceStart());
  if (!engine::Input::GetMouseButton(0)) {
    if (hand) hand->SetShowBlend(true);
    return;
  }
  const auto hit = CastThrough(TriggerPosTrans.Get());
  engine::GameObject* touched = hit ? hit->GetGameObject() : nullptr;
  if (touched && (touched->CompareTag("Nail") || touched->CompareTag("NailShell"))) {
    if (hand) {
      hand->SetShowBlend(false);
      hand->BrushTex(hit->textureCoord);
    }
    _lastNoBlendTime = now;
    const float mx = engine::Input::GetAxis("Mouse X"), my = engine::Input::GetAxis("Mouse Y");
    // The added 0.1 keeps the division below finite at rest; a speed of 0.9 gives one pulse per
    // second.
    const float speed = std::sqrt(mx * mx + my * my);
    // At rest one pulse per 10 s; the faster the stroke, the quicker they come.
    if (now - _lastVibrateTime > 1 / (speed + 0.1f)) {
      Haptic::Medium();
      _lastVibrateTime = now;
    }
    if (NormalHeadObj) NormalHeadObj->SetActive(false);
    if (BrushHeadObj) BrushHeadObj->SetActive(true);
    return;
  }
  // Short gaps in a stroke keep the hint hidden: after a touch at 2.0 s it returns past 2.5 s.
  if (hand && now - _lastNoBlendTime > kHintBack) hand->SetShowBlend(true);
}
