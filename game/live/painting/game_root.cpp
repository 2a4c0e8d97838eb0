#include "game/live/painting/game_root.h"

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/render/graphics.h"
#include "game/live/state/object_data.h"

namespace {

const engine::StaticReset kReset("GameRoot", [] { GameRoot::ResetClassState(); });

// A missing "Reset" material or render target is a fault of the build's content and is not
// reported here; the wipe simply does not happen.
void BlitReset(int times) {
  if (!GameRoot::shared.resetMat || !GameRoot::shared.renderTexture) return;
  for (int i = 0; i < times; ++i) engine::Graphics::Blit(*GameRoot::shared.resetMat, *GameRoot::shared.renderTexture);
}

}  // namespace

void GameRoot::Start() {
  ClearRenderTxtrue();
  engine::Application::SetTargetFrameRate(60);
}

void GameRoot::ClearRenderTxtrue() {
  shared.resetMat = ObjectData::MaterialRegister(ObjectData::RESETMAT);
  for (int finger = 1; finger <= 5; ++finger) {
    shared.renderTexture = ObjectData::RenderTextrueRegister(finger);
    BlitReset(10);
  }
}

void GameRoot::ClearTextrueByKey(int fingerId) {
  shared.resetMat = ObjectData::MaterialRegister(ObjectData::RESETMAT);
  shared.renderTexture = ObjectData::RenderTextrueRegister(fingerId);
  BlitReset(11);
}

void GameRoot::ResetClassState() {
  shared = {};
}
