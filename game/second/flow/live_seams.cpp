/*
 * Connects the views, the hand and the shared services to whichever live parts the scene holds.
 * The two install functions hand over small adapters without fields: a call enters through a seam,
 * the adapter looks up the part's Instance, and the work happens in that part. View calls go out
 * to the hand, tools, camera and level flow, while the hand's reports come back to the play view
 * or the flow. Phase checks stay in LevelFlow, so the adapters forward calls without judging their
 * order.
 */
#include "game/second/flow/live_seams.h"

#include <memory>

#include "engine/core/game_object.h"
#include "game/second/flow/level_flow.h"
#include "game/second/hand/camera_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/hand/main_control.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/daily_reward_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/play_view.h"
#include "game/second/views/small_views.h"
#include "game/second/views/view_seams.h"
#include "game/services/comment_manager.h"
#include "game/shared/fingers.h"
#include "game/shared/seams.h"

namespace {

class LiveHand : public ViewHandCalls {
 public:
  void ConfirmHandColor() override {
    // The two lookups are independent, so a scene with only one of the parts still confirms the
    // colour there.
    if (MainControl* main = MainControl::Instance.Get()) main->ConfirmHandColor();
    if (HandControl* hand = HandControl::Instance.Get()) hand->ConfirmHandColor();
  }
  void ShowHand() override {
    if (MainControl* main = MainControl::Instance.Get()) main->Show();
  }
  void HideTools() override {
    if (PaintToolControl* tools = PaintToolControl::Instance.Get()) tools->Hide();
  }
  void StartPaint() override {
    if (PaintToolControl* tools = PaintToolControl::Instance.Get()) tools->StartPaint();
  }
  // Also empty without a hand. With five fingers, index 4 still yields a position and index 5
  // yields none.
  std::optional<engine::Vec3> NextFingerCameraPos() override {
    HandControl* hand = HandControl::Instance.Get();
    // Past the last finger there is nothing to look at.
    if (!hand || hand->CurFingerIndex() >= kFingerCount) return std::nullopt;
    return hand->GetNextFingerCameraPos();
  }
  engine::Transform* CameraTransform() override {
    CameraControl* camera = CameraControl::Instance.Get();
    // Null without a CameraControl, so the caller has to test the pointer before using it.
    return camera ? camera->GetTransform() : nullptr;
  }
  void ChangeFinger() override {
    if (HandControl* hand = HandControl::Instance.Get()) hand->ChangeFinger();
  }
};

class LiveFlow : public ViewFlowCalls {
 public:
  void StartLevel(int levelType, int levelIndex) override {
    // The flow accepts a start only from its Home phase; a second press while a level opens is
    // dropped there with a warning.
    if (LevelFlow* flow = LevelFlow::Instance.Get()) flow->StartLevel(levelType, levelIndex);
  }
  HomeChoice ChooseHomeLevel(int levelType, int levelIndex) override {
    LevelFlow* flow = LevelFlow::Instance.Get();
    // Without a flow the level comes back as asked, with no advertisement offer: (1, 7) gives {1,
    // 7, 0}.
    return flow ? flow->ChooseHomeLevel(levelType, levelIndex) : HomeChoice{levelType, levelIndex, 0};
  }
  void FinishLevel() override {
    if (LevelFlow* flow = LevelFlow::Instance.Get()) flow->FinishLevel();
  }
  void RetryFinger() override {
    if (LevelFlow* flow = LevelFlow::Instance.Get()) flow->RetryFinger();
  }
};

class LivePlayView : public HandPlayViewCalls {
 public:
  void SetTotalStep(int totalStep) override {
    if (PlayView* view = PlayView::Instance.Get()) view->SetTotalStep(totalStep);
  }
  void ShowNextStepBtn() override {
    PlayView* view = PlayView::Instance.Get();
    // The view and its PlayToolStep are tested separately, because a view whose PlayToolStep is
    // unset would otherwise be called through null.
    if (view && view->PlayToolStep) view->PlayToolStep->ShowNextStepBtn();
  }
  void ShowNextFingerOrPhoto() override {
    if (PlayView* view = PlayView::Instance.Get()) view->ShowNextFingerOrPhoto();
  }
  void ShowClipperFailed() override {
    // Goes to the flow and not straight to the failure view: the flow hides the tools and enters
    // its Failed phase, without which RetryFinger would return at once.
    if (LevelFlow* flow = LevelFlow::Instance.Get()) flow->ShowClipperFailed();
  }
};

// The rating prompt when the scene has one, else the daily check alone.
class LivePrompt : public ViewPromptCalls {
 public:
  void ShowComment() override {
    if (CommentManager* comment = CommentManager::Instance.Get()) {
      comment->ShowComment();
    } else {
      DailyRewardManager::Instance().JudgeShowView();
    }
  }
};

class SecondServices : public ServiceCalls {
 public:
  // False means no dialog was there to ask; callBack is then dropped without being called, so the
  // caller must settle the question itself.
  bool ShowConfirm(std::function<void(bool isYes)> callBack) override {
    ConfirmView* dialog = ConfirmView::Instance.Get();
    if (!dialog) return false;
    dialog->Show(std::move(callBack));
    return true;
  }
  void JudgeShowView() override { DailyRewardManager::Instance().JudgeShowView(); }
  // The notifications' long-return check: this front end's daily reward is its own view.
  void ShowDailyReward() override { DailyRewardManager::Instance().JudgeShowView(); }
};

// The test progress adds to the collection's lists; they must have been read, or the lists written
// back would hold only what the test progress adds. The start-up has read them already; reading
// them again would repeat its warnings about a damaged list.
class SecondDebug : public DebugCalls {
 public:
  void LoadTestProgress() override {
    if (!BookPicManager::Instance().Loaded()) BookPicManager::Instance().Init();
    DataManager::Instance().DebugData();
  }
};

}  // namespace

void InstallSecondGenerationDebug() { Seams::SetDebug(std::make_shared<SecondDebug>()); }

// Leaves Seams::Debug alone, so InstallSecondGenerationDebug has to be called as well.
void InstallSecondGenerationSeams() {
  ViewSeams::SetHand(std::make_shared<LiveHand>());
  ViewSeams::SetFlow(std::make_shared<LiveFlow>());
  ViewSeams::SetPrompt(std::make_shared<LivePrompt>());
  HandSeams::SetPlayView(std::make_shared<LivePlayView>());
  Seams::SetServices(std::make_shared<SecondServices>());
}
