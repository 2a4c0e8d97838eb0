/*
 * Turns the time since a stored stamp into gold and offers it once, plain or doubled. OfflineStamp
 * writes the stamp when the game is left or quits, and on return queues a dialog in which
 * OfflineView works out the minutes and the gold. AwayFrom is the shared core: both reading the
 * absence and rewriting the stamp go through it, so an uncollected absence survives another
 * departure. Pay deletes the stamp, which settles the absence.
 */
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
#include "game/shared/dialog_queue.h"
#include "game/shared/reward_stamp.h"
#include "game/shared/rewarded_offers.h"
#include "game/shared/stored_settings.h"
#include "game/shared/time_away.h"

namespace {

const engine::StaticReset kReset("OfflineView", [] { OfflineView::ResetClassState(); });
const engine::StaticReset kStampReset("OfflineStamp", [] { OfflineStamp::ResetClassState(); });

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

// Grows in a straight line up to kFullMinutes and stays at kFullGold beyond it. Half of
// kFullMinutes earns half the gold, a negative time earns none, and fractions of a coin are
// dropped.
int OfflineView::Revenue(int minutes) {
  const float share = std::clamp(static_cast<float>(minutes) / kFullMinutes, 0.0f, 1.0f);
  return static_cast<int>(share * kFullGold);
}

namespace {

// A clock behind the stamp is no time away.
int WholeMinutes(engine::DateTime then, engine::DateTime now) {
  // The lower bound is applied to the 64-bit count, before it is narrowed to int.
  return time_away::ClampToInt(std::max<int64_t>(time_away::WholeMinutes(then, now), 0));
}

}  // namespace

std::optional<int> OfflineView::MinutesAway(const std::string& stamp, engine::DateTime now) {
  const std::optional<engine::DateTime> then = engine::DateTime::Parse(stamp);
  if (!then) return std::nullopt;
  // A stamp later than now gives 0, which differs from the empty result for a stamp that cannot be
  // read.
  return WholeMinutes(*then, now);
}

// The moment from which time away counts: empty when no stamp is stored, now when the stamp is
// unreadable, otherwise the stamp corrected for time the game was running. It may write to the
// settings, even when called only to read.
std::optional<engine::DateTime> OfflineView::AwayFrom(engine::DateTime now) {
  const std::string stamp = StoredSettings::Get(progress_keys::kOfflineRewardTime, "");
  if (stamp.empty()) return std::nullopt;
  const std::optional<engine::DateTime> then = engine::DateTime::Parse(stamp);
  if (!then) {
    // Replaced at once, so that it is warned about once: the absence it stood for earns nothing.
    engine::Log::Warning("Views: \"{}\" holds no time; no offline reward, and time away counts from now",
                         progress_keys::kOfflineRewardTime.key);
    StoredSettings::Set(progress_keys::kOfflineRewardTime, now.Format());
    // Counting from now makes the absence 0 minutes, so nothing is offered.
    return now;
  }
  const engine::DateTime from = reward_stamp::CountFrom(progress_keys::kOfflineRewardTime, *then, now);
  return OfflineStamp::shared.running.Skip(from, now);
}

int OfflineView::StoredMinutesAway() {
  const engine::DateTime now = engine::Clock::Now();
  const std::optional<engine::DateTime> from = AwayFrom(now);
  return from ? WholeMinutes(*from, now) : 0;
}

void OfflineView::WriteStamp() {
  // Overwritten, an absence offered but not collected would be lost; kept as it was, the time
  // played since would count as away.
  const engine::DateTime now = engine::Clock::Now();
  // With no stamp the absence starts now; with one, its corrected start is stored again, so the
  // uncollected minutes carry over.
  StoredSettings::Set(progress_keys::kOfflineRewardTime, AwayFrom(now).value_or(now).Format());
}

bool OfflineView::ShowForTimeAway() {
  const int minutes = StoredMinutesAway();
  // Tested on the gold, not the minutes: an absence too short to earn a whole coin opens no
  // dialog. Its stamp is left in place, so those minutes are not lost.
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
  // Placed last among its siblings to be drawn over the view already up.
  GetGameObject()->GetTransform()->SetAsLastSibling();
}

void OfflineView::DelayShowGetBtn() { views::SetShown(GetBtnObj, true); }

void OfflineView::Pay(int gold) {
  DataManager::Instance().ChangeGold(gold);
  // Without this the same absence would be offered again; the next WriteStamp finds no stamp and
  // starts afresh.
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
  // Hidden while the request is open, so a second press cannot ask again. It returns if the
  // request is not taken or the advertisement pays nothing.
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
  // The page stays open after an unpaid advertisement, so the plain collect can still be used.
  if (!isReward) {
    views::SetShown(DoubleBtn, true);
    return;
  }
  // Nothing was paid when the page opened, so the whole doubled sum goes out in one payment: 120
  // becomes 240.
  Pay(currency::Doubled(_revenue));
}

void OfflineStamp::Awake() { shared.running.Run(engine::Clock::Now()); }

void OfflineStamp::WentAway() {
  // Written before Stop, because AwayFrom consults the running time while working out the stamp.
  OfflineView::WriteStamp();
  shared.running.Stop();
}

void OfflineStamp::CameBack() {
  shared.running.Run(engine::Clock::Now());
  // The time away is offered over whatever view is up, once no other dialog is open.
  DialogQueue::Open("time away", [] {
    // Looked up when the dialog's turn comes, not when it is queued; the minutes are worked out
    // then too.
    if (OfflineView* view = OfflineView::Instance.Get()) view->ShowForTimeAway();
  });
}

// Leaves a stamp in the settings for the next start to read.
void OfflineStamp::OnApplicationQuit() { OfflineView::WriteStamp(); }
