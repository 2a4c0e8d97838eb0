#pragma once
// What the hand asks of the play view, which is built above it and later: the number of steps
// of the finger, the next-step button of the step wheel, the next-finger (or photo) button, and
// the failure state when the clippers used up their hit points. Each call does nothing until the
// scene sets the play view's; the failure state's retry calls HandControl::ResetCurFinger.
#include <memory>

class HandPlayViewCalls {
 public:
  virtual ~HandPlayViewCalls() = default;
  /// PlayView.SetTotalStep: the finger's steps (layers + 1); the view lays out its step wheel.
  virtual void SetTotalStep(int totalStep) {}
  /// PlayView.PlayToolStep.ShowNextStepBtn: the current step is done.
  virtual void ShowNextStepBtn() {}
  /// PlayView.ShowNextFingerOrPhoto: the finger's last layer is painted.
  virtual void ShowNextFingerOrPhoto() {}
  /// The clippers pinched the finger once too often: the failure state, whose retry calls
  /// HandControl::ResetCurFinger.
  virtual void ShowClipperFailed() {}
};

class HandSeams {
 public:
  /// The play view's calls; the do-nothing default until set.
  static HandPlayViewCalls& PlayView();
  /// Null puts the default back.
  static void SetPlayView(std::shared_ptr<HandPlayViewCalls> calls);
  static void ResetClassState();
};
