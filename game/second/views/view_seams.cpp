/*
 * Holds the replaceable hand, flow and prompt behind ViewSeams, one slot each, so views call them
 * without knowing who answers. The getters hand out what the slot holds, and the setters pass
 * ownership of a new part in.
 */
#include "game/second/views/view_seams.h"

#include "engine/core/statics.h"
#include "game/second/progress/daily_reward_manager.h"
#include "game/shared/seam_slot.h"

namespace {

// Without the rating prompt a finished level still offers the day's reward.
class DailyCheckOnly : public ViewPromptCalls {
 public:
  void ShowComment() override { DailyRewardManager::Instance().JudgeShowView(); }
};

SeamSlot<ViewHandCalls> hand;
SeamSlot<ViewFlowCalls> flow;
// The second type names the default; the two slots above fall back on their interface's own empty
// methods.
SeamSlot<ViewPromptCalls, DailyCheckOnly> prompt;

const engine::StaticReset kReset("ViewSeams", [] { ViewSeams::ResetClassState(); });

}  // namespace

ViewHandCalls& ViewSeams::Hand() { return hand.Get(); }
void ViewSeams::SetHand(std::shared_ptr<ViewHandCalls> calls) { hand.Set(std::move(calls)); }
ViewFlowCalls& ViewSeams::Flow() { return flow.Get(); }
void ViewSeams::SetFlow(std::shared_ptr<ViewFlowCalls> calls) { flow.Set(std::move(calls)); }
ViewPromptCalls& ViewSeams::Prompt() { return prompt.Get(); }
void ViewSeams::SetPrompt(std::shared_ptr<ViewPromptCalls> calls) { prompt.Set(std::move(calls)); }

void ViewSeams::ResetClassState() {
  hand.Reset();
  flow.Reset();
  prompt.Reset();
}
