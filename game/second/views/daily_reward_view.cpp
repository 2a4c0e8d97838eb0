/*
 * Shows the reward table as a row of day cells and passes the player's claim to
 * DailyRewardManager, which holds the current day and does the paying. Init builds the cells from
 * the manager's table; each Show refreshes them against the current day and starts the timer for
 * the plain collect button. Both claims require the page to be active and close it before paying,
 * so one showing pays at most once.
 */
#include "game/second/views/daily_reward_view.h"

#include "engine/core/statics.h"
#include "game/second/views/view_util.h"
#include "game/shared/number_text.h"
#include "game/shared/rewarded_offers.h"

namespace {

const engine::StaticReset kReset("DailyRewardView", [] { DailyRewardView::ResetClassState(); });

constexpr float kGetDelay = 2.0f;

}  // namespace

void DailyRewardCell::Init(int index, const DailyRewardData& data) {
  _index = index;
  _data = data;
  views::SetLabel(TitleTxt, "DAY " + std::to_string(index));
  // In full with its thousands marked, as the collection's prices read.
  views::SetLabel(ValueTxt, number_text::Grouped(data.Count));
}

void DailyRewardCell::RefreshView() {
  // With today at 3, cells 1 and 2 are ticked, cell 3 is lit and later cells show neither.
  const int today = DailyRewardManager::Instance().DailyCount;
  views::SetShown(SelectedObj, _index == today);
  views::SetShown(ClaimedObj, _index < today);
}

void DailyRewardView::ResetClassState() { Instance = nullptr; }

// Show starts the timer by this name, so the two strings must match.
void DailyRewardView::Awake() { RegisterInvoke("DelayShowGetBtn", [this] { DelayShowGetBtn(); }); }

void DailyRewardView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void DailyRewardView::Init() {
  Instance = this;
  const std::vector<DailyRewardData>& table = DailyRewardManager::Instance().ConfigList;
  _cellList = views::BuildCells<DailyRewardCell>(CellObj.Get(), CellRecipe, CellPositions, table.size(),
                                                 "the daily reward view");
  // Table rows count from 0 and days from 1, so row 0 becomes day 1.
  for (size_t i = 0; i < _cellList.size(); ++i) _cellList[i]->Init(static_cast<int>(i) + 1, table[i]);
  Hide();
}

void DailyRewardView::Hide() {
  // A timer left over from this showing must not reveal the collect button in the next.
  CancelInvoke();
  GetGameObject()->SetActive(false);
}

void DailyRewardView::Show() {
  GetGameObject()->SetActive(true);
  for (const auto& cell : _cellList) {
    if (DailyRewardCell* c = cell.Get()) c->RefreshView();
  }
  views::SetShown(DoubleBtn, true);
  // Held back until the timer fires, so at first only the doubled claim is on offer.
  views::SetShown(GetBtnObj, false);
  CancelInvoke();
  Invoke("DelayShowGetBtn", kGetDelay);
}

void DailyRewardView::DelayShowGetBtn() { views::SetShown(GetBtnObj, true); }

void DailyRewardView::OnClickOne() {
  // Once a showing, and not while the doubled claim's advertisement is on.
  if (!GetGameObject()->ActiveSelf() || RewardedOffers::Pending()) return;
  Hide();
  DailyRewardManager::Instance().GetReward(false);
}

void DailyRewardView::OnClickDouble() {
  if (!views::IsShown(DoubleBtn) || !GetGameObject()->ActiveSelf()) return;
  engine::Ref<DailyRewardView> self = this;
  // The answer comes after an advertisement, when the view may no longer exist; the Ref then
  // yields null and nothing is paid.
  RewardedOffers::Request(RewardedOffers::kDailyDouble, [self](bool isReward) {
    if (DailyRewardView* view = self.Get()) view->DelayCollectDouble(isReward);
  });
}

void DailyRewardView::DelayCollectDouble(bool isReward) {
  // Claimed plainly meanwhile: paying now would pay the next day.
  if (!isReward || !GetGameObject()->ActiveSelf()) return;
  views::SetShown(DoubleBtn, false);
  Hide();
  DailyRewardManager::Instance().GetReward(true);
}
