#include <memory>
#include <string>

#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manger.h"
#include "game/flow/seams.h"
#include "game/rewards/ad_reward_control.h"
#include "game/rewards/book_script.h"
#include "game/rewards/ui_daily_control.h"
#include "game/services/adsdk.h"
#include "game/services/set_view.h"
#include "game/ui/bubble_control.h"
#include "game/ui/ui_control.h"
#include "game/ui/ui_motion.h"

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
    if (engine::Image* shot = ui_.UI_ShotBtn.Get(); c && shot)
      shot->GetTransform()->SetPosition(c->v3_ShotBtn_Out);
  }
  void BookOut() override {
    if (UIControl* c = UIControl::Instance.Get())
      ui_motion::Move(ui_.UI_Book.Get(), c->V3_Book_Out, 0.3f, engine::Ease::OutQuart);
  }
  void SetDecalBubble(bool isDea) override { BubbleControl::isDea = isDea; }
  void ShowLevelNum(const std::string& text) override {
    if (engine::Text* t = ui_.UI_LevelNum.Get(); t && t->GetText() != text) t->SetText(text);
  }
  void SetHomeAndResetInteractable(bool interactable) override {
    for (const auto& image : {ui_.UI_HomeBtn, ui_.UI_ResetBtn}) {
      if (!image) continue;
      if (auto* button = image->GetGameObject()->GetComponent<engine::Button>())
        button->SetInteractable(interactable);
    }
  }

 private:
  LiveInterface ui_;
};

// The level controller's reports, through the advertising front.
class AdvertisingCalls : public ADSDKCalls {
 public:
  void showRewardADs(const std::string& rewardId, int rewardType) override {
    ADRewardControl::Request(rewardType, rewardId);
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
  void RefreshSwitch() override { BookScript::RefreshSwitch = true; }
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

void ShowLiveDailyReward() {
  if (UIDailyControl* daily = UIDailyControl::Intance.Get()) daily->ShowDailyReward();
}

// The live scene has no rating prompt and no second-generation daily view: only the live daily
// check, which a return from a long time away runs.
class LiveServiceCalls : public ServiceCalls {
 public:
  void ShowDailyReward() override { ShowLiveDailyReward(); }
};

}  // namespace

void LinkSubsystems(LiveScene& scene) {
  Seams::SetUI(std::make_shared<InterfaceCalls>(scene.ui));
  Seams::SetADSDK(std::make_shared<AdvertisingCalls>());
  Seams::SetBook(std::make_shared<BookRefresh>());
  Seams::SetServices(std::make_shared<LiveServiceCalls>());
  Seams::SetMusic(std::make_shared<LevelMusic>());

  if (UIControl* control = scene.ui.UIControl->GetComponent<UIControl>()) {
    UiLevelFlow& flow = control->LevelFlow;
    flow.BackToPlay = OnLevelController<&GameManger::BackToPlay>;
    flow.BackToMenu = OnLevelController<&GameManger::BackToMenu>;
    flow.NextFinger = OnLevelController<&GameManger::NextFinger>;
    flow.LoadNextStype = OnLevelController<&GameManger::LoadNextStype>;
    flow.NextLevel = OnLevelController<&GameManger::NextLevel>;
    flow.RePlay = OnLevelController<&GameManger::RePlay>;
    flow.Reward_JumpLevel = OnLevelController<&GameManger::Reward_JumpLevel>;
    flow.TakePitrue = OnLevelController<&GameManger::TakePitrue>;
    control->RewardedAds.Request = ADRewardControl::Request;
    control->DailyRewards.ShowDailyReward = ShowLiveDailyReward;
    control->Book.Refresh = [] { BookScript::RefreshSwitch = true; };
    control->RewardedAds.PayOut = [] { ADSDK::shared.RewardADsSuccess = true; };
    engine::Ref<SetView> panel = scene.ui.UI_SettingBG->GetGameObject()->GetComponent<SetView>();
    control->settingView.Init = [panel] {
      if (panel) panel->Init();
    };
    control->settingView.Show = [panel] {
      if (panel) panel->Show();
    };
    control->settingView.Hide = [panel] {
      if (panel) panel->Hide();
    };
  }
}

}  // namespace content
