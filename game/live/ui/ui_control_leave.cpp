// The question before a level worked on is left: home asks "Leave this level?", a skip says that
// the painted nails are not kept before its advertisement is asked for. Nothing happens until the
// player answers, and staying leaves play as it was.
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/live/ui/ui_control.h"

namespace {

void SetLine(const engine::Ref<engine::Text>& text, const char* line) {
  if (engine::Text* t = text.Get()) t->SetText(line);
}

bool PlayAtRestShown() {
  return UIControl::shared.UIState == UIControl::Screen::InGame &&
         UIControl::shared.UIWanna == UIControl::Screen::InGame;
}

}  // namespace

bool UIControl::Asking() const { return leaving_ != Leaving::None; }

void UIControl::PressHome() {
  if (!PlayAtRestShown() || Asking()) return;
  if (UiSeams::LevelFlow().WorkedOn() && LeaveDialog) {
    Ask(Leaving::Home);
    return;
  }
  GoHome();
}

void UIControl::PressSkip() {
  if (Asking()) return;
  if (PlayAtRestShown() && UiSeams::LevelFlow().WorkedOn() && LeaveDialog) {
    Ask(Leaving::Skip);
    return;
  }
  Btn_JumpLevel();
}

void UIControl::GoHome() {
  if (Pressed(&UIControl::Btn_BackHome)) UiSeams::LevelFlow().BackToMenu();
}

void UIControl::Ask(Leaving what) {
  leaving_ = what;
  const bool home = what == Leaving::Home;
  SetLine(LeaveQuestion, home ? kLeaveQuestion : kSkipQuestion);
  SetLine(LeaveNote, home ? kLeaveNote : kSkipNote);
  // Leaving takes one answer, the skip another (its advertisement's).
  if (LeaveConfirmBtn) LeaveConfirmBtn->GetGameObject()->SetActive(home);
  if (SkipConfirmBtn) SkipConfirmBtn->GetGameObject()->SetActive(!home);
  LeaveDialog->SetActive(true);
}

void UIControl::CloseQuestion() {
  leaving_ = Leaving::None;
  if (LeaveDialog) LeaveDialog->SetActive(false);
}

void UIControl::PressLeave() {
  const Leaving asked = leaving_;
  CloseQuestion();
  if (!PlayAtRestShown()) return;
  if (asked == Leaving::Home) GoHome();
  if (asked == Leaving::Skip) Btn_JumpLevel();
}

void UIControl::PressStay() { CloseQuestion(); }

void UIControl::KeepQuestionOnPlay() {
  if (Asking() && !PlayAtRestShown()) CloseQuestion();
}
