#include "game/live/painting/nail_tip.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "game/live/state/data.h"

namespace {

const engine::StaticReset kReset("NailTip", [] { NailTip::ResetClassState(); });

void SetHint(engine::Color c) {
  // No "OutNail" material is a content fault; the pulse then changes nothing visible.
  if (NailTip::shared.outNailMat) NailTip::shared.outNailMat->SetColor("_Color", c);
}

void ShowPhase() { SetHint({0.4f, 0.4f, 0.4f, Data::RATE * NailTip::shared.tipTimer / Data::TIPTIMER}); }

}  // namespace

void NailTip::Clear() {
  SetHint({1, 1, 1, 0});
  shared.isRun = false;
}

void NailTip::Run() { shared.isRun = true; }

void NailTip::RunFromStart() {
  shared.isRun = true;
  shared.tipTimer = 0;
  SetHint({1, 1, 1, 0});
}

void NailTip::UseMaterial(std::shared_ptr<engine::Material> material) { shared.outNailMat = std::move(material); }

void NailTip::Update() {
  const float dt = engine::Time::DeltaTime();
  if (isTiping && shared.isRun) {
    shared.tipTimer += dt;
    ShowPhase();
    if (shared.tipTimer >= Data::TIPTIMER) isTiping = false;
  }
  // Also in the frame in which the rise just ended, so the colour left at the turn is one frame
  // below the peak.
  if (!isTiping && shared.isRun) {
    shared.tipTimer -= dt;
    ShowPhase();
    if (shared.tipTimer <= 0) isTiping = true;
  }
}

void NailTip::ResetClassState() {
  shared = {};
}
