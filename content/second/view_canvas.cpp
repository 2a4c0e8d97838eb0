#include "content/second/view_canvas.h"

#include "content/draw/palette.h"
#include "content/interface/interface_elements.h"
#include "content/interface/interface_widgets.h"
#include "content/second/view_layouts.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/second/progress/daily_reward_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/progress/progress_seams.h"
#include "game/second/views/book_pic_control.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/start_view.h"
#include "game/second/views/ui_manager.h"
#include "game/shared/dialog_queue.h"
#include "game/shared/rewarded_offers.h"

namespace content::views2 {

using namespace engine;

namespace {

// The views each call reaches, when they exist at the time of the call.
class ProgressViews : public ProgressViewCalls {
 public:
  void RefreshStartView() override {
    if (StartView* start = StartView::Instance.Get()) start->RefreshView();
  }
  // Not over another dialog (DialogQueue): it waits, and is judged again at its turn, as by then
  // the day's reward may have been taken.
  void ShowDailyRewardView() override {
    if (DialogQueue::MustWait()) {
      DialogQueue::Open("daily reward", [] { DailyRewardManager::Instance().JudgeShowView(); });
      return;
    }
    if (DailyRewardView* daily = DailyRewardView::Instance.Get()) daily->Show();
  }
};

}  // namespace

ViewCanvas SetUpViewCanvas() {
  ViewCanvas v;
  GameObject* root = GameObject::CreateWith<RectTransform>("ViewCanvas");
  v.canvas = root->AddComponent<Canvas>();
  CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({kDesignWidth, kDesignHeight});
  scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
  if (Camera* camera = Camera::Main()) v.canvas->SetWorldCamera(camera);
  v.root = RectTransform::Of(root->GetTransform());
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();

  v.content = ui::Stretch("ContentParent", root->GetTransform());
  // Over the views: while shown it takes every touch (a transition that must not be interrupted).
  Image* cover = ui::AddImage(ui::Stretch("AllCover", root->GetTransform()), nullptr, palette::kInvisible, true);
  v.cover = cover->GetGameObject();
  v.cover->SetActive(false);

  GameObject* holder = GameObject::Create("UIManager", root->GetTransform());
  v.manager = holder->AddComponent<UIManager>([&](UIManager& m) {
    m.ContentParentTrans = v.content.Get();
    m.AllCover = v.cover;
  });
  v.manager->Init();
  v.offers = holder->AddComponent<RewardedOffers>();
  holder->AddComponent<OfflineStamp>();
  v.capture = holder->AddComponent<BookPicControl>();
  // Last under the canvas, so over every view made later under ContentParent.
  widgets::Notice(root->GetTransform());

  // Set here, with the canvas, rather than with the other seams: the views are built next and
  // the first change of gold or stars already refreshes the home screen.
  ProgressSeams::SetViews(std::make_shared<ProgressViews>());
  return v;
}

}  // namespace content::views2
