/*
 * Drives the consent dialog's pages and switches and turns them into the stored status. Show
 * copies the status into two working flags, the switches change only those flags, and OnForceAgree
 * packs them back into Status and saves it, so hiding the dialog earlier leaves the stored answer
 * alone. Init has to come before Show, because it loads the status that Show reads.
 */
#include "game/services/gdpr_view.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "game/services/adsdk.h"
#include "game/services/text_link_handler.h"
#include "game/shared/stored_settings.h"
#include "sdk/services.h"

namespace {
const engine::StaticReset kReset("GDPRView", [] { GDPRView::ResetClassState(); });
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void GDPRView::ResetClassState() { Instance = {}; }

void GDPRView::Init() {
  Instance = this;
  Hide();
  Status = StoredSettings::Get(stored::kGDPRStatus);
  // The flag keeps a repeated Init from adding a second listener, which would open a tapped link
  // twice.
  if (TextEventHandler && !listening_) {
    listening_ = true;
    engine::Ref<GDPRView> self = this;
    TextEventHandler->AddOnLinkClicked([self](const std::string& idStr, const std::string& url, int id) {
      if (self) self->OnClickLink(idStr, url, id);
    });
  }
  engine::Log::Info("GDPRStatus：{}", Status);
}

void GDPRView::Show(std::function<void(bool)> callBack, bool isReset) {
  GetGameObject()->SetActive(true);
  _callBack = std::move(callBack);
  _isReset = isReset;
  OnClickNext(isReset ? 1 : 3);
  engine::Log::Info("GDPR reset: {}, gdprStatus: {}, sdk: {}, ads: {}", TrueFalse(isReset), Status,
                    TrueFalse(IsAgreeSdk()), TrueFalse(IsAgreeAds()));
  // -1 has every bit set; a player who never answered meets both switches off.
  const bool answered = Status >= 0;
  // Going through the click handlers changes each flag together with its on and off pictures.
  OnClickSdk(answered && IsAgreeSdk());
  OnClickAds(answered && IsAgreeAds());
  GetTransform()->SetAsLastSibling();
}

void GDPRView::Hide() { GetGameObject()->SetActive(false); }

void GDPRView::OnClickNext(int step) {
  const int page = step >= 1 && step <= 3 ? step : 4;
  SetShown(View1, page == 1);
  SetShown(View2, page == 2);
  SetShown(View3, page == 3);
  SetShown(View4, page == 4);
}

void GDPRView::OnClickSdk(bool isCan) {
  _isCanSdk = isCan;
  SetShown(BtnSdkObj, isCan);
  SetShown(BtnSdkUnObj, !isCan);
}

void GDPRView::OnClickAds(bool isCan) {
  _isCanAds = isCan;
  SetShown(BtnAdsObj, isCan);
  SetShown(BtnAdsUnObj, !isCan);
}

void GDPRView::OnClickAgree() {
  // Saving the answer already stored changes nothing worth a second question.
  const bool unchanged = Status >= 0 && _isCanSdk == IsAgreeSdk() && _isCanAds == IsAgreeAds();
  // With status 1 stored, data on and advertising off matches the answer and is saved at once;
  // data off and advertising on differs and leads to page 4.
  if ((_isCanSdk && _isCanAds) || unchanged) {
    OnForceAgree();
  } else {
    OnClickNext(4);
  }
}

void GDPRView::OnClickAcceptAll() {
  OnClickSdk(true);
  OnClickAds(true);
  OnForceAgree();
}

void GDPRView::OnForceAgree() {
  // Data alone gives 1, advertising alone 2, both 3 and neither 0: the bits that IsAgreeSdk and
  // IsAgreeAds test.
  Status = (_isCanSdk ? 1 : 0) + (_isCanAds ? 2 : 0);
  StoredSettings::Set(stored::kGDPRStatus, Status);
  engine::Log::Info("GDPRStatus：{}", Status);
  // Status is already updated and stored here, so an opener that reads it finds the new answer.
  if (_callBack) _callBack(_isCanAds);
  Hide();
  if (ADSDK::Instance) ADSDK::Instance->JudgeGDPRShow();
}

void GDPRView::OnClickLink(const std::string& idStr, const std::string& url, int id) {
  sdk::OpenLink(url, "privacy policy");
}

void GDPRView::OnDestroy() {
  // Another view may have taken Instance in its own Init; that entry must stay.
  if (Instance.Get() == this) Instance = nullptr;
}
