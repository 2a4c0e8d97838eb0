/*
 * Chooses between the one-time rating question and the daily check. Awake must run before
 * ShowComment, since it loads the stored mark that decides.
 */
#include "game/services/comment_manager.h"

#include "engine/core/statics.h"
#include "game/services/set_view.h"
#include "game/shared/seams.h"
#include "game/shared/stored_settings.h"

namespace {
const engine::StaticReset kReset("CommentManager", [] { CommentManager::ResetClassState(); });
}

void CommentManager::ResetClassState() { Instance = {}; }

void CommentManager::Awake() {
  Instance = this;
  _isHasShowedComment = StoredSettings::Get(stored::kCallComment) == 1;
}

void CommentManager::ShowComment() {
  if (_isHasShowedComment) {
    Seams::Services().JudgeShowView();
    return;
  }
  engine::Ref<CommentManager> self = this;
  const bool opened = Seams::Services().ShowConfirm([self](bool isYes) {
    if (self) self->AndroidComment(isYes);
  });
  if (!opened) {
    Seams::Services().JudgeShowView();
    return;
  }
  // Marked once the dialog opens, not when it is answered, so a no, or quitting without an answer,
  // also uses up the question.
  _isHasShowedComment = true;
  StoredSettings::Set(stored::kCallComment, 1);
}

void CommentManager::AndroidComment(bool isYes) {
  if (isYes) SetView::OpenStoreDetails();
}
