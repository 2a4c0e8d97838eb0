/*
 * Closes a level: Show displays the photo, draws a random gift and pays it at once, then reveals
 * the next button after a delay. The doubling offer can add the same gift once more, and
 * OnClickNext leads back to the home screen. The doubled_ flag and the page's active state guard
 * the second payment, and Show resets the flag for each level. Sharing is independent of the gold
 * and needs only the photo kept in _tex.
 */
#include "game/second/views/end_view.h"

#include <filesystem>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/render/texture2d.h"
#include "engine/tween/tween.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/start_view.h"
#include "game/second/views/view_seams.h"
#include "game/second/views/view_util.h"
#include "game/shared/currency.h"
#include "game/shared/number_text.h"
#include "game/shared/rewarded_offers.h"
#include "sdk/share_sheet.h"

namespace {

const engine::StaticReset kReset("EndView", [] { EndView::ResetClassState(); });

constexpr int kLikesMin = 1000, kLikesEnd = 8000;  // drawn from [1000, 8000)
// Both ends can be drawn, since Show passes kGiftMax + 1 as the excluded upper end: 41 to 59 gold.
constexpr int kGiftMin = 41, kGiftMax = 59;
constexpr float kCountSeconds = 2.0f;
constexpr float kTitleSeconds = 1.0f;
constexpr float kNextDelay = 4.0f;

}  // namespace

void EndView::ResetClassState() { Instance = nullptr; }

void EndView::Awake() { RegisterInvoke("DelayBottomBtn", [this] { DelayBottomBtn(); }); }

void EndView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void EndView::Init() {
  Instance = this;
  Hide();
}

void EndView::Hide() { GetGameObject()->SetActive(false); }

std::string EndView::SwitchNumToString(int num) { return number_text::Grouped(num); }

void EndView::Show(std::shared_ptr<engine::Texture2D> tex) {
  _tex = std::move(tex);
  GetGameObject()->SetActive(true);
  CancelInvoke();
  doubled_ = false;
  ++showing_;
  // Set even when there is no photo, so an earlier level's picture does not stay up.
  if (engine::RawImage* photo = PhotoImg.Get()) photo->SetTexture(_tex);
  const int likes = engine::Random::Range(kLikesMin, kLikesEnd);
  views::CountLabel(LikeNumTxt.Get(), 0, static_cast<float>(likes), kCountSeconds,
                    [](int v) { return SwitchNumToString(v) + " likes"; });
  views::SetLabel(TagTxt, "");
  if (engine::CanvasGroup* title = TitleCg.Get()) {
    engine::Transform* t = title->GetGameObject()->GetTransform();
    // The growing runs on the transform and the fading on the group, so both must be stopped
    // before a new showing restarts them.
    engine::Tween::KillTweensOf(t);
    engine::Tween::KillTweensOf(title);
    t->SetLocalScale({0, 0, 0});
    // The last showing faded the title to 0; without this it would grow unseen.
    title->SetAlpha(1);
    engine::Ref<engine::CanvasGroup> group = title;
    engine::Tween::Scale(t, 1.0f, kTitleSeconds).OnComplete([group] {
      if (engine::CanvasGroup* g = group.Get()) engine::Tween::Fade(g, 0, kTitleSeconds);
    });
  }
  _giveGold = engine::Random::Range(kGiftMin, kGiftMax + 1);
  // The gift counts up as it is paid.
  views::SetCount(GoldTxt, 0);
  views::CountTo(GoldTxt, _giveGold);
  // Paid here and not on the next button, so a player who leaves early keeps the gift.
  DataManager::Instance().ChangeGold(_giveGold);
  views::SetShown(DoubleBtn, true);
  views::SetShown(NextBtnObj, false);
  Invoke("DelayBottomBtn", kNextDelay);
}

void EndView::DelayBottomBtn() { views::SetShown(NextBtnObj, true); }

void EndView::OnClickShare() {
  if (!_tex) {
    engine::Log::Warning("Views: no photo to share");
    return;
  }
  const std::filesystem::path folder = engine::Application::DataPath() / CacheFolderName();
  std::error_code ec;
  // With an error code this reports failure without throwing, and a folder that already exists is
  // no error.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kShareFile;
  // The folder's error is tested first, so no write is tried when it could not be made.
  if (ec || !_tex->WritePng(file, engine::Application::DataPath())) {
    engine::Log::Error("Views: cannot write the photo to share at {}", file.string());
    return;
  }
  sdk::GetShareSheet().Share(file, kShareText);
}

void EndView::OnClickDoubleGold() {
  if (doubled_ || !views::IsShown(DoubleBtn) || !GetGameObject()->ActiveSelf()) return;
  views::RequestDoubling(RewardedOffers::kEndGoldDouble, this, _giveGold, &EndView::ClickGoldDoubleCallBack);
}

void EndView::ClickGoldDoubleCallBack(bool isReward) {
  // Checked again at the payout: the page may have closed, or the gift been doubled, since the
  // request.
  if (!isReward || doubled_ || !GetGameObject()->ActiveSelf()) return;
  doubled_ = true;
  // Show has already paid the gift once, so only the same amount is added: a gift of 50 pays 50
  // more while the label counts on to 100.
  DataManager::Instance().ChangeGold(_giveGold);
  views::CountTo(GoldTxt, currency::Doubled(_giveGold));
  views::SetShown(DoubleBtn, false);
  // The button comes at once after a doubling, so its timer is no longer needed.
  CancelInvoke("DelayBottomBtn");
  DelayBottomBtn();
}

void EndView::OnClickNext() {
  if (!GetGameObject()->ActiveSelf()) return;
  CancelInvoke();
  Hide();
  if (StartView* start = StartView::Instance.Get()) {
    // The picture is brought up to date before the home screen appears, so the old one is not
    // seen.
    start->RefreshCurMainImg();
    start->Show();
  }
  // These two calls run even when there is no start view.
  ViewSeams::Prompt().ShowComment();
  ViewSeams::Hand().ShowHand();
}
