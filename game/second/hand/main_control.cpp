/*
 * Puts the selected skin on the home screen's hand and moves the camera between the home view and
 * the start of a game. Init sets Instance and applies the skin; Show and StartGame act on the
 * shared CameraControl, and StartGame ends by hiding the hand once its callback has run.
 */
#include "game/second/hand/main_control.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "game/second/hand/camera_control.h"
#include "game/second/progress/data_manager.h"

namespace {
const engine::StaticReset kReset("MainControl", [] { MainControl::ResetClassState(); });
constexpr float kStartMoveSeconds = 1.0f;
}  // namespace

bool PutHandSkin(engine::MeshRenderer* renderer, int skin) {
  const std::string path = "Textrue/Skin" + std::to_string(skin);
  auto texture = engine::Resources::Load<engine::Texture2D>(path);
  auto material = renderer ? renderer->SharedMaterial() : nullptr;
  if (!texture || !material) {
    // When both are missing, the message names the texture path.
    engine::Log::Error("Hand: skin {} cannot be shown: {}", skin,
                       texture ? "the hand has no renderer or material" : "no texture \"" + path + "\"");
    return false;
  }
  material->SetTexture("_MainTex", texture);
  return true;
}

void MainControl::ResetClassState() { Instance = nullptr; }
void MainControl::OnDestroy() {
  // A newer control may already have become Instance; destroying the old one must not clear it.
  if (Instance.Get() == this) Instance = nullptr;
}

void MainControl::Init() {
  Instance = this;
  ConfirmHandColor();
}

void MainControl::ConfirmHandColor() { PutHandSkin(HandMr.Get(), DataManager::Instance().HandSkinSelect()); }

void MainControl::Show() {
  if (MainObj) MainObj->SetActive(true);
  if (CameraControl::Instance) CameraControl::Instance->SetPos(MainCameraPos);
}

void MainControl::StartGame(std::function<void()> callBack) {
  if (!CameraControl::Instance) {
    engine::Log::Error("Hand: no camera to move into the game");
    // Without a camera the callback still runs, so the game starts without the move.
    if (callBack) callBack();
    Hide();
    return;
  }
  engine::Tween::Move(CameraControl::Instance->GetTransform(), StartCameraPos, kStartMoveSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([this, self = engine::Ref<MainControl>(this), callBack = std::move(callBack)] {
        // The callback may destroy this object, so self is tested after it and before Hide touches
        // a member.
        if (callBack) callBack();
        if (self) Hide();
      });
}

void MainControl::Hide() {
  if (MainObj) MainObj->SetActive(false);
}
