#include "content/second/second_start_up.h"

#include <algorithm>

#include "content/second/view_canvas.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/resources/package_request.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/flow/level_flow.h"
#include "game/second/flow/live_seams.h"
#include "game/second/flow/package_pace.h"
#include "game/second/hand/asset_bundle_manager.h"
#include "game/second/hand/main_control.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/progress/daily_reward_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/start_view.h"
#include "game/second/views/ui_manager.h"
#include "game/services/adjust_screen_control.h"
#include "game/services/adsdk.h"
#include "game/services/analytics_start_up.h"
#include "game/services/comment_manager.h"
#include "game/services/debug_manager.h"
#include "game/services/facebook_manager.h"
#include "game/services/gdpr_view.h"
#include "game/services/local_notification_manager.h"
#include "game/services/stats_manager.h"
#include "game/shared/dialog_queue.h"
#include "sdk/mediation.h"
#include "sdk/services.h"

namespace content {
namespace {

const engine::StaticReset kReset("SecondStartUp", [] { SecondStartUp::ResetClassState(); });

constexpr const char* kPrefabs = "prefabs.u3d";
constexpr const char* kSprites = "sprites.u3d";

}  // namespace

void SecondStartUp::ResetClassState() { Instance = nullptr; }

void SecondStartUp::Awake() { Instance = this; }

void SecondStartUp::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

std::string SecondStartUp::FailureMessage(const std::string& file) {
  return "The game's file \"" + file + "\" is missing or damaged. Please reinstall the game.";
}

void SecondStartUp::SetBar(float share) {
  if (engine::RectTransform* fill = BarFill.Get()) fill->SetAnchorMax({std::clamp(share, 0.0f, 1.0f), 1});
}

engine::Coroutine SecondStartUp::Run() {
  using engine::GameObject;
  // 1. The outside services and their settings: the progress managers' analytics and, later, the
  //    advertising front read them. The social service is started here, before the advertising
  //    front asks for it too, so that FacebookManager hears its answer (found started, it would only
  //    report an activation and leave the social events off); the minutes online count from here.
  sdk::Services::EnsureStarted();
  GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
  GameObject::Create("StatsManager")->AddComponent<OnlineTimeClock>();

  // 2. Progress before anything reads it: every view's Init reads gold, stars, the hand skin, the
  //    next level, the daily table or the box. StartUp carries the live game's progress over once
  //    per data folder (OldDataToNew) before DataManager.Init reads the keys it writes.
  DataManager::Instance().StartUp();

  // 3. The debug switch after the progress, so that its test progress replaces what Init read.
  InstallSecondGenerationDebug();
  GameObject::Create("DebugManager")->AddComponent<DebugManager>();

  // 4. The screen fit, worked out once before any adjuster of the views acts on it.
  GameObject::Create("AdjustScreenControl")->AddComponent<AdjustScreenControl>()->Init();

  // 5. The views' canvas and UIManager.Init (which LoadUIComplete needs).
  views2::SetUpViewCanvas();

  // 6. The start-up packages, one after the other; the loading bar follows
  //    AssetBundleManager.Progress, half the bar for each package.
  AssetBundleManager* bundles = GetGameObject()->AddComponent<AssetBundleManager>();
  bundles->Init();
  for (;;) {
    const auto& request = bundles->Abcr();
    const bool second = request && request->File().filename() == kSprites;
    // Done once LoadAllRes has taken the second package (or its failure) in.
    if (second && request->IsDone() && bundles->_spriteAb == request->Package()) break;
    SetBar((second ? 0.5f : 0.0f) + 0.5f * bundles->Progress());
    SettlePackageOpens();
    co_await engine::NextFrame();
  }
  SetBar(1);
  if (!bundles->_prefabAb || !bundles->_spriteAb) {
    failed_ = true;
    const std::string message = FailureMessage(bundles->_prefabAb ? kSprites : kPrefabs);
    engine::Log::Error("Start-up: {}", message);
    if (engine::Text* text = MessageTxt.Get()) text->SetText(message);
    co_await engine::WaitForSecondsRealtime(kFailureSeconds);
    engine::Application::QuitForFault();
    co_return;
  }

  // 7. Every view, the consent dialog first (the home screen reads it); before the first change
  //    of gold or stars, since each refreshes the home screen.
  UIManager::Instance->LoadUIComplete();
  //    The dialogs that open of their own accord take turns: consent, the day's reward, time away.
  GetGameObject()->AddComponent<DialogQueue>();
  DialogQueue::Add(GDPRView::Instance ? GDPRView::Instance->GetGameObject() : nullptr);
  DialogQueue::Add(DailyRewardView::Instance ? DailyRewardView::Instance->GetGameObject() : nullptr);
  DialogQueue::Add(OfflineView::Instance ? OfflineView::Instance->GetGameObject() : nullptr);

  // 8. The play field: level packages, camera, nail masks, tools, the home hand (it reads the
  //    skin) and the hand, whose fingers come from the templates just opened.
  if (PaintAssetBundleMananger* paints = GetGameObject()->AddComponent<PaintAssetBundleMananger>()) paints->Init();
  StartHandScene(hand);

  // 9. The services that act on the views: the retention, the rewarded count and attribution as
  //    the live game starts them (after DataManager.Init, step 2), the advertising front with the
  //    consent dialog, the rating prompt and the notifications with their return check.
  GameObject* front = GameObject::Create("ADSDK");
  StartAnalytics(*front);
  front->AddComponent<ADSDK>([](ADSDK& a) {
    a.GdprView = GDPRView::Instance;
    if (StartView* start = StartView::Instance.Get()) start->HandConsentEntries(a);
  });
  GameObject::Create("CommentManager")->AddComponent<CommentManager>();
  GameObject::Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();

  // 10. The level flow, and every seam filled now that each part exists.
  GameObject::Create("LevelFlow2")->AddComponent<LevelFlow>();
  InstallSecondGenerationSeams();

  // 11. The home screen: the loading screen goes, the home hand and the start view come, and the
  //     day's reward when one is due.
  if (GameObject* loading = LoadingObj.Get()) loading->SetActive(false);
  if (MainControl* main = MainControl::Instance.Get()) main->Show();
  if (StartView* start = StartView::Instance.Get()) start->Show();
  // The consent question first where it applies: the mediation's start decides it and opens it
  //     at once (DialogQueue), so the day's reward waits for that start, but not for long, as a
  //     mediation that is off never starts.
  for (float waited = 0; !sdk::Services::GetMediation().IsInitialized() && waited < kConsentWaitSeconds;
       waited += engine::Time::UnscaledDeltaTime())
    co_await engine::NextFrame();
  DailyRewardManager::Instance().JudgeShowView();
  // The time away since the last run, after the day's reward (OfflineStamp offers it on later returns).
  DialogQueue::Open("time away", [] {
    if (OfflineView* offline = OfflineView::Instance.Get()) offline->ShowForTimeAway();
  });
  ready_ = true;
  engine::Log::Info("Start-up: the home screen is up");
}

}  // namespace content
