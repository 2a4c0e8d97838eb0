/*
 * Builds the second generation's views from named templates and registers the manager as Instance.
 * LoadUIComplete goes through CreateView for each view, which instantiates the template and looks
 * for the view component; an object without one goes to Refuse. Init is called on a view before
 * the next is created, so an Init can find only the views made above it. A failure yields null and
 * skips that view's Init, and the sequence carries on.
 */
#include "game/second/views/ui_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/statics.h"
#include "engine/resources/object_template.h"
#include "game/second/hand/asset_bundle_manager.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/result_view.h"
#include "game/second/views/small_views.h"
#include "game/second/views/start_view.h"
#include "game/services/gdpr_view.h"

namespace {

const engine::StaticReset kReset("UIManager", [] { UIManager::ResetClassState(); });

}  // namespace

void UIManager::ResetClassState() { Instance = nullptr; }

void UIManager::Init() { Instance = this; }

void UIManager::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

engine::GameObject* UIManager::Instantiate(std::string_view nameStr) {
  AssetBundleManager* bundles = AssetBundleManager::Instance.Get();
  // A missing bundle manager ends like a missing template: one error line and null.
  std::shared_ptr<engine::ObjectTemplate> tpl = bundles ? bundles->GetGameObject(nameStr) : nullptr;
  if (!tpl) {
    engine::Log::Error("Views: no view template \"{}\" in the object-template package", nameStr);
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(tpl, ContentParentTrans.Get());
  if (!object) engine::Log::Error("Views: the view template \"{}\" built nothing", nameStr);
  return object;
}

void UIManager::Refuse(engine::GameObject* object, std::string_view nameStr) {
  engine::Log::Error("Views: the view template \"{}\" carries no view of its name", nameStr);
  // Removed at once rather than later, so the useless object is gone before the next view is made.
  engine::DestroyImmediate(object);
}

void UIManager::LoadUIComplete() {
  if (loaded_) {
    engine::Log::Warning("Views: the views were made already; not made twice");
    return;
  }
  // Set before the first view is made, so a call from inside a view's Init is turned away too. It
  // also means views that failed are not tried again by this manager.
  loaded_ = true;
  // The consent dialog first: the start view reads it.
  if (GDPRView* v = CreateView<GDPRView>("GDPRView")) v->Init();
  if (PlayView* v = CreateView<PlayView>("PlayView")) v->Init();
  // Its Init asks GDPRView::Instance about the tip; made before the dialog, it would find none and
  // hide the tip.
  if (StartView* v = CreateView<StartView>("StartView")) v->Init();
  if (ResultView* v = CreateView<ResultView>("ResultView")) v->Init();
  if (BookPicView* v = CreateView<BookPicView>("BookPicView")) v->Init();
  if (EndView* v = CreateView<EndView>("EndView")) v->Init();
  if (FailView* v = CreateView<FailView>("FailView")) v->Init();
  if (DailyRewardView* v = CreateView<DailyRewardView>("DailyRewardView")) v->Init();
  if (BoxRewardView* v = CreateView<BoxRewardView>("BoxRewardView")) v->Init();
  if (OfflineView* v = CreateView<OfflineView>("OfflineView")) v->Init();
  if (ConfirmView* v = CreateView<ConfirmView>("ConfirmView")) v->Init();
  // Made with the others, last: it is shown only over the box view, never with a dialog.
  if (BoxRewardOpenView* v = CreateView<BoxRewardOpenView>("BoxRewardOpenView")) v->Init();
}

// Calls are not counted: after two shows, a single hide takes the cover away.
void UIManager::ShowOrHideAllCover(bool isShow) {
  if (engine::GameObject* cover = AllCover.Get()) cover->SetActive(isShow);
}
