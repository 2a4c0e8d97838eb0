/*
 * Moves the stored box progress on by a step when the box view is shown, then animates the picture
 * and label to catch up. When the fill ends, the new progress decides the button: a part-filled
 * box leads back to play, a full one to BoxRewardOpenView, which pays and empties it. The two
 * views find each other through the Instance that each sets in Init, and both read or change the
 * same BoxRewardManager.
 */
#include "game/second/views/box_reward_view.h"

#include "engine/core/statics.h"
#include "engine/tween/tween.h"
#include "game/second/progress/box_reward_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/play_view.h"
#include "game/second/views/view_util.h"

namespace {

const engine::StaticReset kBoxReset("BoxRewardView", [] { BoxRewardView::ResetClassState(); });
const engine::StaticReset kOpenReset("BoxRewardOpenView", [] { BoxRewardOpenView::ResetClassState(); });

constexpr float kFillSeconds = 0.5f;

std::string Percent(int value) { return std::to_string(value) + "%"; }

void GoOnPlaying() {
  if (PlayView* play = PlayView::Instance.Get()) play->NextFingerOrFinish();
}

}  // namespace

void BoxRewardView::ResetClassState() { Instance = nullptr; }

void BoxRewardView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void BoxRewardView::Init() {
  Instance = this;
  // Progress is kept in percent and the fill is a fraction, so 40 becomes 0.4.
  views::SetFill(IconImg, BoxRewardManager::Instance().OpenProgress() / 100.0f);
  Hide();
}

void BoxRewardView::Hide() { GetGameObject()->SetActive(false); }

void BoxRewardView::Show() {
  GetGameObject()->SetActive(true);
  BoxRewardManager& box = BoxRewardManager::Instance();
  // Read before ChangeProgress, because the label counts from the old value to the new one.
  const int start = box.OpenProgress();
  box.ChangeProgress();
  views::SetShown(NextBtnObj, false);
  views::SetShown(OpenBtnObj, false);
  const int progress = box.OpenProgress();
  engine::Ref<BoxRewardView> self = this;
  // Runs when the fill ends, by which time the view may be gone, so it goes through a Ref. The
  // progress is captured, so the button matches the bar just shown.
  auto offer = [self, progress] {
    if (BoxRewardView* view = self.Get()) {
      const bool full = progress == BoxRewardManager::kFull;
      views::SetShown(view->OpenBtnObj, full);
      views::SetShown(view->NextBtnObj, !full);
    }
  };
  if (engine::Image* icon = IconImg.Get()) {
    engine::Tween::KillTweensOf(icon);
    engine::Tween::FillAmount(icon, progress / 100.0f, kFillSeconds).OnComplete(offer);
  } else {
    // With no picture there is no tween to wait for; without this call neither button would appear
    // and play would stop here.
    offer();
  }
  views::CountLabel(ProgressTxt.Get(), static_cast<float>(start), static_cast<float>(progress), kFillSeconds,
                    Percent);
}

void BoxRewardView::OnClickNext() {
  if (!GetGameObject()->ActiveSelf() || !views::IsShown(NextBtnObj)) return;
  Hide();
  GoOnPlaying();
}

void BoxRewardView::OnClickOpen() {
  if (!GetGameObject()->ActiveSelf() || !views::IsShown(OpenBtnObj)) return;
  Hide();
  if (BoxRewardOpenView* open = BoxRewardOpenView::Instance.Get()) {
    open->Show();
  } else {
    // With no opening screen play still goes on; the box stays full and its gold unpaid.
    GoOnPlaying();
  }
}

void BoxRewardOpenView::ResetClassState() { Instance = nullptr; }

void BoxRewardOpenView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void BoxRewardOpenView::Init() {
  Instance = this;
  Hide();
}

void BoxRewardOpenView::Show() {
  GetGameObject()->SetActive(true);
  views::SetShown(OpenBtnObj, true);
}

void BoxRewardOpenView::Hide() { GetGameObject()->SetActive(false); }

void BoxRewardOpenView::OnClickOpen() {
  if (!GetGameObject()->ActiveSelf()) return;
  // Closed before paying, so a second press fails the check above and pays nothing.
  Hide();
  DataManager::Instance().ChangeGold(kOpenGold);
  BoxRewardManager::Instance().OpenBox();
  // The box view shows the empty box the next time it comes.
  if (BoxRewardView* box = BoxRewardView::Instance.Get()) views::SetFill(box->IconImg, 0);
  GoOnPlaying();
}
