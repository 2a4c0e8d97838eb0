#include "content/interface/interface_widgets.h"
#include "content/live/live_scene.h"
#include "content/live/live_wiring.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/live/rewards/ad_reward_control.h"
#include "game/live/rewards/book_script.h"
#include "game/live/rewards/ui_daily_control.h"
#include "game/services/temp_ad_btn_adjust.h"
#include "game/shared/notice_line.h"

namespace content {
namespace {

/// `button` runs `handler` on `target` while the target exists.
template <class T>
void Bind(engine::Button* button, T* target, void (T::*handler)()) {
  if (!button) return;
  button->AddOnClick([ref = engine::Ref<T>(target), handler] {
    if (ref) (ref.Get()->*handler)();
  });
}

engine::Button* ButtonOf(const engine::Component* element) {
  return element ? element->GetGameObject()->GetComponent<engine::Button>() : nullptr;
}

void WireDaily(LiveInterface& ui) {
  // The applier rides on the daily control's holder, which stays active for the whole run.
  ui.UIDailyControl->AddComponent<ADRewardControl>();
  UIDailyControl* daily = ui.UIDailyControl->AddComponent<UIDailyControl>([&](UIDailyControl& d) {
    d.UI_DailyModel = ui.UI_DailyModel;
    d.UI_OfflineModel = ui.UI_OfflineModel;
    d.UI_DRGetBtn = ui.UI_DRGetBtn;
    d.UI_ORGetBtn = ui.UI_ORGetBtn;
    d.UIText_ORCanGet = ui.UIText_ORCanGet;
    d.UI_D_L = ui.UI_D_L;
    d.UI_D_D = ui.UI_D_D;
  });
  Bind(ButtonOf(ui.UI_DRGetBtn.Get()), daily, &UIDailyControl::Btn_GetDailyReward);
  Bind(ButtonOf(ui.UI_DRDoubleBtn.Get()), daily, &UIDailyControl::Btn_GetDailyRewardDouble);
  Bind(ButtonOf(ui.UI_ORGetBtn.Get()), daily, &UIDailyControl::Btn_GetOfflineRewark);
  Bind(ButtonOf(ui.UI_ORDoubleBtn.Get()), daily, &UIDailyControl::Btn_GetOfflineRewarkDouble);
}

void WireBook(LiveInterface& ui) {
  BookScript* book = ui.BookScript->AddComponent<BookScript>([&](BookScript& b) {
    if (ui.UI_SpecialBtnGroup) b.UI_SpecialBtnGroup = ui.UI_SpecialBtnGroup->GetGameObject();
    b.UI_NormalBtn_Light = ui.UI_NormalBtn_Light;
    b.UI_SpecialBtn_Light = ui.UI_SpecialBtn_Light;
    b.UIText_NormalBtnText = ui.UIText_NormalBtnText;
    b.UIText_SpecialBtnText = ui.UIText_SpecialBtnText;
    b.NormalTab = ui.NormalTab;
    b.SpecialTab = ui.SpecialTab;
    b.BookBox = ui.BookBox;
    b.FatherPanelTransform = ui.FatherPanelTransform;
    b.PanelTransform = ui.PanelTransform;
    b.content = ui.content;
    b.UnlockCaption = ui.UnlockCaption;
  });
  // The viewport scrolls the grid and hides what is scrolled out of it, so a cell passing under
  // the header or the footer can be neither seen nor pressed there.
  engine::GameObject* viewport = ui.FatherPanelTransform->GetGameObject();
  viewport->AddComponent<engine::RectMask>();
  viewport->AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) { s.content = ui.content; });
  Bind(ui.NormalTab.Get(), book, &BookScript::Btn_Normal);
  Bind(ui.SpecialTab.Get(), book, &BookScript::Btn_Special);
  Bind(ui.UnlockSpecialBtn.Get(), book, &BookScript::Btn_UnlockSpecial);
  Bind(ui.ADGetLikeBtn.Get(), book, &BookScript::Btn_ADGetLike);
}

// The buttons that ask for an advertisement and nothing else, each switched off while none is
// ready; a press then, or one that finds none (debug mode keeps them on), says so on the notice.
// The book's theme titles are not among them: they also open the themes already bought.
void WireAdButtons(LiveInterface& ui) {
  const engine::Component* buttons[] = {ui.UI_LikeNumX2Btn.Get(), ui.UI_SkipBtn.Get(), ui.UI_DRDoubleBtn.Get(),
                                        ui.UI_ORDoubleBtn.Get(), ui.ADGetLikeBtn.Get()};
  for (const engine::Component* button : buttons)
    if (button) button->GetGameObject()->AddComponent<TempAdBtnAdjust>();
  if (ui.MainCanvas) widgets::Notice(ui.MainCanvas.Get());
}

}  // namespace

std::vector<Holding> RewardsHoldings() {
  return {
      Holds<TempAdBtnAdjust>("UI_LikeNumX2Btn", "TempAdBtnAdjust"),
      Holds<TempAdBtnAdjust>("UI_SkipBtn", "TempAdBtnAdjust"),
      Holds<TempAdBtnAdjust>("UI_DRDoubleBtn", "TempAdBtnAdjust"),
      Holds<TempAdBtnAdjust>("UI_ORDoubleBtn", "TempAdBtnAdjust"),
      Holds<TempAdBtnAdjust>("ADGetLikeBtn", "TempAdBtnAdjust"),
      Holds<NoticeLine>("MainCanvas/NoticeLine", "NoticeLine"),
      Holds<UIDailyControl>("UIDailyControl", "UIDailyControl"),
      Holds<ADRewardControl>("UIDailyControl", "ADRewardControl"),
      Holds<BookScript>("BookScript", "BookScript"),
      Holds<engine::ScrollRect>("FatherPanelTransform", "ScrollRect"),
      Holds<engine::RectMask>("FatherPanelTransform", "RectMask"),
  };
}

void WireRewards(LiveScene& scene) {
  // The book's cells get BoxScript and their jump (LevelJump, SpecialJump) from BookScript as it
  // makes them from the templates, each bound to the cell's own button.
  WireDaily(scene.ui);
  WireBook(scene.ui);
  WireAdButtons(scene.ui);
}

}  // namespace content
