#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"

namespace content {

std::vector<Holding> InterfaceHoldings() { return {}; }

void WireInterface(LiveScene& scene) {
  // UIControl, on the holder "UIControl": its element fields are the LiveInterface fields of the
  // same names (`canvas` is LiveInterface::canvas, `MainCanvas` its rect); `settingView` is the
  // SetView on "UI_SettingBG". Once it runs, the scene's staging of the menu (BuildLiveScene) goes:
  // it plays the logo and parks the screens itself.
  // Its places (game/state/panel_layout.h) are relative to these anchors: top right UI_Setting,
  // UI_ResetBtn; top left UI_LikeNumBG, UI_HomeBtn; top centre UI_Title, UI_Level; right middle
  // UI_ColorBtn1..3; bottom centre UI_NextFingerBtn, UI_ShotBtn, UI_TryAgainBtn, UI_NextLevelBtn,
  // UI_LikeNumX2Btn, UI_SpecialBtnGroup (inside the book); a quarter up from the bottom
  // UIText_StartBtn; the whole canvas UI_Book, UI_FinishBG (BookPanel fills UI_Book, parked one
  // canvas width to its right); the right edge UI_SettingBG (1080 wide, full height).
  // Buttons, then what the level controller does after:
  //   UI_Setting -> Btn_Option             SettingCloseBtn -> Btn_OptionBack
  //   UI_BookBtn -> Btn_Collection         BookHomeBtn -> Btn_Collection_Home
  //   UI_ColorBtn1..3 -> Btn_HandColor_Select1..3
  //   UIText_StartBtn -> Btn_StartGame, GameManger.BackToPlay
  //   UI_HomeBtn -> Btn_BackHome, GameManger.BackToMenu
  //   UI_SkipBtn -> Btn_JumpLevel
  //   UI_NextFingerBtn -> Btn_NextFinger, GameManger.NextFinger
  //   UI_ShotBtn -> Btn_Shot, GameManger.TakePitrue
  //   UI_NextLevelBtn -> Btn_NextLevel, GameManger.NextLevel
  //   UI_LikeNumX2Btn -> Btn_NextLevelX2
  //   UI_TryAgainBtn -> Btn_TryAgain, GameManger.RePlay
  // Btn_Collection_Select1..4 have no buttons: the theme titles open their pages through
  // SpecialJump.
  //
  // BubbleControl, on "UI_BubbleBundle" (it reads its own object's rotation): Bubble1..4 are
  // UI_Bubble1..4, laid out by the angles of game/state/bubble_wheel.h around UI_BigBubble.
  //
  // TopViewAdjustPos and BottomAdjustPos stay off this interface: the canvas scaler already gives
  // the canvas the size AdjustScreenControl computes, and the top and bottom rows sit on their
  // edges through their anchors, so they would move twice.
}

}  // namespace content
