#include <functional>

#include "content/live/live_scene.h"
#include "content/live/live_wiring.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/live/ui/bubble_control.h"
#include "game/live/ui/ui_control.h"

namespace content {

namespace {

using engine::Button;

Button* ButtonOn(const engine::Component* element) {
  return element ? element->GetGameObject()->GetComponent<Button>() : nullptr;
}

/// `element`'s button runs `handler`.
void Bind(const engine::Component* element, UIControl* ui, void (UIControl::*handler)()) {
  if (Button* button = ButtonOn(element))
    button->AddOnClick([ui = engine::Ref<UIControl>(ui), handler] {
      if (ui) (ui.Get()->*handler)();
    });
}

/// `element`'s button runs `handler`, then the level controller's `then`, but only when the
/// interface took the press: a start or home press that the screens ignore (mid-transition) must
/// not start or stop a level under them.
void BindThen(const engine::Component* element, UIControl* ui, void (UIControl::*handler)(),
              void (UiLevelFlow::*then)()) {
  if (Button* button = ButtonOn(element))
    button->AddOnClick([ui = engine::Ref<UIControl>(ui), handler, then] {
      if (ui && ui->Pressed(handler)) (UiSeams::LevelFlow().*then)();
    });
}

void BindButtons(UIControl* c, const LiveInterface& ui) {
  Bind(ui.UI_Setting.Get(), c, &UIControl::Btn_Option);
  Bind(ui.SettingCloseBtn.Get(), c, &UIControl::Btn_OptionBack);
  Bind(ui.UI_BookBtn.Get(), c, &UIControl::Btn_Collection);
  Bind(ui.BookHomeBtn.Get(), c, &UIControl::Btn_Collection_Home);
  Bind(ui.UI_ColorBtn1.Get(), c, &UIControl::Btn_HandColor_Select1);
  Bind(ui.UI_ColorBtn2.Get(), c, &UIControl::Btn_HandColor_Select2);
  Bind(ui.UI_ColorBtn3.Get(), c, &UIControl::Btn_HandColor_Select3);
  if (Button* start = ButtonOn(ui.UIText_StartBtn.Get())) {
    start->AddOnClick([ui = engine::Ref<UIControl>(c)] {
      if (ui) ui->PressStart();
    });
  }
  // Home and skip ask first on a level worked on; the question's answers go on or stay.
  Bind(ui.UI_HomeBtn.Get(), c, &UIControl::PressHome);
  Bind(ui.UI_SkipBtn.Get(), c, &UIControl::PressSkip);
  Bind(ui.LeaveConfirmBtn.Get(), c, &UIControl::PressLeave);
  Bind(ui.SkipConfirmBtn.Get(), c, &UIControl::PressLeave);
  Bind(ui.LeaveStayBtn.Get(), c, &UIControl::PressStay);
  // The next-finger button stops taking touches as it leaves, so a second press cannot reach it;
  // the level controller's finger change follows every press that got through.
  if (Button* next = ButtonOn(ui.UI_NextFingerBtn.Get())) {
    next->AddOnClick([ui = engine::Ref<UIControl>(c)] {
      if (!ui) return;
      ui->Btn_NextFinger();
      UiSeams::LevelFlow().NextFinger();
    });
  }
  // The next-step tips: the level controller takes the step its judge offered (a later layer,
  // or the decal's treasure); without an offer the press changes nothing.
  if (Button* tips = ButtonOn(ui.UI_Tips.Get())) {
    tips->AddOnClick([ui = engine::Ref<UIControl>(c)] {
      if (ui) UiSeams::LevelFlow().LoadNextStype();
    });
  }
  BindThen(ui.UI_ShotBtn.Get(), c, &UIControl::Btn_Shot, &UiLevelFlow::TakePitrue);
  BindThen(ui.UI_NextLevelBtn.Get(), c, &UIControl::Btn_NextLevel, &UiLevelFlow::NextLevel);
  Bind(ui.UI_LikeNumX2Btn.Get(), c, &UIControl::Btn_NextLevelX2);
  BindThen(ui.UI_TryAgainBtn.Get(), c, &UIControl::Btn_TryAgain, &UiLevelFlow::RePlay);
  // The reset button starts the current finger over, as try-again does after a failure; the
  // level controller lets it take presses only over play at rest once the player has held the
  // tool over the finger (before, the finger is as a start over would show it), and it acts only
  // while play is shown.
  if (Button* reset = ButtonOn(ui.UI_ResetBtn.Get())) {
    reset->AddOnClick([ui = engine::Ref<UIControl>(c)] {
      if (ui && UIControl::shared.UIState == UIControl::Screen::InGame &&
          UIControl::shared.UIWanna == UIControl::Screen::InGame)
        UiSeams::LevelFlow().RePlay();
    });
  }
}

}  // namespace

std::vector<Holding> InterfaceHoldings() {
  return {Holds<UIControl>("UIControl", "UIControl"),
          Holds<BubbleControl>("UI_BubbleBundle", "BubbleControl")};
}

void WireInterface(LiveScene& scene) {
  // UIControl, on the holder "UIControl": it takes the interface's UIElements whole. It plays the logo and parks every screen at its start. Its places
  // (game/tables/panel_layout.h) are relative to these anchors: top right UI_Setting, UI_ResetBtn;
  // top left UI_LikeNumBG, UI_HomeBtn; top centre UI_Title, UI_Level; right middle
  // UI_ColorBtn1..3; bottom centre UI_NextFingerBtn, UI_ShotBtn, UI_TryAgainBtn, UI_NextLevelBtn,
  // UI_LikeNumX2Btn, UI_SpecialBtnGroup (inside the book); a quarter up from the bottom
  // UIText_StartBtn; the whole canvas UI_Book, UI_FinishBG (BookPanel fills UI_Book, parked one
  // canvas width to its right); the right edge UI_SettingBG (1080 wide, full height).
  //
  // Its seams (UiSeams, game/live/ui/ui_seams.h) are set by LinkSubsystems once every part exists.
  // Btn_Collection_Select1..4 have no buttons: the theme titles open their pages through
  // SpecialJump, theme 4's too once the book lists it (after the first three are bought out).
  const LiveInterface& ui = scene.ui;
  UIControl* control = ui.UIControl->AddComponent<UIControl>([&](UIControl& c) { static_cast<UIElements&>(c) = ui; });
  BindButtons(control, ui);

  // BubbleControl, on the wheel itself: it reads the wheel's own turn.
  ui.UI_BubbleBundle->GetGameObject()->AddComponent<BubbleControl>([&](BubbleControl& b) {
    b.Bubble1 = ui.UI_Bubble1;
    b.Bubble2 = ui.UI_Bubble2;
    b.Bubble3 = ui.UI_Bubble3;
    b.Bubble4 = ui.UI_Bubble4;
    b.BottlePolish = ui.UI_BubblePolish;
    b.BottleShine = ui.UI_BubbleShine;
  });

  // TopViewAdjustPos and BottomAdjustPos stay off this interface: the canvas scaler already gives
  // the canvas the size AdjustScreenControl computes, and the top and bottom rows sit on their
  // edges through their anchors, so they would move twice.
}

}  // namespace content
