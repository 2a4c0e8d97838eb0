/*
 * Keeps the view calls in one file-wide slot, so progress code can call Views() without asking
 * whether a view exists yet.
 */
#include "game/second/progress/progress_seams.h"

#include "engine/core/statics.h"
#include "game/shared/seam_slot.h"

namespace {
SeamSlot<ProgressViewCalls> views;
const engine::StaticReset kReset("ProgressSeams", [] { ProgressSeams::ResetClassState(); });
}  // namespace

ProgressViewCalls& ProgressSeams::Views() { return views.Get(); }
void ProgressSeams::SetViews(std::shared_ptr<ProgressViewCalls> calls) { views.Set(std::move(calls)); }
void ProgressSeams::ResetClassState() { views.Reset(); }
