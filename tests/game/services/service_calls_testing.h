#pragma once
// A recording stand-in for what the rating prompt and the notifications ask of the views and the
// daily rewards, installed as the scene's services seam.
#include <functional>
#include <memory>

#include "game/shared/seams.h"

namespace services_testing {

struct RecordedServiceCalls : ServiceCalls {
  bool dialogInScene = true;
  int confirms = 0, judged = 0, liveDaily = 0;
  std::function<void(bool)> answer;

  bool ShowConfirm(std::function<void(bool isYes)> callBack) override {
    if (!dialogInScene) return false;
    ++confirms;
    answer = std::move(callBack);
    return true;
  }
  void JudgeShowView() override { ++judged; }
  void ShowDailyReward() override { ++liveDaily; }

  /// Makes a fresh one the scene's seam.
  static std::shared_ptr<RecordedServiceCalls> Install() {
    auto calls = std::make_shared<RecordedServiceCalls>();
    Seams::SetServices(calls);
    return calls;
  }
};

}  // namespace services_testing
