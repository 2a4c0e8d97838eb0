#pragma once
// The live front end's interface: screen states and the values play hands to the interface. This
// holds its class-wide state; the screen state machine itself is built on it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class UIControl : public engine::Behaviour {
 public:
  /// The one live interface, set when it starts; a handle, so that it reads as none once the
  /// interface is destroyed.
  static inline engine::Ref<UIControl> Instance;
  /// "LogoPage", "MainMenu", "InGame", "FailedGame" or "FinishGame".
  static inline std::string UIState = "LogoPage";
  static inline std::string UIWanna = "MainMenu";
  /// Steps of the current finger (the clipping step included).
  static inline int InGame_SumStep = 3;
  static inline bool InGame_NextStepTips = false;
  static inline int FinishGame_LikeWillGet = 500;
  /// Selected hand skin, 1 to 3.
  static inline int HandColor_Select = 1;
  /// 0 normal levels, -1 the theme list, 1 to 4 a theme.
  static inline int Collect_Select = 0;
  static inline bool InGame_BubbleDisplay = false;
  static inline int FinishGame_ActionNum = 1;

  static void ResetClassState();
};
