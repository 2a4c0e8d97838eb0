#include <memory>
#include <string>

#include "content/live/live_scene.h"
#include "content/live/live_wiring.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/flow/game_manger.h"
#include "game/live/state/data.h"
#include "game/live/rewards/ad_reward_control.h"
#include "game/live/rewards/book_script.h"
#include "game/live/rewards/ui_daily_control.h"
#include "game/live/ui/bubble_control.h"
#include "game/live/ui/ui_control.h"
#include "game/live/ui/ui_motion.h"
#include "game/services/adsdk.h"
#include "game/services/set_view.h"
#include "game/shared/dialog_queue.h"
#include "game/shared/seams.h"

namespace content {
namespace {

// What play asks of the interface: the screen state machine's operations, and the two things the
// level controller writes onto the play screen's own elements (the level plate, the home and reset
// buttons' interactable state).
class InterfaceCalls : public UIControlCalls {
 public:
  explicit InterfaceCalls(const LiveInterface& ui) : ui_(ui) {}
  void NextStpe(int stype, int sumStep) override {
    if (UIControl* c = UIControl::Instance.Get()) c->NextStpe(stype, sumStep);
  }
  void LevelFailed() override {
    if (UIControl* c = UIControl::Instance.Get()) c->LevelFailed();
  }
  void CanBeNextFinger() override {
    if (UIControl* c = UIControl::Instance.Get()) c->CanBeNextFinger();
  }
  void CanBeShot() override {
    if (UIControl* c = UIControl::Instance.Get()) c->CanBeShot();
  }
  void SmallBubbleReset() override {
    if (UIControl* c = UIControl::Instance.Get()) c->SmallBubbleReset();
  }
  void BackToMenuInEnd() override {
    if (UIControl* c = UIControl::Instance.Get()) c->BackToMenuInEnd();
  }
  void BubbleReady() override {
    if (UIControl* c = UIControl::Instance.Get()) c->BubbleReady();
  }
  void InGameReady() override {
    if (UIControl* c = UIControl::Instance.Get()) c->InGameReady();
  }
  void Btn_NextFinger() override {
    if (UIControl* c = UIControl::Instance.Get()) c->Btn_NextFinger();
  }
  void OffNextFinger() override {
    if (UIControl* c = UIControl::Instance.Get()) c->OffNextFinger();
  }
  void OffShot() override {
    if (UIControl* c = UIControl::Instance.Get()) c->OffShot();
  }
  void Btn_StartGame() override {
    if (UIControl* c = UIControl::Instance.Get()) c->Btn_StartGame();
  }
  // The level controller sets the transform's position here, not the anchored one: under the
  // screen-space canvas that parks the button in screen pixels below the screen.
  void PlaceShotBtnOut() override {
    UIControl* c = UIControl::Instance.Get();
    if (engine::Image* shot = ui_.UI_ShotBtn.Get(); c && shot) {
      c->StopShotMove();
      shot->GetTransform()->SetPosition(c->v3_ShotBtn_Out);
    }
  }
  void BookOut() override {
    if (UIControl* c = UIControl::Instance.Get())
      ui_motion::Move(ui_.UI_Book.Get(), c->V3_Book_Out, 0.3f, engine::Ease::OutQuart);
  }
  void SetDecalBubble(bool isDea) override { BubbleControl::shared.isDea = isDea; }
  void ShowLevelNum(const std::string& text) override {
    if (engine::Text* t = ui_.UI_LevelNum.Get(); t && t->GetText() != text) t->SetText(text);
  }
  void SetHomeAndResetInteractable(bool interactable) override { SetInteractable(ui_.UI_HomeBtn, interactable); }
  void SetResetInteractable(bool interactable) override { SetInteractable(ui_.UI_ResetBtn, interactable); }

 private:
  static void SetInteractable(const engine::Ref<engine::Image>& image, bool interactable) {
    if (!image) return;
    if (auto* button = image->GetGameObject()->GetComponent<engine::Button>()) button->SetInteractable(interactable);
  }
  LiveInterface ui_;
};

// The level controller's reports, through the advertising front.
class AdvertisingCalls : public ADSDKCalls {
 public:
  void showRewardADs(const std::string& rewardId, int rewardType, std::function<void()> grant) override {
    ADRewardControl::Request(rewardType, rewardId, std::move(grant));
  }
  void SubmitLatestLevel(int level) override { ADSDK::SubmitLatestLevel(level); }
  void LogAchievedLevelEvent(const std::string& level) override {
    if (ADSDK* ads = ADSDK::Instance.Get()) ads->LogAchievedLevelEvent(level);
  }
};

// A call of the level controller, made when it exists at the time of the call.
template <void (GameManger::*Op)()>
void OnLevelController() {
  if (GameManger* manager = GameManger::Instance.Get()) (manager->*Op)();
}

// The book's rebuild on its next frame (a theme title opened its page).
class BookRefresh : public BookCalls {
 public:
  void RefreshSwitch() override { BookScript::shared.RefreshSwitch = true; }
};

// The level controller's music, when it exists at the time of the call.
class LevelMusic : public MusicCalls {
 public:
  void PauseMusic() override { OnLevelController<&GameManger::PauseBgm>(); }
  void ResumeMusic() override { OnLevelController<&GameManger::ResumeBgm>(); }
  void SoundSettingChanged(bool isOn) override {
    if (GameManger* manager = GameManger::Instance.Get()) manager->OnSoundSettingChanged(isOn);
  }
};

// The day's reward (and the time-away reward it leads to) waits while another dialog is open.
void ShowLiveDailyReward() {
  DialogQueue::Open("daily reward", [] {
    if (UIDailyControl* daily = UIDailyControl::Intance.Get()) daily->ShowDailyReward();
  });
}

// The live scene has no rating prompt and no second-generation daily view: only the live daily
// check, which a return from a long time away runs.
class LiveServiceCalls : public ServiceCalls {
 public:
  void ShowDailyReward() override { ShowLiveDailyReward(); }
};

// The interface's collaborators (game/live/ui/ui_seams.h).
class LevelControllerCalls : public UiLevelFlow {
 public:
  void BackToPlay() override { OnLevelController<&GameManger::BackToPlay>(); }
  void BackToMenu() override { OnLevelController<&GameManger::BackToMenu>(); }
  void NextFinger() override { OnLevelController<&GameManger::NextFinger>(); }
  void LoadNextStype() override { OnLevelController<&GameManger::LoadNextStype>(); }
  void TakePitrue() override { OnLevelController<&GameManger::TakePitrue>(); }
  void NextLevel() override { OnLevelController<&GameManger::NextLevel>(); }
  void RePlay() override { OnLevelController<&GameManger::RePlay>(); }
  void Reward_JumpLevel() override { OnLevelController<&GameManger::Reward_JumpLevel>(); }
  bool PlayAtRest() override {
    GameManger* manager = GameManger::Instance.Get();
    return !manager || manager->PlayAtRest();
  }
  bool WorkedOn() override { return Data::shared.FingerId > 1 || GameManger::shared.fingerTouched; }
};

class RewardedAdCalls : public UiRewardedAds {
 public:
  void Request(int rewardType, const std::string& id, std::function<void()> grant) override {
    ADRewardControl::Request(rewardType, id, std::move(grant));
  }
  void PayOut() override { ADSDK::shared.RewardADsSuccess = true; }
};

class DailyRewardCalls : public UiDailyRewards {
 public:
  void ShowDailyReward() override { ShowLiveDailyReward(); }
};

class BookPageCalls : public UiBook {
 public:
  void Refresh() override { BookScript::shared.RefreshSwitch = true; }
};

class SettingsPanelCalls : public UiSettingsView {
 public:
  explicit SettingsPanelCalls(engine::Ref<SetView> panel) : panel_(panel) {}
  void Init() override {
    if (panel_) panel_->Init();
  }
  void Show() override {
    if (panel_) panel_->Show();
  }
  void Hide() override {
    if (panel_) panel_->Hide();
  }

 private:
  engine::Ref<SetView> panel_;
};

}  // namespace

void LinkSubsystems(LiveScene& scene) {
  Seams::SetUI(std::make_shared<InterfaceCalls>(scene.ui));
  Seams::SetADSDK(std::make_shared<AdvertisingCalls>());
  Seams::SetBook(std::make_shared<BookRefresh>());
  Seams::SetServices(std::make_shared<LiveServiceCalls>());
  Seams::SetMusic(std::make_shared<LevelMusic>());

  if (scene.ui.UIControl->GetComponent<UIControl>()) {
    UiSeams::SetLevelFlow(std::make_shared<LevelControllerCalls>());
    UiSeams::SetRewardedAds(std::make_shared<RewardedAdCalls>());
    UiSeams::SetDailyRewards(std::make_shared<DailyRewardCalls>());
    UiSeams::SetBook(std::make_shared<BookPageCalls>());
    UiSeams::SetSettingsView(
        std::make_shared<SettingsPanelCalls>(scene.ui.UI_SettingBG->GetGameObject()->GetComponent<SetView>()));
  }
}

}  // namespace content
