/*
 * Holds the play view's calls in one file-local slot that the registered static reset clears, so a
 * replaced set does not outlive it.
 */
#include "game/second/hand/hand_seams.h"

#include "engine/core/statics.h"
#include "game/shared/seam_slot.h"

namespace {

SeamSlot<HandPlayViewCalls> playView;

const engine::StaticReset kReset("HandSeams", [] { HandSeams::ResetClassState(); });

}  // namespace

HandPlayViewCalls& HandSeams::PlayView() { return playView.Get(); }
void HandSeams::SetPlayView(std::shared_ptr<HandPlayViewCalls> calls) { playView.Set(std::move(calls)); }
void HandSeams::ResetClassState() { playView.Reset(); }
