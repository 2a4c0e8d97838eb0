#include "game/flow/seams.h"

#include "engine/core/statics.h"

namespace {

template <class T>
struct Slot {
  std::shared_ptr<T> live;
  T fallback;
  T& Get() { return live ? *live : fallback; }
};

Slot<UIControlCalls> ui;
Slot<DecalCalls> decal;
Slot<MoveLimitCalls> moveLimit;
Slot<ADSDKCalls> adsdk;
Slot<LevelTransitions> transitions;

const engine::StaticReset kReset("Seams", [] { Seams::ResetClassState(); });

}  // namespace

UIControlCalls& Seams::UI() { return ui.Get(); }
DecalCalls& Seams::Decal() { return decal.Get(); }
MoveLimitCalls& Seams::MoveLimit() { return moveLimit.Get(); }
ADSDKCalls& Seams::ADSDK() { return adsdk.Get(); }
LevelTransitions& Seams::Transitions() { return transitions.Get(); }

void Seams::SetUI(std::shared_ptr<UIControlCalls> calls) { ui.live = std::move(calls); }
void Seams::SetDecal(std::shared_ptr<DecalCalls> calls) { decal.live = std::move(calls); }
void Seams::SetMoveLimit(std::shared_ptr<MoveLimitCalls> calls) { moveLimit.live = std::move(calls); }
void Seams::SetADSDK(std::shared_ptr<ADSDKCalls> calls) { adsdk.live = std::move(calls); }
void Seams::SetTransitions(std::shared_ptr<LevelTransitions> calls) { transitions.live = std::move(calls); }

void Seams::ResetClassState() {
  ui.live = nullptr;
  decal.live = nullptr;
  moveLimit.live = nullptr;
  adsdk.live = nullptr;
  transitions.live = nullptr;
}
