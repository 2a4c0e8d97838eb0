#pragma once
// The rating prompt: the first finished level asks the player once, through the yes/no dialog, to
// rate the game in the store; every later one goes on to the daily reward check instead. Whether
// the question was asked is stored ("CallComment"), so it is never asked again, across restarts.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class CommentManager : public engine::Behaviour {
 public:
  static inline engine::Ref<CommentManager> Instance;
  /// The question was asked once (stored "CallComment" is 1).
  bool _isHasShowedComment = false;

  /// The question the first time; the daily reward check (DailyRewardManager.JudgeShowView)
  /// every time after. When no dialog can open, nothing is marked as asked and the daily check
  /// runs, so the question waits for a later level.
  void ShowComment();
  /// The dialog's answer: yes opens this game's page in the store; no does nothing.
  void AndroidComment(bool isYes);

  void Awake() override;

  static void ResetClassState();
};
