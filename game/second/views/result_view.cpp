/*
 * Takes a finished level from the star page to the gold page and on to the end view. Show clears
 * goldPaid_, bonusTaken_ and doubled_; OnClickNextStep, pressed or called by the bonus, then pays
 * the gold and opens the way to the doubling. Each advertisement callback checks the flags again,
 * since the page may have moved on while the advertisement ran. The photo waits in _endTex from
 * SetCompareImg until OnClickNext hands it over.
 */
#include "game/second/views/result_view.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/end_view.h"
#include "game/second/views/view_util.h"
#include "game/shared/currency.h"
#include "game/shared/rewarded_offers.h"

namespace {

const engine::StaticReset kReset("ResultView", [] { ResultView::ResetClassState(); });

constexpr int kBonusStars = 3;
constexpr float kButtonDelay = 2.0f;
const engine::Vec3 kBonusStarsPlace{0, 88, 0};

}  // namespace

void ResultView::ResetClassState() { Instance = nullptr; }

void ResultView::Awake() {
  // Invoke and CancelInvoke find these calls by name; the strings must match those used below.
  RegisterInvoke("DelayShowNextStepBtn", [this] { DelayShowNextStepBtn(); });
  RegisterInvoke("DelayBottomBtn", [this] { DelayBottomBtn(); });
}

void ResultView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void ResultView::Init() {
  Instance = this;
  Hide();
}

void ResultView::Hide() { GetGameObject()->SetActive(false); }

void ResultView::SetCompareImg(std::shared_ptr<engine::Texture2D> leftTex,
                               std::shared_ptr<engine::Texture2D> rightTex,
                               std::shared_ptr<engine::Texture2D> endTex) {
  if (engine::RawImage* left = LeftRawImg.Get()) left->SetTexture(std::move(leftTex));
  if (engine::RawImage* right = RightRawImg.Get()) right->SetTexture(std::move(rightTex));
  _endTex = std::move(endTex);
}

void ResultView::Show(int star, float starProgress, int gold) {
  GetGameObject()->SetActive(true);
  // A delayed button of an earlier showing would otherwise appear too soon on this one.
  CancelInvoke();
  goldPaid_ = bonusTaken_ = doubled_ = false;
  ++showing_;
  star = std::max(0, star);
  starProgress = std::clamp(starProgress, 0.0f, 1.0f);
  _gold = std::max(0, gold);
  DataManager& data = DataManager::Instance();
  // Stored before data.Star() is read for the bar, which so already counts this level's stars.
  data.SetStar(data.Star() + star);
  for (size_t i = 0; i < TitleTxtArray.size(); ++i)
    views::SetShown(TitleTxtArray[i], static_cast<int>(i) == star);
  if (engine::Transform* big = StarBigParentTrans.Get()) big->SetLocalPosition({0, 0, 0});
  views::SetShown(StarBonusObj, false);
  for (size_t i = 0; i < StarLightArray.size(); ++i) {
    const int position = static_cast<int>(i);
    views::SetShown(StarLightArray[i], position < star);
    // With 2 stars and progress 0.4, positions 0 and 1 are lit and position 2 is filled to 0.4.
    if (position >= star && i < StarImgArray.size())
      views::SetFill(StarImgArray[i], position == star ? starProgress : 0.0f);
  }
  views::SetShown(StarRateObj, true);
  views::SetShown(GoldParentObj, false);
  const int cur = data.Star();
  int last = 0, next = 0;
  data.GetNextUnlockStar(last, next);
  views::SetLabel(StarCurTxt, std::to_string(cur));
  views::SetLabel(StarNextTxt, std::to_string(next));
  // With a band from 10 to 20, a total of 14 fills 0.4; a band without width shows full, which
  // also avoids dividing by zero.
  views::SetFill(StarProgressImg, next > last ? std::clamp(static_cast<float>(cur - last) / (next - last), 0.0f, 1.0f)
                                              : 1.0f);
  views::SetShown(NextStepBtnObj, false);
  Invoke("DelayShowNextStepBtn", kButtonDelay);
}

void ResultView::DelayShowNextStepBtn() { views::SetShown(NextStepBtnObj, true); }

void ResultView::OnClickNextStep() {
  // Once a showing: a second press (or the bonus after the press) pays nothing more.
  if (goldPaid_ || !GetGameObject()->ActiveSelf()) return;
  goldPaid_ = true;
  // The bonus can open the gold page before the 2 s are over; the button must not appear after
  // that.
  CancelInvoke("DelayShowNextStepBtn");
  views::SetShown(StarRateObj, false);
  views::SetShown(GoldParentObj, true);
  DataManager::Instance().ChangeGold(_gold);
  // The level's gold counts up as it is paid.
  views::SetCount(RewardGoldTxt, 0);
  views::CountTo(RewardGoldTxt, _gold);
  views::SetShown(RewardGoldDoubelObj, true);
  views::SetShown(BottomBtnObj, false);
  Invoke("DelayBottomBtn", kButtonDelay);
}

void ResultView::DelayBottomBtn() { views::SetShown(BottomBtnObj, true); }

void ResultView::OnClickStarBonus() {
  if (goldPaid_ || bonusTaken_ || !GetGameObject()->ActiveSelf()) return;
  engine::Ref<ResultView> self = this;
  RewardedOffers::Request(RewardedOffers::kStarBonus, [self](bool isReward) {
    if (ResultView* view = self.Get()) view->ClickStarBonusCallBack(isReward);
  });
}

void ResultView::ClickStarBonusCallBack(bool isReward) {
  // A bonus is for the star page it was offered on.
  if (!isReward || goldPaid_ || bonusTaken_ || !GetGameObject()->ActiveSelf()) return;
  bonusTaken_ = true;
  DataManager& data = DataManager::Instance();
  // Only the stored star total grows; the gold stays what Show was given.
  data.SetStar(data.Star() + kBonusStars);
  if (engine::Transform* big = StarBigParentTrans.Get()) big->SetLocalPosition(kBonusStarsPlace);
  views::SetShown(StarBonusObj, true);
  OnClickNextStep();
}

void ResultView::OnClickGoldDouble() {
  if (!goldPaid_ || doubled_ || !GetGameObject()->ActiveSelf()) return;
  views::RequestDoubling(RewardedOffers::kResultGoldDouble, this, _gold, &ResultView::ClickGoldDoubleCallBack);
}

void ResultView::ClickGoldDoubleCallBack(bool isReward) {
  if (!isReward || !goldPaid_ || doubled_ || !GetGameObject()->ActiveSelf()) return;
  doubled_ = true;
  // The second share: with 100 gold, OnClickNextStep paid 100, this pays 100 more and the label
  // counts up to 200.
  DataManager::Instance().ChangeGold(_gold);
  views::CountTo(RewardGoldTxt, currency::Doubled(_gold));
  views::SetShown(RewardGoldDoubelObj, false);
  // The doubling is used up, so the bottom buttons come now instead of waiting out their delay.
  CancelInvoke("DelayBottomBtn");
  DelayBottomBtn();
}

void ResultView::OnClickNext() {
  if (!GetGameObject()->ActiveSelf()) return;
  CancelInvoke();
  Hide();
  if (EndView* end = EndView::Instance.Get()) end->Show(_endTex);
  // Drops this view's share of the photo, so it does not keep the texture in memory.
  _endTex = nullptr;
}
