/*
 * Keeps one hand and one level flow behind static accessors. Hand() and Flow() dereference their
 * slot unchecked, so each write to a slot has to leave an object in it; the setters and the reset
 * do so by falling back to the do-nothing base class.
 */
#include "game/frontend2/views/view_seams.h"

#include "engine/core/statics.h"
#include "game/progress/daily_reward_manager.h"

namespace {

const engine::StaticReset kReset("ViewSeams", [] { ViewSeams::ResetClassState(); });

std::unique_ptr<ViewHandCalls>& HandSlot() {
  static std::unique_ptr<ViewHandCalls> hand = std::make_unique<ViewHandCalls>();
  return hand;
}

std::shared_ptr<ViewFlowCalls>& FlowSlot() {
  static std::shared_ptr<ViewFlowCalls> flow = std::make_shared<ViewFlowCalls>();
  return flow;
}

void CheckDailyReward() { DailyRewardManager::Instance().JudgeShowView(); }

}  // namespace

std::function<void()> ViewSeams::ShowComment = CheckDailyReward;

ViewHandCalls& ViewSeams::Hand() { return *HandSlot(); }

void ViewSeams::SetHand(std::unique_ptr<ViewHandCalls> hand) {
  // Null brings back the default. The previous hand is destroyed here, so a reference kept from
  // Hand() would dangle: fetch it at each use.
  HandSlot() = hand ? std::move(hand) : std::make_unique<ViewHandCalls>();
}

ViewFlowCalls& ViewSeams::Flow() { return *FlowSlot(); }

void ViewSeams::SetFlow(std::shared_ptr<ViewFlowCalls> flow) {
  FlowSlot() = flow ? std::move(flow) : std::make_shared<ViewFlowCalls>();
}

void ViewSeams::ResetClassState() {
  HandSlot() = std::make_unique<ViewHandCalls>();
  FlowSlot() = std::make_shared<ViewFlowCalls>();
  ShowComment = CheckDailyReward;
}
