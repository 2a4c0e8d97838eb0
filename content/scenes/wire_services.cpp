#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"

namespace content {

std::vector<Holding> ServicesHoldings() { return {}; }

void WireServices(LiveScene& scene) {
  // SetView, on "UI_SettingBG": SettingLang, SoundToggle, VibrationToggle, PrivacyButton,
  // FacebookButton, YutoButton, InsButton, TwitterButton, CorvaneButton; CommentButton is a rate
  // button for OnClickComment.
  //
  // GDPRView, on "GDPRView" (the dialog root, hidden until shown): View1..View4 are View[0..3];
  // BtnSdkObj, BtnSdkUnObj, BtnAdsObj, BtnAdsUnObj are buttons: the on looks -> OnClickSdk(false),
  // OnClickAds(false), the off looks -> OnClickSdk(true), OnClickAds(true). TextEventHandler is on
  // "GDPR_PolicyText" (its links are the addresses they open). The pages' ConsentButtons:
  // accept1, save3 -> OnClickAgree; manage1, back2, back4 -> OnClickNext(3); more1, more3 ->
  // OnClickNext(2); confirm4 -> OnForceAgree.
  //
  // ADSDK: GdprView = GDPRView; GDPRTipObj (the hidden small button under the settings button) ->
  // OnClickGDPRTip; GDPRBtnObj is the settings panel's privacy button; experiment_group_Debug.
  //
  // TempAdBtnAdjust goes on the rewarded-video buttons, each already breathing (UIBreathEffect):
  // UI_LikeNumX2Btn, UI_SkipBtn, UI_DRDoubleBtn, UI_ORDoubleBtn, ADGetLikeBtn.
}

}  // namespace content
