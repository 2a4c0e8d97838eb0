/*
 * Two dialogs that act once per showing: the fail dialog's button sends the flow back to the
 * finger, the confirm dialog passes yes or no to the callback it was shown with. An inactive
 * dialog ignores presses.
 */
#include "game/second/views/small_views.h"

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "game/second/views/view_seams.h"

namespace {

const engine::StaticReset kFailReset("FailView", [] { FailView::ResetClassState(); });
const engine::StaticReset kConfirmReset("ConfirmView", [] { ConfirmView::ResetClassState(); });

}  // namespace

void FailView::ResetClassState() { Instance = nullptr; }

void FailView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void FailView::Init() {
  Instance = this;
  Hide();
}

void FailView::Show() { GetGameObject()->SetActive(true); }
void FailView::OnClickBtn() {
  if (!GetGameObject()->ActiveSelf()) return;
  // Hidden first, so a second press cannot ask for another retry.
  Hide();
  ViewSeams::Flow().RetryFinger();
}
void FailView::Hide() { GetGameObject()->SetActive(false); }

void ConfirmView::ResetClassState() { Instance = nullptr; }

void ConfirmView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void ConfirmView::Init() {
  Instance = this;
  Hide();
}

void ConfirmView::Show(std::function<void(bool)> callBack) {
  // A Show over an unanswered question replaces its callback, which is then not called.
  _callBack = std::move(callBack);
  GetGameObject()->SetActive(true);
}

void ConfirmView::OnClickYes() { Answer(true); }
void ConfirmView::OnClickNo() { Answer(false); }

void ConfirmView::Answer(bool yes) {
  // One answer a showing: a second press, or a press after the dialog went, answers nothing.
  if (!GetGameObject()->ActiveSelf()) return;
  // Taken out, and the dialog hidden, before the call, so the callback can show a new question
  // without losing it.
  std::function<void(bool)> callBack = std::move(_callBack);
  _callBack = nullptr;
  Hide();
  if (callBack) callBack(yes);
}

void ConfirmView::Hide() { GetGameObject()->SetActive(false); }
