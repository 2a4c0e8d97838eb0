#include "game/second/hand/hand_seams.h"

#include "engine/core/statics.h"

namespace {
std::shared_ptr<HandPlayViewCalls>& Current() {
  static std::shared_ptr<HandPlayViewCalls> calls;
  return calls;
}
HandPlayViewCalls& Default() {
  static HandPlayViewCalls calls;
  return calls;
}
const engine::StaticReset kReset("HandSeams", [] { HandSeams::ResetClassState(); });
}  // namespace

HandPlayViewCalls& HandSeams::PlayView() { return Current() ? *Current() : Default(); }
void HandSeams::SetPlayView(std::shared_ptr<HandPlayViewCalls> calls) { Current() = std::move(calls); }
void HandSeams::ResetClassState() { Current().reset(); }
