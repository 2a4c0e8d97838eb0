/*
 * Runs the home screen: it writes gold, stars and the chosen skin from DataManager, and keeps in
 * _levelType and _levelIndex the level the next start plays. The start button asks
 * ViewSeams::Flow() which level that is and stores the answer; then either the home part hides and
 * the flow starts the level, or the unlock offer opens. The offer panel's visibility and
 * _offerUnlockIndex together tell a late advertisement report whether its offer still stands. A
 * collection start and the offer's play button skip the question and go straight to StartLevel.
 */
#include "game/second/views/start_view.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/ui/button.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/view_seams.h"
#include "game/second/views/view_util.h"
#include "game/services/adsdk.h"
#include "game/services/gdpr_view.h"
#include "game/services/set_view.h"
#include "game/shared/rewarded_offers.h"
#include "game/tables/level_assets.h"

namespace {

const engine::StaticReset kReset("StartView", [] { StartView::ResetClassState(); });

// The highest skin number accepted; RefreshHandColorSelect goes by the array sizes instead, so the
// two have to agree.
constexpr int kHandSkins = 3;

}  // namespace

void StartView::ResetClassState() { Instance = nullptr; }

void StartView::OnDestroy() {
  // A newer view may have taken Instance already; destroying the older one must not clear it.
  if (Instance.Get() == this) Instance = nullptr;
}

void StartView::Init() {
  Instance = this;
  JudgeGDPRShow();
  // The totals the game starts with are written, not counted up to.
  views::SetCount(GoldTxt, DataManager::Instance().Gold());
  views::SetCount(StarTxt, DataManager::Instance().Star());
  RefreshHandColorSelect();
  RefreshCurMainImg();
}

void StartView::JudgeGDPRShow() {
  GDPRView* dialog = GDPRView::Instance.Get();
  views::SetShown(GDPRTipObj, dialog && dialog->IsShowTipView());
}

void StartView::RefreshView() {
  const DataManager& data = DataManager::Instance();
  views::CountTo(GoldTxt, data.Gold());
  views::CountTo(StarTxt, data.Star());
}

void StartView::RefreshHandColorSelect() {
  const int skin = DataManager::Instance().HandSkinSelect();
  for (size_t i = 0; i < SelectHandColorArray.size(); ++i) {
    // Skins count from 1, elements from 0: stored skin 2 shows element 1 and hides the others.
    const bool chosen = skin == static_cast<int>(i) + 1;
    views::SetShown(SelectHandColorArray[i], chosen);
    if (i < HandColorBackObjArray.size()) views::SetShown(HandColorBackObjArray[i], chosen);
    if (i < HandColorFrontObjArray.size()) views::SetShown(HandColorFrontObjArray[i], chosen);
  }
}

void StartView::RefreshCurMainImg() {
  _levelType = 1;
  _levelIndex = DataManager::Instance().GetNextNormalLevel();
}

void StartView::SetImage(int levelType, int levelIndex) {
  _levelType = levelType;
  _levelIndex = levelIndex;
}

void StartView::BookPicStartGame(int levelType, int levelIndex) {
  views::SetShown(BottomObj, false);
  SetImage(levelType, levelIndex);
  Hide(true);
  ViewSeams::Flow().StartLevel(_levelType, _levelIndex);
}

void StartView::Show() {
  GetGameObject()->SetActive(true);
  views::SetShown(UnlockOfferObj, false);
  // An advertisement still running for the dropped offer can then unlock its level, but no longer
  // starts it.
  _offerUnlockIndex = 0;
  views::SetShown(NeedHideObj, true);
  views::SetShown(BottomObj, true);
}

void StartView::Hide(bool isNoHideAll) {
  GetGameObject()->SetActive(isNoHideAll);
  views::SetShown(NeedHideObj, false);
  // The collection and the settings wait for the home screen: a level is played under it.
  views::SetShown(BottomObj, false);
}

void StartView::ShowOrHideInFail(bool isVisible) { GetGameObject()->SetActive(isVisible); }

void StartView::OnClickStartGame() {
  if (views::IsShown(UnlockOfferObj)) return;
  const HomeChoice choice = ViewSeams::Flow().ChooseHomeLevel(_levelType, _levelIndex);
  SetImage(choice.levelType, choice.levelIndex);
  // Without an offer panel in the template the chosen level simply plays, as the player would have
  // nothing to answer.
  if (choice.adUnlock > 0 && UnlockOfferObj) {
    ShowUnlockOffer(choice.adUnlock);
    return;
  }
  Hide(true);
  ViewSeams::Flow().StartLevel(_levelType, _levelIndex);
}

void StartView::ShowUnlockOffer(int unlockIndex) {
  _offerUnlockIndex = unlockIndex;
  views::SetLabel(UnlockOfferTxt, "Watch a video to open " + frontend2::LevelName(1, unlockIndex));
  // Reads the level SetImage stored just before, so the caption names what OnClickOfferPlay will
  // start.
  views::SetLabel(OfferPlayTxt, "PLAY LEVEL " + std::to_string(_levelIndex));
  views::SetShown(UnlockOfferObj, true);
}

void StartView::OnClickOfferUnlock() {
  if (!views::IsShown(UnlockOfferObj) || _offerUnlockIndex <= 0) return;
  engine::Ref<StartView> self = this;
  // Copied, because Show or the other button can set the member back to 0 before the advertisement
  // reports.
  const int index = _offerUnlockIndex;
  RewardedOffers::Request(RewardedOffers::kBookUnlock, [self, index](bool isReward) {
    StartView* view = self.Get();
    // The collection may have opened it meanwhile; the start then finds it open all the same.
    if (!view || !isReward) return;
    // Granted before the offer is checked, so a payout counts even when the offer has been closed.
    BookPicUnlockCell::GrantAdUnlock(index);
    // If the offer for level 5 has given way to one for level 6, the late report unlocks 5 and
    // leaves the offer for 6 alone.
    if (!views::IsShown(view->UnlockOfferObj) || view->_offerUnlockIndex != index) return;
    // The offer has to be down first: OnClickStartGame returns at once while it is shown.
    views::SetShown(view->UnlockOfferObj, false);
    view->_offerUnlockIndex = 0;
    view->OnClickStartGame();
  });
}

void StartView::OnClickOfferPlay() {
  if (!views::IsShown(UnlockOfferObj)) return;
  views::SetShown(UnlockOfferObj, false);
  _offerUnlockIndex = 0;
  // The flow is not asked again here, since its answer could be the same offer.
  Hide(true);
  ViewSeams::Flow().StartLevel(_levelType, _levelIndex);
}

void StartView::OnClickSelectHandColor(int select) {
  // Only the skins there are: a stored 4 would be refused as damage at the next start.
  if (select < 1 || select > kHandSkins) {
    engine::Log::Warning("Views: no hand skin {}", select);
    return;
  }
  // Stored first: the refresh below and the hand both take the skin from the store.
  DataManager::Instance().SetHandSkinSelect(select);
  RefreshHandColorSelect();
  ViewSeams::Hand().ConfirmHandColor();
}

void StartView::OnClickBookPic() {
  if (BookPicView* book = BookPicView::Instance.Get()) book->Show();
}

void StartView::OnClickSet() {
  SetView* panel = SetPanel.Get();
  if (!panel) return;
  panel->GetGameObject()->SetActive(true);
  // Init runs at every opening, not once as for the views UIManager makes.
  panel->Init();
  panel->Show();
}

void StartView::OnClickCloseSet() {
  SetView* panel = SetPanel.Get();
  if (!panel) return;
  panel->Hide();
  panel->GetGameObject()->SetActive(false);
}

void StartView::OnClickGDPRTip() {
  if (ADSDK* front = ADSDK::Instance.Get()) front->OnClickGDPRTip();
}

void StartView::HandConsentEntries(ADSDK& front) const {
  front.GDPRTipObj = GDPRTipObj;
  // With no panel or no privacy button, the front's GDPRBtnObj stays as it was.
  if (SetView* panel = SetPanel.Get(); panel && panel->PrivacyButton)
    front.GDPRBtnObj = panel->PrivacyButton->GetGameObject();
}
