/*
 * Takes rewarded advertising from start-up to payout. Awake reads the rewarded unit and starts the
 * social service; Start starts attribution and the mediation, whose report reaches InitAds either
 * directly or, where consent applies, through DialogFinished. From then on the call-backs set in
 * InitializeRewardedAds ask for the next advertisement after each hide or failure, move the shared
 * flags and notify the listeners. Those flags are static and outlive the component, so call-backs
 * write them freely but test their reference before using the component itself.
 */
#include "game/services/adsdk.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/services/apps_flyer_manager.h"
#include "game/services/gdpr_view.h"
#include "game/shared/dialog_queue.h"
#include "game/shared/notice_line.h"
#include "game/shared/rewarded_offers.h"
#include "game/shared/seams.h"
#include "sdk/services.h"

namespace {
const engine::StaticReset kReset("ADSDK", [] { ADSDK::ResetClassState(); });

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// A copy is walked: a listener may add another.
void Notify(void (ADSDKListener::*report)()) {
  // Adding to the live vector could reallocate it and break the loop. The copied pointers also
  // keep each listener alive for the whole walk; one added meanwhile hears from the next report
  // on.
  const auto listeners = ADSDK::shared.listeners;
  for (const auto& listener : listeners) (listener.get()->*report)();
}
}  // namespace

// Replacing the shared state also drops the listeners and the rewarded unit, so Awake must run and
// listeners must be added again before advertising works.
void ADSDK::ResetClassState() {
  Instance = {};
  shared = {};
}

void ADSDK::AddListener(std::shared_ptr<ADSDKListener> listener) {
  // Null is dropped here, which lets Notify dereference without a test. Duplicates are kept: a
  // listener added twice hears each report twice.
  if (listener) shared.listeners.push_back(std::move(listener));
}

void ADSDK::Awake() {
  Instance = this;
  shared.rewardedAdUnitId = sdk::Services::Settings().rewardedAdUnitId;
  // The name must stay the same as the one OnLoadFailed passes to Invoke, or the retry finds no
  // target.
  RegisterInvoke("LoadRewardedAd", [this] { LoadRewardedAd(); });
  if (GdprView) GdprView->Init();

  sdk::Social& social = sdk::Services::GetSocial();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  engine::Ref<ADSDK> self = this;
  social.Init(
      [self] {
        if (!self) return;
        sdk::Social& s = sdk::Services::GetSocial();
        if (s.IsInitialized()) {
          s.ActivateApp();
          self->_isFBInitSuccess = true;
          engine::Log::Info("FB初始化成功");
        } else {
          engine::Log::Info("Failed to Initialize the Facebook SDK");
        }
      },
      [](bool gameShown) {
        // The social service's own screens cover the game: it stands still and falls silent.
        engine::Time::SetTimeScale(gameShown ? 1.0f : 0.0f);
        if (gameShown) {
          Seams::Music().ResumeMusic();
        } else {
          Seams::Music().PauseMusic();
        }
      });
}

void ADSDK::Start() {
  const sdk::ServiceSettings& settings = sdk::Services::Settings();
  AppsFlyerManager::StartAttribution();

  sdk::Mediation& mediation = sdk::Services::GetMediation();
  engine::Ref<ADSDK> self = this;
  mediation.SetSdkKey(settings.mediationSdkKey);
  mediation.InitializeSdk([self](const sdk::SdkConfiguration& config) {
    if (self) self->OnMediationInitialized(config);
  });
}

// Listeners hear of the initialisation before the consent branch, so they have run even when the
// dialog then holds advertising back. An unknown state takes the same path as one where consent
// does not apply.
void ADSDK::OnMediationInitialized(const sdk::SdkConfiguration& config) {
  engine::Log::Info("Max SDK 初始化成功：{}", sdk::ConsentDialogStateName(config.ConsentDialogState));
  // A copy: a listener may add another.
  Notify(&ADSDKListener::OnMediationInitialized);
  if (config.ConsentDialogState == sdk::ConsentDialogState::Applies) {
    engine::Log::Info("需要弹询问同意对话框");
    // Until the player answers nothing loads: DialogFinished is what starts advertising.
    if (GdprView && GdprView->Status != 3) {
      engine::Ref<ADSDK> self = this;
      // Not over another dialog: the answer (and so advertising) waits for its turn.
      DialogQueue::Open("consent", [self] {
        // Tested when the dialog's turn comes, not when it is queued: the component or its view
        // may be gone by then.
        if (!self || !self->GdprView) return;
        self->GdprView->Show(
            [self](bool result) {
              if (self) self->DialogFinished(result);
            },
            true);
      });
    } else {
      DialogFinished(true);
    }
    if (GDPRBtnObj) GDPRBtnObj->SetActive(true);
    JudgeGDPRShow();
    return;
  }
  if (config.ConsentDialogState == sdk::ConsentDialogState::DoesNotApply) {
    engine::Log::Info("不需要弹询问同意对话框");
  } else {
    engine::Log::Info("判断未知，无视，直接初始化");
  }
  InitAds();
  if (GDPRBtnObj) GDPRBtnObj->SetActive(false);
  if (GDPRTipObj) GDPRTipObj->SetActive(false);
}

void ADSDK::Update() {
  // The event goes out on the first frame that finds the timer at 10 or more, and the excess is
  // dropped. With 9.99 s and a frame of 0.02 s the timer becomes 10.01; the next Update sends and
  // restarts from 0, so intervals run slightly over 10 s.
  if (shared.SubmitGameTimer < 10) {
    shared.SubmitGameTimer += engine::Time::DeltaTime();
  } else {
    SubmitGameTime();
    shared.SubmitGameTimer = 0;
  }
}

void ADSDK::OnDestroy() {
  // A newer component may have taken over Instance in its Awake; only the current holder clears
  // it.
  if (Instance.Get() == this) Instance = nullptr;
}

bool ADSDK::IsLoadRewardedVideoComplete() const {
  return sdk::Services::GetMediation().IsRewardedAdReady(shared.rewardedAdUnitId) || IsDebugMode();
}

void ADSDK::showRewardADs(const std::string& adsType) {
  engine::Log::Info("显示激励1");
  sdk::Mediation& mediation = sdk::Services::GetMediation();
  // The two log lines stand around this test: the first without the second in a log means that no
  // advertisement was ready.
  if (!mediation.IsRewardedAdReady(shared.rewardedAdUnitId)) return;
  engine::Log::Info("显示激励2");
  sdk::Services::GetSocial().LogAppEvent("RewardedAd", 0.0f, {{"RewardedAd", adsType}});
  mediation.ShowRewardedAd(shared.rewardedAdUnitId, "", "");
}

void ADSDK::LoadRewardedAd() { sdk::Services::GetMediation().LoadRewardedAd(shared.rewardedAdUnitId); }

void ADSDK::InitializeRewardedAds() {
  engine::Ref<ADSDK> self = this;
  sdk::RewardedCallbacks callbacks;
  callbacks.OnLoaded = [](const std::string& unit) { engine::Log::Info("激励加载成功，{}", unit); };
  // A failed load schedules another in 3 s, and a failure of that one does the same, so the
  // attempts go on without a limit until one loads.
  callbacks.OnLoadFailed = [self](const std::string& unit, int errorCode) {
    engine::Log::Info("激励加载失败，{},{}", unit, errorCode);
    // Game time: the retry stands still while the time scale is 0.
    if (self) self->Invoke("LoadRewardedAd", 3.0f);
  };
  // Listeners come last here and in OnHidden, so that they find AdOnScreen already down and the
  // next load already requested.
  callbacks.OnDisplayFailed = [self](const std::string&, int) {
    shared.AdOnScreen = false;
    if (self) self->LoadRewardedAd();
    Seams::Music().ResumeMusic();
    Notify(&ADSDKListener::OnRewardedClosed);
  };
  // Whether the advertisement showing now has paid: one closed before that is told why nothing came.
  auto paid = std::make_shared<bool>(false);
  // The flag is one object shared by three call-backs and starts afresh with each display. If the
  // first advertisement pays and the second is closed early, this reset is what lets the second
  // one's notice appear.
  callbacks.OnDisplayed = [paid](const std::string&) {
    *paid = false;
    shared.AdOnScreen = true;
    Seams::Music().PauseMusic();
  };
  callbacks.OnClicked = [](const std::string&) {};
  // Relies on the payout arriving before the hide: the notice is decided here, from what paid
  // holds at this moment.
  callbacks.OnHidden = [self, paid](const std::string&) {
    shared.AdOnScreen = false;
    if (self) self->LoadRewardedAd();
    Seams::Music().ResumeMusic();
    if (!*paid) NoticeLine::Say(RewardedOffers::kWatchToEnd);
    Notify(&ADSDKListener::OnRewardedClosed);
  };
  // Does not need the component, so a payout is recorded even if the component was destroyed while
  // the advertisement was up.
  callbacks.OnReceivedReward = [paid](const std::string&, const sdk::AdReward&) {
    *paid = true;
    shared.RewardADsSuccess = true;
    Notify(&ADSDKListener::OnRewardPaid);
  };
  // Registered before the first load, so that its result finds the call-backs in place.
  sdk::Services::GetMediation().SetRewardedCallbacks(std::move(callbacks));
  LoadRewardedAd();
}

void ADSDK::InitAds() {
  InitializeRewardedAds();
  sdk::Mediation& mediation = sdk::Services::GetMediation();
  if (IsDebugMode()) mediation.ShowMediationDebugger();
  // Without a value from the mediation the group is empty, and the event below is sent all the
  // same.
  shared.variableValue = mediation.GetVariable("experiment_group", "");
  if (experiment_group_Debug) {
    experiment_group_Debug->SetText("experiment_group：" + shared.variableValue);
    // A tester's label: over the game it would cover the controls along the bottom edge.
    experiment_group_Debug->GetGameObject()->SetActive(IsDebugMode());
  }
  sdk::Services::GetSocial().LogAppEvent("experiment_group", 0.0f, {{"experiment_group", shared.variableValue}});
}

void ADSDK::ShowGDPRView() {
  if (!GdprView) return;
  engine::Ref<ADSDK> self = this;
  // The answer goes to CallBackConsent and not to DialogFinished: a review changes only the
  // consent, while DialogFinished would run the whole advertising start-up again.
  GdprView->Show(
      [self](bool result) {
        if (self) self->CallBackConsent(result);
      },
      false);
}

void ADSDK::OnClickGDPRTip() { ShowGDPRView(); }

void ADSDK::JudgeGDPRShow() {
  if (GDPRTipObj && GdprView) GDPRTipObj->SetActive(GdprView->IsShowTipView());
}

void ADSDK::CallBackConsent(bool result) {
  engine::Log::Info("用户是否同意：{}", TrueFalse(result));
  sdk::Services::GetMediation().SetHasUserConsent(result);
}

void ADSDK::DialogFinished(bool result) {
  // Consent is handed over before InitAds makes the first load request, so that request already
  // runs under the player's answer.
  CallBackConsent(result);
  InitAds();
}

std::string ADSDK::LevelText(int level) { return fmt::format("Level{:03d}", level); }

void ADSDK::SubmitLatestLevel(int latestLevel) {
  const std::string name = LevelText(latestLevel);
  sdk::Services::AppsFlyer().LogEvent(name, shared._dic);
  engine::Log::Info("AppsFlyer发送关卡进度：{}", name);
}

void ADSDK::LogAchievedLevelEvent(const std::string& level) {
  // Levels reached before the social service reports success are dropped, not queued for later.
  if (!_isFBInitSuccess) return;
  sdk::Services::GetSocial().LogAppEvent("fb_mobile_level_achieved", 0.0f, {{"fb_level", level}});
  engine::Log::Info("FaceBook发送关卡进度：{}", level);
}

void ADSDK::SubmitGameTime() { sdk::Services::AppsFlyer().LogEvent("10 Seconds", shared._dic); }
