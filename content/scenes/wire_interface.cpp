#include <functional>

#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/bubble_control.h"
#include "game/ui/ui_control.h"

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
              std::function<void()> UiLevelFlow::*then) {
  if (Button* button = ButtonOn(element))
    button->AddOnClick([ui = engine::Ref<UIControl>(ui), handler, then] {
      if (ui && ui->Pressed(handler)) ui_seams::Call(ui->LevelFlow.*then);
    });
}

void SetElements(UIControl& c, const LiveInterface& ui) {
  c.canvas = ui.canvas;
  c.MainCanvas = ui.MainCanvas;
  c.LOGO = ui.LOGO;
  c.LOGO_BG = ui.LOGO_BG;
  c.UI_Title = ui.UI_Title;
  c.UI_Setting = ui.UI_Setting;
  c.UI_LikeNumBG = ui.UI_LikeNumBG;
  c.UIText_StartBtn = ui.UIText_StartBtn;
  c.UI_SettingBG = ui.UI_SettingBG;
  c.UI_Book = ui.UI_Book;
  c.BookPanel = ui.BookPanel;
  c.UI_SpecialBtnGroup = ui.UI_SpecialBtnGroup;
  c.UIText_LikeNum = ui.UIText_LikeNum;
  c.UIText_BookLikeNum = ui.UIText_BookLikeNum;
  c.UI_ColorBtn1 = ui.UI_ColorBtn[0];
  c.UI_ColorBtn2 = ui.UI_ColorBtn[1];
  c.UI_ColorBtn3 = ui.UI_ColorBtn[2];
  c.UI_ColorBtnS1 = ui.UI_ColorBtnS[0];
  c.UI_ColorBtnS2 = ui.UI_ColorBtnS[1];
  c.UI_ColorBtnS3 = ui.UI_ColorBtnS[2];
  c.UI_Level = ui.UI_Level;
  c.UI_LevelNum = ui.UI_LevelNum;
  c.UI_ResetBtn = ui.UI_ResetBtn;
  c.UI_HomeBtn = ui.UI_HomeBtn;
  c.UI_BigBubble = ui.UI_BigBubble;
  c.UI_PreImg = ui.UI_PreImg;
  c.UI_BubbleBundle = ui.UI_BubbleBundle;
  c.UI_Bubble1 = ui.UI_Bubble[0];
  c.UI_Bubble2 = ui.UI_Bubble[1];
  c.UI_Bubble3 = ui.UI_Bubble[2];
  c.UI_Bubble4 = ui.UI_Bubble[3];
  c.UI_NextFingerBtn = ui.UI_NextFingerBtn;
  c.UI_ShotBtn = ui.UI_ShotBtn;
  c.UI_Tips = ui.UI_Tips;
  c.UI_LevelTag1 = ui.UI_LevelTag[0];
  c.UI_LevelTag2 = ui.UI_LevelTag[1];
  c.UI_LevelTag3 = ui.UI_LevelTag[2];
  c.UI_LevelTag4 = ui.UI_LevelTag[3];
  c.UI_LevelTag5 = ui.UI_LevelTag[4];
  c.FailedBG = ui.FailedBG;
  c.UI_BrokenFinger = ui.UI_BrokenFinger;
  c.UI_Ouch = ui.UI_Ouch;
  c.UI_TryAgainBtn = ui.UI_TryAgainBtn;
  c.WhileScreen = ui.WhileScreen;
  c.UI_FinishBG = ui.UI_FinishBG;
  c.UI_NextLevelBtn = ui.UI_NextLevelBtn;
  c.UI_LikeNumX2Btn = ui.UI_LikeNumX2Btn;
  c.UI_EndWord = ui.UI_EndWord;
  c.UI_BigLike = ui.UI_BigLike;
  c.UIText_LikeNumForLevel = ui.UIText_LikeNumForLevel;
  c.FlowerLeft = ui.FlowerLeft;
  c.FlowerRight = ui.FlowerRight;
}

void BindButtons(UIControl* c, const LiveInterface& ui) {
  Bind(ui.UI_Setting.Get(), c, &UIControl::Btn_Option);
  Bind(ui.SettingCloseBtn.Get(), c, &UIControl::Btn_OptionBack);
  Bind(ui.UI_BookBtn.Get(), c, &UIControl::Btn_Collection);
  Bind(ui.BookHomeBtn.Get(), c, &UIControl::Btn_Collection_Home);
  Bind(ui.UI_ColorBtn[0].Get(), c, &UIControl::Btn_HandColor_Select1);
  Bind(ui.UI_ColorBtn[1].Get(), c, &UIControl::Btn_HandColor_Select2);
  Bind(ui.UI_ColorBtn[2].Get(), c, &UIControl::Btn_HandColor_Select3);
  BindThen(ui.UIText_StartBtn.Get(), c, &UIControl::Btn_StartGame, &UiLevelFlow::BackToPlay);
  BindThen(ui.UI_HomeBtn.Get(), c, &UIControl::Btn_BackHome, &UiLevelFlow::BackToMenu);
  Bind(ui.UI_SkipBtn.Get(), c, &UIControl::Btn_JumpLevel);
  // The next-finger button stops taking touches as it leaves, so a second press cannot reach it;
  // the level controller's finger change follows every press that got through.
  if (Button* next = ButtonOn(ui.UI_NextFingerBtn.Get())) {
    next->AddOnClick([ui = engine::Ref<UIControl>(c)] {
      if (!ui) return;
      ui->Btn_NextFinger();
      ui_seams::Call(ui->LevelFlow.NextFinger);
    });
  }
  // The next-step tips: the level controller takes the step its judge offered (a later layer,
  // or the decal's treasure); without an offer the press changes nothing.
  if (Button* tips = ButtonOn(ui.UI_Tips.Get())) {
    tips->AddOnClick([ui = engine::Ref<UIControl>(c)] {
      if (ui) ui_seams::Call(ui->LevelFlow.LoadNextStype);
    });
  }
  BindThen(ui.UI_ShotBtn.Get(), c, &UIControl::Btn_Shot, &UiLevelFlow::TakePitrue);
  BindThen(ui.UI_NextLevelBtn.Get(), c, &UIControl::Btn_NextLevel, &UiLevelFlow::NextLevel);
  Bind(ui.UI_LikeNumX2Btn.Get(), c, &UIControl::Btn_NextLevelX2);
  BindThen(ui.UI_TryAgainBtn.Get(), c, &UIControl::Btn_TryAgain, &UiLevelFlow::RePlay);
}

}  // namespace

std::vector<Holding> InterfaceHoldings() {
  return {Holds<UIControl>("UIControl", "UIControl"),
          Holds<BubbleControl>("UI_BubbleBundle", "BubbleControl")};
}

void WireInterface(LiveScene& scene) {
  // UIControl, on the holder "UIControl": its element fields are the LiveInterface fields of the
  // same names. It plays the logo and parks every screen at its start. Its places
  // (game/tables/panel_layout.h) are relative to these anchors: top right UI_Setting, UI_ResetBtn;
  // top left UI_LikeNumBG, UI_HomeBtn; top centre UI_Title, UI_Level; right middle
  // UI_ColorBtn1..3; bottom centre UI_NextFingerBtn, UI_ShotBtn, UI_TryAgainBtn, UI_NextLevelBtn,
  // UI_LikeNumX2Btn, UI_SpecialBtnGroup (inside the book); a quarter up from the bottom
  // UIText_StartBtn; the whole canvas UI_Book, UI_FinishBG (BookPanel fills UI_Book, parked one
  // canvas width to its right); the right edge UI_SettingBG (1080 wide, full height).
  //
  // Its seams (game/ui/ui_seams.h) are connected by LinkSubsystems once every part exists.
  // Btn_Collection_Select1..4 have no buttons: the theme titles open their pages through
  // SpecialJump.
  const LiveInterface& ui = scene.ui;
  UIControl* control = ui.UIControl->AddComponent<UIControl>([&](UIControl& c) { SetElements(c, ui); });
  BindButtons(control, ui);

  // BubbleControl, on the wheel itself: it reads the wheel's own turn.
  ui.UI_BubbleBundle->GetGameObject()->AddComponent<BubbleControl>([&](BubbleControl& b) {
    b.Bubble1 = ui.UI_Bubble[0];
    b.Bubble2 = ui.UI_Bubble[1];
    b.Bubble3 = ui.UI_Bubble[2];
    b.Bubble4 = ui.UI_Bubble[3];
  });

  // TopViewAdjustPos and BottomAdjustPos stay off this interface: the canvas scaler already gives
  // the canvas the size AdjustScreenControl computes, and the top and bottom rows sit on their
  // edges through their anchors, so they would move twice.
}

}  // namespace content
