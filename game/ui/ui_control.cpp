/*
 * Puts the class-wide interface state back to its declared starting values, and registers that
 * reset with the engine under the class's name.
 */
#include "game/ui/ui_control.h"

#include "engine/core/statics.h"

void UIControl::ResetClassState() {
  Instance = nullptr;
  UIState = "LogoPage";
  UIWanna = "MainMenu";
  InGame_SumStep = 3;
  InGame_NextStepTips = false;
  FinishGame_LikeWillGet = 500;
  HandColor_Select = 1;
  Collect_Select = 0;
  InGame_BubbleDisplay = false;
  FinishGame_ActionNum = 1;
}

namespace {
const engine::StaticReset kReset("UIControl", [] { UIControl::ResetClassState(); });
}  // namespace
