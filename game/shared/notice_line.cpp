/*
 * Writes a line into one label and drives its group's alpha from a single countdown, left_. Say
 * reaches the scene's component through Instance; Show places the line, fills the label and starts
 * the countdown, and Update runs it down. Awake has to come first, since it sets Instance and
 * records the anchor that placements start from.
 */
#include "game/shared/notice_line.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shared/dialog_queue.h"

namespace {

const engine::StaticReset kReset("NoticeLine", [] { NoticeLine::ResetClassState(); });

}  // namespace

void NoticeLine::ResetClassState() { Instance = nullptr; }

namespace {

void Place(engine::RectTransform* rect, engine::Vec2 anchor) {
  if (!rect) return;
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
}

}  // namespace

void NoticeLine::Awake() {
  Instance = this;
  if (const engine::RectTransform* rect = engine::RectTransform::Of(GetTransform())) anchor_ = rect->AnchorMin();
  if (engine::CanvasGroup* group = Group.Get()) group->SetAlpha(0);
}

void NoticeLine::OnDestroy() {
  // A newer notice may already hold Instance, so only the current one clears it.
  if (Instance.Get() == this) Instance = nullptr;
}

void NoticeLine::Say(std::string_view line) {
  engine::Log::Info("Notice: {}", line);
  if (NoticeLine* notice = Instance.Get()) notice->Show(line);
}

void NoticeLine::SayClearOf(std::string_view line, const engine::RectTransform& pressed) {
  Say(line);
  NoticeLine* notice = Instance.Get();
  if (!notice) return;
  engine::RectTransform* rect = engine::RectTransform::Of(notice->GetTransform());
  // Tested after Say, which has just placed the line afresh, so an earlier flip never carries
  // over. The height is mirrored about the middle: an anchor at 0.8 goes to 0.2.
  if (rect && rect->ScreenRect().Overlaps(pressed.ScreenRect()))
    Place(rect, {notice->anchor_.x, 1 - rect->AnchorMin().y});
}

std::string NoticeLine::Showing() {
  const NoticeLine* notice = Instance.Get();
  if (!notice || notice->left_ <= 0 || !notice->Line) return {};
  return notice->Line->GetText();
}

void NoticeLine::Show(std::string_view line) {
  Place(engine::RectTransform::Of(GetTransform()),
        DialogQueue::AnyOpen() ? engine::Vec2{anchor_.x, kOverDialogY} : anchor_);
  if (engine::Text* text = Line.Get()) text->SetText(std::string(line));
  if (engine::CanvasGroup* group = Group.Get()) group->SetAlpha(1);
  left_ = kShownSeconds + kFadeSeconds;
}

void NoticeLine::Update() {
  if (left_ <= 0) return;
  // Unscaled: the line must go also while the game stands still behind an advertisement.
  left_ -= engine::Time::UnscaledDeltaTime();
  // The ratio stays above 1 until the last 0.4 s, so the clamp holds the line fully shown; with
  // 0.1 s left the alpha is 0.25.
  if (engine::CanvasGroup* group = Group.Get()) group->SetAlpha(std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f));
}
