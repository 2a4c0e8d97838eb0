/*
 * Decides on a menu entry which reward panel to open, pays what is collected and moves the time
 * stamps on. ShowDailyReward comes first; without a daily reward, or once it is collected, control
 * passes to ShowOfflineReward, which opens its own panel or refreshes at once. Payments change
 * only the copies in Data; RewardTimeRefresh, at the end of either path, stores likes, count and
 * stamps together. Days count from the refresh stamp, minutes from the away stamp, which running_
 * moves past time played.
 */
#include "game/live/rewards/ui_daily_control.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/live/rewards/ad_reward_control.h"
#include "game/live/state/data.h"
#include "game/live/ui/like_counter.h"
#include "game/shared/currency.h"
#include "game/shared/reward_stamp.h"
#include "game/shared/stored_settings.h"
#include "game/shared/time_away.h"

namespace {

const engine::StaticReset kReset("UIDailyControl", [] { UIDailyControl::ResetClassState(); });

constexpr int kDailyStep = 500;

// The panel and image references may be unset; these helpers then do nothing.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetImage(const engine::Ref<engine::Image>& image, bool enabled) {
  if (image) image->SetEnabled(enabled);
}

// A doubled panel reward is granted only while its panel is open: once its plain reward was
// collected there is nothing left to double, and paying anyway would pay the next day's reward.
bool TakeOpenPanel(const engine::Ref<engine::GameObject>& panel) {
  if (!panel || !panel->ActiveSelf()) return false;
  panel->SetActive(false);
  return true;
}

}  // namespace

int UIDailyControl::CalendarDay(int dailyCount) {
  // A count below 1 has no calendar day; the 0 makes DailyRewardOf pay nothing and DailyBoxControl
  // light nothing. Count 9 gives day 9, count 10 gives day 1 again.
  if (dailyCount < 1) return 0;
  return (dailyCount - 1) % kCalendarDays + 1;
}

int UIDailyControl::DailyRewardOf(int dailyCount) {
  const int day = CalendarDay(dailyCount);
  // Day 1 pays 1000 and day 9 pays 5000.
  return day == 0 ? 0 : kDailyStep * (day + 1);
}

int UIDailyControl::OfflineRewardOf(int minutes) {
  // The first paid minute, 31, gives 104 likes; 505 minutes give exactly 2000, and longer absences
  // no more.
  if (minutes < kOfflineMinMinutes) return 0;
  // Past the cap's 505 minutes the product could overflow for absurd absences; it is capped first.
  return std::min<int64_t>(int64_t{4} * minutes - 20, kOfflineMaxLikes);
}

void UIDailyControl::Awake() {
  Intance = this;
  // The run's played time starts here, so AwayFrom can leave it out of the time away.
  running_.Run(engine::Clock::Now());
  // The names must match the strings given to Invoke when the panels open.
  RegisterInvoke("UI_DRGetBtn_DisPlay", [this] { UI_DRGetBtn_DisPlay(); });
  RegisterInvoke("UI_ORGetBtn_DisPlay", [this] { UI_ORGetBtn_DisPlay(); });
}

void UIDailyControl::Start() {
  SetActive(UI_DailyModel, false);
  SetActive(UI_OfflineModel, false);
}

engine::DateTime UIDailyControl::Stamp() {
  if (auto stamp = engine::DateTime::Parse(Data::shared.LastOfflineRewardTime)) {
    const engine::DateTime counted =
        reward_stamp::CountFrom(stored::kLastOfflineRewardTime, *stamp, engine::Clock::Now());
    // Keeps the copy in Data in step when CountFrom replaced the stamp, so later calls start from
    // the replacement.
    if (counted != *stamp) Data::shared.LastOfflineRewardTime = counted.Format();
    return counted;
  }
  // Only an edit from outside leaves such a stamp; counting it as now pays nothing for it, and the
  // next refresh writes a sound one.
  if (!warnedStamp_) {
    engine::Log::Warning("Daily: the stored \"{}\" is no date; it counts as now until the next refresh",
                         stored::kLastOfflineRewardTime.key);
    warnedStamp_ = true;
  }
  return engine::Clock::Now();
}

engine::DateTime UIDailyControl::StoredAwayFrom(engine::DateTime now) {
  const engine::DateTime refresh = Stamp();
  const std::string text = StoredSettings::Get(stored::kOfflineAwayFrom, "");
  // Without an away stamp of its own, time away counts from the last refresh.
  if (text.empty()) return refresh;
  const std::optional<engine::DateTime> away = engine::DateTime::Parse(text);
  if (!away) {
    // Counting from the refresh instead may pay time played, never an absence twice.
    if (!warnedAway_) {
      engine::Log::Warning("Daily: the stored \"{}\" is no date; time away counts from the last refresh",
                           stored::kOfflineAwayFrom.key);
      warnedAway_ = true;
    }
    return refresh;
  }
  // Time away never reaches back before the last refresh, which paid everything up to it.
  return std::max(refresh, reward_stamp::CountFrom(stored::kOfflineAwayFrom, *away, now));
}

engine::DateTime UIDailyControl::AwayFrom(engine::DateTime now) { return running_.Skip(StoredAwayFrom(now), now); }

void UIDailyControl::StoreAwayFrom() {
  StoredSettings::Set(stored::kOfflineAwayFrom, AwayFrom(engine::Clock::Now()).Format());
}

void UIDailyControl::WentAway() {
  // The stamp is stored while running_ still counts the current stretch; after Stop that stretch
  // would no longer be running when AwayFrom reads it.
  StoreAwayFrom();
  running_.Stop();
}

void UIDailyControl::CameBack() { running_.Run(engine::Clock::Now()); }

void UIDailyControl::OnApplicationQuit() { StoreAwayFrom(); }

int UIDailyControl::GetOfflineDays() {
  // Uses the refresh stamp, not the away stamp: time played must not delay the next calendar day's
  // reward.
  const int64_t days = time_away::CalendarDays(Stamp(), engine::Clock::Now());
  engine::Log::Info("获取到离线天数：{}", days);
  return time_away::ClampToInt(days);
}

int UIDailyControl::GetOfflineMinutes() {
  const engine::DateTime now = engine::Clock::Now();
  const engine::DateTime stamp = AwayFrom(now);
  const int64_t minutes = time_away::WholeMinutes(stamp, now);
  engine::Log::Info("获取到离线分钟:{}", minutes);
  engine::Log::Info("获取到离线秒{}", now - stamp);
  return time_away::ClampToInt(minutes);
}

void UIDailyControl::ShowDailyReward() {
  // Count 1 opens the panel even on the day of the first stamp. Collecting raises the count to 2,
  // so from then on only a new calendar day opens it.
  if (GetOfflineDays() > 0 || Data::shared.DailyCount == 1) {
    SetActive(UI_DailyModel, true);
    DailyBoxControl();
    Invoke("UI_DRGetBtn_DisPlay", kDailyGetBtnDelay);
    return;
  }
  ShowOfflineReward();
}

void UIDailyControl::DailyBoxReset() {
  for (int i = 0; i < kCalendarDays; ++i) {
    SetImage(UI_D_L[i], false);
    SetImage(UI_D_D[i], false);
  }
}

void UIDailyControl::DailyBoxControl() {
  DailyBoxReset();
  const int day = CalendarDay(Data::shared.DailyCount);
  // All marks are already cleared, so a count without a day shows an empty calendar.
  if (day == 0) return;
  // On day 4 the done marks 0 to 2 show, and the lit mark at index 3.
  for (int i = 0; i < day - 1; ++i) SetImage(UI_D_D[i], true);
  SetImage(UI_D_L[day - 1], true);
}

void UIDailyControl::getDailyReward(bool isDouble) {
  // The reward is worked out before the count goes up; afterwards it would be the next day's.
  // Count 3 pays 2000 plain.
  const int plain = DailyRewardOf(Data::shared.DailyCount);
  Data::shared.LikeNum = AddLikes(Data::shared.LikeNum, isDouble ? currency::Doubled(plain) : plain);
  // The count stops at INT_MAX, since one more would overflow.
  if (Data::shared.DailyCount < INT_MAX) ++Data::shared.DailyCount;
}

void UIDailyControl::ShowOfflineReward() {
  const int minutes = GetOfflineMinutes();
  // Too short an absence is forfeit, but the refresh still runs: it also stores a daily reward
  // collected just before and moves the stamp so that the day is not paid again.
  if (minutes < kOfflineMinMinutes) {
    RewardTimeRefresh();
    return;
  }
  // The offer is fixed here and both collect buttons pay this number, however long the panel stays
  // open.
  shared.OfflineRewardCount = OfflineRewardOf(minutes);
  engine::Log::Info("离线奖励:{}", shared.OfflineRewardCount);
  if (UIText_ORCanGet) UIText_ORCanGet->SetText(fmt::format("\u00d7 {}", shared.OfflineRewardCount));
  SetActive(UI_OfflineModel, true);
  Invoke("UI_ORGetBtn_DisPlay", kOfflineGetBtnDelay);
}

void UIDailyControl::RewardTimeRefresh() {
  // Never backwards: a stamp moved back by a clock set back would pay the gap again once the
  // clock is put right.
  const engine::DateTime now = engine::Clock::Now();
  // An away stamp ahead of the clock is kept through the maximum below, so a clock set back does
  // not open that time to payment again.
  const engine::DateTime away = StoredAwayFrom(now);
  const engine::DateTime stamp = std::max(Stamp(), now);
  Data::shared.LastOfflineRewardTime = stamp.Format();
  StoredSettings::Set(stored::kLastOfflineRewardTime, Data::shared.LastOfflineRewardTime);
  // Everything up to now is paid or forfeit: time away counts afresh from here.
  StoredSettings::Set(stored::kOfflineAwayFrom, std::max(stamp, away).Format());
  // Count and likes are raised to their settings' minimum before they are stored.
  StoredSettings::Set(stored::kDailyCount, std::max(Data::shared.DailyCount, stored::kDailyCount.min));
  StoredSettings::Set(stored::kLikeNum, std::max(Data::shared.LikeNum, stored::kLikeNum.min));
  engine::Log::Info("时间存档更新");
}

void UIDailyControl::Btn_GetDailyReward() {
  SetActive(UI_DailyModel, false);
  getDailyReward(false);
  // Nothing is stored yet: the offline check does it, at once or when its panel is collected.
  ShowOfflineReward();
}

void UIDailyControl::Btn_GetDailyRewardDouble() {
  // The reward may be granted after this control is gone, so the callback holds a Ref and checks
  // it before use.
  ADRewardControl::Request(1, "double_dailyreward", [self = engine::Ref<UIDailyControl>(this)] {
    UIDailyControl* daily = self.Get();
    if (!daily || !TakeOpenPanel(daily->UI_DailyModel)) return;
    daily->getDailyReward(true);
    daily->ShowOfflineReward();
  });
}

void UIDailyControl::Btn_GetOfflineRewark() {
  SetActive(UI_OfflineModel, false);
  Data::shared.LikeNum = AddLikes(Data::shared.LikeNum, shared.OfflineRewardCount);
  // Clearing the offer means another press pays nothing.
  shared.OfflineRewardCount = 0;
  // Comes after the payment, because it stores the likes as they stand.
  RewardTimeRefresh();
}

void UIDailyControl::Btn_GetOfflineRewarkDouble() {
  ADRewardControl::Request(2, "double_offline", [self = engine::Ref<UIDailyControl>(this)] {
    UIDailyControl* daily = self.Get();
    if (!daily || !TakeOpenPanel(daily->UI_OfflineModel)) return;
    // Doubles the offer before it is cleared; the panel check above lets this happen once per
    // opened panel.
    Data::shared.LikeNum = AddLikes(Data::shared.LikeNum, currency::Doubled(shared.OfflineRewardCount));
    shared.OfflineRewardCount = 0;
    daily->RewardTimeRefresh();
  });
}

void UIDailyControl::UI_DRGetBtn_DisPlay() {
  if (UI_DRGetBtn) UI_DRGetBtn->GetGameObject()->SetActive(true);
}

void UIDailyControl::UI_ORGetBtn_DisPlay() {
  if (UI_ORGetBtn) UI_ORGetBtn->GetGameObject()->SetActive(true);
}

void UIDailyControl::ResetClassState() {
  Intance = {};
  shared = {};
}
