#include "game/second/views/offline_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "game/second/progress/data_manager.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/view_util.h"
#include "game/shared/currency.h"
#include "game/shared/reward_stamp.h"
#include "game/shared/rewarded_offers.h"
#include "game/shared/stored_settings.h"
#include "game/shared/time_away.h"

namespace {

const engine::StaticReset kReset("OfflineView", [] { OfflineView::ResetClassState(); });

constexpr float kCountSeconds = 1.0f;
constexpr float kGetDelay = 2.0f;

}  // namespace

void OfflineView::ResetClassState() { Instance = nullptr; }

void OfflineView::Awake() { RegisterInvoke("DelayShowGetBtn", [this] { DelayShowGetBtn(); }); }

void OfflineView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void OfflineView::Init() {
  Instance = this;
  Hide();
}

void OfflineView::Hide() { GetGameObject()->SetActive(false); }

int OfflineView::Revenue(int minutes) {
  const float share = std::clamp(static_cast<float>(minutes) / kFullMinutes, 0.0f, 1.0f);
  return static_cast<int>(share * kFullGold);
}

namespace {

// A clock behind the stamp is no time away.
int WholeMinutes(engine::DateTime then, engine::DateTime now) {
  return time_away::ClampToInt(std::max<int64_t>(time_away::WholeMinutes(then, now), 0));
}

}  // namespace

std::optional<int> OfflineView::MinutesAway(const std::string& stamp, engine::DateTime now) {
  const std::optional<engine::DateTime> then = engine::DateTime::Parse(stamp);
  if (!then) return std::nullopt;
  return WholeMinutes(*then, now);
}

int OfflineView::StoredMinutesAway() {
  const std::string stamp = StoredSettings::Get(progress_keys::kOfflineRewardTime, "");
  if (stamp.empty()) return 0;
  const engine::DateTime now = engine::Clock::Now();
  const std::optional<engine::DateTime> then = engine::DateTime::Parse(stamp);
  if (!then) {
    engine::Log::Warning("Views: \"{}\" holds no time; no offline reward", progress_keys::kOfflineRewardTime.key);
    return 0;
  }
  return WholeMinutes(reward_stamp::CountFrom(progress_keys::kOfflineRewardTime, *then, now), now);
}

void OfflineView::WriteStamp() {
  StoredSettings::Set(progress_keys::kOfflineRewardTime, engine::Clock::Now().Format());
}

bool OfflineView::ShowForTimeAway() {
  const int minutes = StoredMinutesAway();
  if (Revenue(minutes) <= 0) return false;
  Show(minutes);
  return true;
}

void OfflineView::Show(int offlineTime) {
  GetGameObject()->SetActive(true);
  CancelInvoke();
  _revenue = Revenue(offlineTime);
  views::CountLabel(GoldTxt.Get(), 0, static_cast<float>(_revenue), kCountSeconds,
                    [](int v) { return fmt::format("x{}", v); });
  views::SetShown(DoubleBtn, true);
  views::SetShown(GetBtnObj, false);
  Invoke("DelayShowGetBtn", kGetDelay);
  GetGameObject()->GetTransform()->SetAsLastSibling();
}

void OfflineView::DelayShowGetBtn() { views::SetShown(GetBtnObj, true); }

void OfflineView::Pay(int gold) {
  DataManager::Instance().ChangeGold(gold);
  engine::Prefs::DeleteKey(progress_keys::kOfflineRewardTime.key);
  CancelInvoke();
  Hide();
}

void OfflineView::OnClickCollect() {
  // Once a showing: the page closes with the payment, and a press after that pays nothing.
  if (!GetGameObject()->ActiveSelf() || RewardedOffers::Pending()) return;
  Pay(_revenue);
}

void OfflineView::OnClickCollectDouble() {
  if (!views::IsShown(DoubleBtn) || !GetGameObject()->ActiveSelf()) return;
  views::SetShown(DoubleBtn, false);
  engine::Ref<OfflineView> self = this;
  const bool asked = RewardedOffers::Request(RewardedOffers::kOfflineDouble, [self](bool isReward) {
    if (OfflineView* view = self.Get()) view->DelayCollectDouble(isReward);
  });
  if (!asked) views::SetShown(DoubleBtn, true);
}

void OfflineView::DelayCollectDouble(bool isReward) {
  // Collected plainly meanwhile: nothing is left to double.
  if (!GetGameObject()->ActiveSelf()) return;
  if (!isReward) {
    views::SetShown(DoubleBtn, true);
    return;
  }
  Pay(currency::Doubled(_revenue));
}

void OfflineStamp::OnApplicationPause(bool paused) {
  if (paused) OfflineView::WriteStamp();
}

void OfflineStamp::OnApplicationQuit() { OfflineView::WriteStamp(); }
