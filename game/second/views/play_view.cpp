/*
 * Leads a level finger by finger and draws the clippers' aids every frame. Show resets
 * _progressIndex and ChangeProgress moves it on; after a finger, a press runs through OnClickNext,
 * the reward box and NextFingerOrFinish, which starts the camera move or ends the level. From the
 * start of that move until the next finger begins, moving_ keeps further presses out. LateUpdate
 * asks the tools for their working point and passes it to the hearts, the glint and the hint,
 * which hide when there is none.
 */
#include "game/second/views/play_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/start_view.h"
#include "game/second/views/view_seams.h"
#include "game/second/views/view_util.h"
#include "game/services/stats_manager.h"
#include "game/shared/fingers.h"
#include "game/shared/rewarded_offers.h"
#include "game/shared/stored_settings.h"

namespace {

const engine::StaticReset kReset("PlayView", [] { PlayView::ResetClassState(); });

// Levels whose finger steps are reported; later levels send nothing.
constexpr int kLastReportedLevel = 14;
constexpr float kCameraSeconds = 0.5f;
constexpr float kSkipFinishDelay = 0.1f;
// A lost heart stays as a faint grey outline of itself.
constexpr engine::Color kHeartLost{0.55f, 0.52f, 0.6f, 0.45f};

}  // namespace

void PlayView::ResetClassState() { Instance = nullptr; }

void PlayView::Awake() {
  // DoSkip schedules the finish by this name, so the two strings must stay the same.
  RegisterInvoke("OnClickFinish", [this] { OnClickFinish(); });
}

void PlayView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void PlayView::Init() {
  Instance = this;
  Hide();
}

void PlayView::Show() {
  GetGameObject()->SetActive(true);
  // A flag left set by a camera move of the last level would make OnClickNext ignore every press.
  moving_ = false;
  // ChangeProgress adds one before it draws, so 0 here makes finger 1 current.
  _progressIndex = 0;
  ChangeProgress();
  views::SetShown(NextFingerBtnObj, false);
  views::SetShown(PhotoBtnObj, false);
  views::SetShown(SkipBtn, true);
}

void PlayView::Hide() { GetGameObject()->SetActive(false); }

void PlayView::ChangeProgress() {
  _progressIndex += 1;
  for (size_t i = 1; i <= ProgressObjArray.size(); ++i)
    views::SetShown(ProgressObjArray[i - 1], static_cast<int>(i) == _progressIndex);
  if (engine::Image* preview = PreviewImg.Get()) {
    PaintAssetBundleMananger* level = PaintAssetBundleMananger::Instance.Get();
    // No level package yet: an empty preview rather than the last level's.
    preview->SetSprite(level ? level->GetSprite("preview" + std::to_string(_progressIndex)) : nullptr);
  }
  const int levelNumber = DataManager::Instance().Level();
  // Finger 2 of level 3 is sent as step 3_2.
  if (levelNumber <= kLastReportedLevel) {
    StatsManager::Instance().LogEventFacebook(
        "LevelProgress", {{"step", std::to_string(levelNumber) + "_" + std::to_string(_progressIndex)}});
  }
}

void PlayView::SetTotalStep(int totalStep) {
  _totalStep = totalStep;
  if (PlayToolStep) PlayToolStep->Init(totalStep);
}

void PlayView::ShowNextFingerOrPhoto() {
  if (_progressIndex > kFingerCount - 1) {
    views::SetShown(PhotoBtnObj, true);
  } else {
    views::SetShown(NextFingerBtnObj, true);
  }
}

void PlayView::OnClickNext() {
  if (moving_ || !GetGameObject()->ActiveSelf()) return;
  BoxRewardView* box = BoxRewardView::Instance.Get();
  if (!box) {
    NextFingerOrFinish();
    return;
  }
  if (box->GetGameObject()->ActiveSelf()) return;
  // The pressed button goes with the press, so it cannot be pressed again behind the box.
  views::SetShown(NextFingerBtnObj, false);
  views::SetShown(PhotoBtnObj, false);
  box->Show();
}

void PlayView::NextFingerOrFinish() {
  if (moving_ || !GetGameObject()->ActiveSelf()) return;
  if (_progressIndex > kFingerCount - 1) {
    OnClickFinish();
  } else {
    OnClickNextFinger();
  }
}

void PlayView::OnClickNextFinger() {
  if (moving_ || _progressIndex >= kFingerCount) return;
  ViewHandCalls& hand = ViewSeams::Hand();
  hand.HideTools();
  views::SetShown(NextFingerBtnObj, false);
  moving_ = true;
  // The tween can outlive the view; the handle then gives null and the arrival does nothing.
  engine::Ref<PlayView> self = this;
  auto arrive = [self] {
    PlayView* view = self.Get();
    if (!view) return;
    view->moving_ = false;
    ViewHandCalls& h = ViewSeams::Hand();
    h.StartPaint();
    h.ChangeFinger();
    view->ChangeProgress();
  };
  engine::Transform* camera = hand.CameraTransform();
  const std::optional<engine::Vec3> target = hand.NextFingerCameraPos();
  // With no camera or no target the finger changes right here, otherwise moving_ would stay set
  // and block the buttons.
  if (!camera || !target) {
    arrive();
    return;
  }
  engine::Tween::Move(camera, *target, kCameraSeconds).SetEase(engine::Ease::InBack).OnComplete(arrive);
}

void PlayView::OnClickFinish() {
  if (!GetGameObject()->ActiveSelf()) return;
  if (StartView* start = StartView::Instance.Get()) start->Hide(false);
  // Hidden before the flow runs, so a second press or a delayed skip finish stops at the check
  // above.
  Hide();
  ViewSeams::Flow().FinishLevel();
}

void PlayView::OnClickSkip() {
  if (!views::IsShown(SkipBtn)) return;
  // Hidden before the request, so a callback that runs at once can still bring the button back; a
  // false return brings it back here.
  views::SetShown(SkipBtn, false);
  engine::Ref<PlayView> self = this;
  if (!RewardedOffers::Request(RewardedOffers::kSkip, [self](bool isReward) {
        if (PlayView* view = self.Get()) view->DoSkip(isReward);
      })) {
    views::SetShown(SkipBtn, true);
  }
}

void PlayView::DoSkip(bool isReward) {
  // A level left while the advertisement ran has nothing to skip.
  if (!GetGameObject()->ActiveSelf()) return;
  views::SetShown(SkipBtn, true);
  if (isReward) Invoke("OnClickFinish", kSkipFinishDelay);
}

// Unlike Show this keeps the finger and the buttons as they are; on return only the wheel is laid
// out again, from the step count kept by SetTotalStep.
void PlayView::ShowOrHideInFail(bool isVisible) {
  GetGameObject()->SetActive(isVisible);
  if (isVisible && PlayToolStep) PlayToolStep->Init(_totalStep);
}

void PlayView::LateUpdate() {
  const PaintToolControl* tools = PaintToolControl::Instance.Get();
  const std::optional<engine::Vec2> point = tools ? tools->WorkingPointOnScreen() : std::nullopt;
  PlaceOnScreen(CutMarkRect.Get(), point);
  // Only a negative brush index counts as the clippers being in use; with any other tool the
  // hearts and the hint stay hidden.
  const Clipper* clipper = tools && tools->_brushIndex < 0 ? tools->Clipper.Get() : nullptr;
  const bool clipping = point && clipper && clipper->_isInit;
  ShowHearts(clipper ? clipper->_hp : 0, clipping);
  ShowClipHint(clipping ? point : std::nullopt);
}

void PlayView::ShowHearts(int hp, bool shown) {
  views::SetShown(HeartsObj, shown);
  if (!shown) {
    // Followed even while hidden, so hit points that changed out of sight start no shake when the
    // row comes back.
    heartsShown_ = hp;
    shakeHeart_ = -1;
    return;
  }
  if (hp < heartsShown_) {
    // From 3 hit points to 2, heart 2 (the third) shakes while 0 and 1 stay white.
    shakeHeart_ = hp;
    shakeTime_ = kShakeSeconds;
  }
  heartsShown_ = hp;
  shakeTime_ = std::max(0.0f, shakeTime_ - engine::Time::UnscaledDeltaTime());
  for (size_t i = 0; i < HeartImgArray.size(); ++i) {
    engine::Image* heart = HeartImgArray[i].Get();
    if (!heart) continue;
    heart->SetColor(static_cast<int>(i) < hp ? engine::Color::White() : kHeartLost);
    auto* rect = static_cast<engine::RectTransform*>(heart->GetGameObject()->GetTransform());
    if (heartRest_.size() <= i) heartRest_.push_back(rect->AnchoredPosition());
    // The swing dies out evenly: with 0.225 s left of 0.45 it reaches at most 7 of the 14 units.
    // It is added to the rest place, so offsets do not pile up.
    const float shake = static_cast<int>(i) == shakeHeart_
                            ? kShakeWidth * shakeTime_ / kShakeSeconds * std::sin(shakeTime_ * 60)
                            : 0;
    rect->SetAnchoredPosition(heartRest_[i] + engine::Vec2{shake, 0});
  }
}

void PlayView::PlaceOnScreen(engine::RectTransform* rect, std::optional<engine::Vec2> screen) {
  if (!rect) return;
  auto* root = static_cast<engine::RectTransform*>(GetGameObject()->GetTransform());
  engine::Vec2 local;
  // local is used only when the conversion succeeds; no point or a failed conversion hides the
  // object.
  const bool placed = screen && root->ScreenPointToLocal(*screen, &local);
  rect->GetGameObject()->SetActive(placed);
  if (placed) rect->SetAnchoredPosition(local);
}

// LateUpdate passes a point only when the tools exist, so tools is used below without a check once
// from is set.
void PlayView::ShowClipHint(std::optional<engine::Vec2> from) {
  const PaintToolControl* tools = PaintToolControl::Instance.Get();
  const HandControl* hand = HandControl::Instance.Get();
  const FingerControl* finger = hand ? hand->CurFinger() : nullptr;
  std::optional<engine::Vec2> to;
  if (from && finger && StoredSettings::Get(progress_keys::kClipHintDone) == 0) {
    if (finger->_nailShellDropCount > 0) {
      // The first cut: the player has it, for good.
      StoredSettings::Set(progress_keys::kClipHintDone, 1);
    } else if (!engine::Input::GetMouseButton(0)) {
      to = tools->NearestUncutPiece(1e9f);
    }
  }
  if (!to) {
    hintTime_ = 0;
    PlaceOnScreen(ClipHintRect.Get(), std::nullopt);
    return;
  }
  // Press at the glint, drag onto the piece, lift; then again.
  hintTime_ = std::fmod(hintTime_ + engine::Time::UnscaledDeltaTime(), kHintSeconds);
  // Of 1.4 s the hand waits 0.21 s at the glint, travels for 0.84 s and rests on the piece for the
  // last 0.35 s. Smoothed, a quarter of the travel time covers about 0.16 of the way.
  const float u = std::clamp((hintTime_ / kHintSeconds - 0.15f) / 0.6f, 0.0f, 1.0f);
  const float eased = u * u * (3 - 2 * u);
  PlaceOnScreen(ClipHintRect.Get(), *from + (*to - *from) * eased);
}
