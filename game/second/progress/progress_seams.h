#pragma once
// What the second generation's progress asks of the views built above it: the home screen's gold
// and stars, and the daily reward view. The progress managers run (and are tested) before any
// view exists; the second generation's wiring sets the live calls once the view canvas is up.
#include <memory>

class ProgressViewCalls {
 public:
  virtual ~ProgressViewCalls() = default;
  /// StartView.RefreshView: the home screen shows the gold and stars just changed.
  virtual void RefreshStartView() {}
  /// DailyRewardView.Show: a daily reward is due.
  virtual void ShowDailyRewardView() {}
};

class ProgressSeams {
 public:
  /// The views' calls; the do-nothing default until set, and again after the class-wide reset.
  static ProgressViewCalls& Views();
  /// Null puts the default back.
  static void SetViews(std::shared_ptr<ProgressViewCalls> calls);
  static void ResetClassState();
};
