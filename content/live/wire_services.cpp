#include "content/live/live_scene.h"
#include "content/live/live_wiring.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/services/adjust_manager.h"
#include "game/services/adsdk.h"
#include "game/services/analytics_start_up.h"
#include "game/services/apps_flyer_manager.h"
#include "game/services/custom_max_ab_test.h"
#include "game/services/debug_manager.h"
#include "game/services/gdpr_view.h"
#include "game/services/local_notification_manager.h"
#include "game/services/set_view.h"
#include "game/services/text_link_handler.h"
#include "game/shared/dialog_queue.h"
#include "sdk/services.h"

namespace content {

namespace {

void OnClick(const Ref<engine::GameObject>& object, std::function<void()> handler) {
  if (!object) return;
  if (auto* button = object->GetComponent<engine::Button>()) button->AddOnClick(std::move(handler));
}

void OnClick(const Ref<engine::Button>& button, std::function<void()> handler) {
  if (button) button->AddOnClick(std::move(handler));
}

}  // namespace

std::vector<Holding> ServicesHoldings() {
  return {
      Holds<GDPRView>("GDPRView", "GDPRView"),
      Holds<TextLinkHandler>("GDPRView/GDPR_PolicyText", "TextLinkHandler"),
      Holds<SetView>("UI_SettingBG", "SetView"),
      Holds<ADSDK>("ADSDK", "ADSDK"),
      Holds<AppsFlyerManager>("ADSDK", "AppsFlyerManager"),
      Holds<AdjustManager>("ADSDK", "AdjustManager"),
      Holds<Custom_Max_AB_Test>("ADSDK", "Custom_Max_AB_Test"),
      Holds<DebugManager>("DebugManager", "DebugManager"),
      Holds<LocalNotificationManager>("LocalNotificationManager", "LocalNotificationManager"),
  };
}

// Their calls into play and the interface are connected by LinkSubsystems; the rewarded buttons'
// TempAdBtnAdjust are wired with the rewards (wire_rewards.cpp).
void WireServices(LiveScene& scene) {
  // The services and their settings come first: every component below reads them.
  sdk::Services::EnsureStarted();
  LiveInterface& ui = scene.ui;
  // The debug switch is read at creation, before the advertising front asks for it.
  engine::GameObject::Create("DebugManager")->AddComponent<DebugManager>();
  // Reminders when the game goes away; the daily check on a long return (LinkSubsystems).
  engine::GameObject::Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();

  // The dialog's root is hidden, so this waits for ADSDK's Init rather than its own Awake.
  GDPRView* gdpr = ui.GDPRView->AddComponent<GDPRView>([&](GDPRView& v) {
    v.View1 = ui.View[0];
    v.View2 = ui.View[1];
    v.View3 = ui.View[2];
    v.View4 = ui.View[3];
    v.BtnSdkObj = ui.BtnSdkObj;
    v.BtnSdkUnObj = ui.BtnSdkUnObj;
    v.BtnAdsObj = ui.BtnAdsObj;
    v.BtnAdsUnObj = ui.BtnAdsUnObj;
    if (ui.TextEventHandler)
      v.TextEventHandler = ui.TextEventHandler->GetGameObject()->AddComponent<TextLinkHandler>();
  });
  Ref<GDPRView> dialog = gdpr;
  auto onDialog = [dialog](void (GDPRView::*op)()) {
    return [dialog, op] {
      if (dialog) (dialog.Get()->*op)();
    };
  };
  auto toPage = [dialog](int page) {
    return [dialog, page] {
      if (dialog) dialog->OnClickNext(page);
    };
  };
  auto toggle = [dialog](void (GDPRView::*op)(bool), bool value) {
    return [dialog, op, value] {
      if (dialog) (dialog.Get()->*op)(value);
    };
  };
  const ConsentButtons& b = ui.consent;
  OnClick(b.accept1, onDialog(&GDPRView::OnClickAcceptAll));
  OnClick(b.save3, onDialog(&GDPRView::OnClickAgree));
  OnClick(b.confirm4, onDialog(&GDPRView::OnForceAgree));
  for (const Ref<engine::Button>& back : {b.manage1, b.back2, b.back4}) OnClick(back, toPage(3));
  for (const Ref<engine::Button>& more : {b.more1, b.more3}) OnClick(more, toPage(2));
  OnClick(ui.BtnSdkObj, toggle(&GDPRView::OnClickSdk, false));
  OnClick(ui.BtnSdkUnObj, toggle(&GDPRView::OnClickSdk, true));
  OnClick(ui.BtnAdsObj, toggle(&GDPRView::OnClickAds, false));
  OnClick(ui.BtnAdsUnObj, toggle(&GDPRView::OnClickAds, true));

  SetView* settings = ui.UI_SettingBG->GetGameObject()->AddComponent<SetView>([&](SetView& v) {
    v.SettingLang = ui.SettingLang;
    v.SoundToggle = ui.SoundToggle;
    v.VibrationToggle = ui.VibrationToggle;
    v.RelaxedToggle = ui.RelaxedToggle;
    v.PrivacyButton = ui.PrivacyButton;
    v.FacebookButton = ui.FacebookButton;
    v.YutoButton = ui.YutoButton;
    v.InsButton = ui.InsButton;
    v.TwitterButton = ui.TwitterButton;
    v.CorvaneButton = ui.CorvaneButton;
  });
  Ref<SetView> panel = settings;
  OnClick(ui.CommentButton, [panel] {
    if (panel) panel->OnClickComment();
  });

  // The rewarded count, the retention and attribution, as the second generation starts them.
  engine::GameObject* holder = engine::GameObject::Create("ADSDK");
  StartAnalytics(*holder);
  // The remote test variables are copied once the mediation reports it has initialised.
  holder->AddComponent<Custom_Max_AB_Test>();
  ADSDK* front = holder->AddComponent<ADSDK>([&](ADSDK& a) {
    a.GdprView = gdpr;
    a.GDPRTipObj = ui.GDPRTipObj;
    a.GDPRBtnObj = ui.GDPRBtnObj;
    a.experiment_group_Debug = ui.experiment_group_Debug;
  });
  // The dialogs that open of their own accord take turns: consent, the day's reward, time away.
  holder->AddComponent<DialogQueue>();
  for (const Ref<engine::GameObject>& d : {ui.GDPRView, ui.UI_DailyModel, ui.UI_OfflineModel}) DialogQueue::Add(d.Get());
  Ref<ADSDK> self = front;
  OnClick(ui.GDPRTipObj, [self] {
    if (self) self->OnClickGDPRTip();
  });
}

}  // namespace content
