#pragma once
// The live interface's elements that UIControl works on, listed once: the scene's layout fills
// them in as it builds the canvas (content/live/interface_live.h) and hands them over whole to
// the interface it wires.
#include <array>

#include "engine/core/object.h"
#include "engine/ui/ui_fwd.h"

namespace engine {
class GameObject;
}

struct UIElements {
  template <class T>
  using Ref = engine::Ref<T>;

  // Whole interface.
  Ref<engine::Canvas> canvas;
  Ref<engine::RectTransform> MainCanvas;
  // Logo.
  Ref<engine::Image> LOGO, LOGO_BG;
  // Main menu.
  Ref<engine::Image> UI_Title, UI_Setting, UI_LikeNumBG, UIText_StartBtn, UI_SettingBG;
  Ref<engine::RectTransform> UI_Book, BookPanel, UI_SpecialBtnGroup;
  Ref<engine::Text> UIText_LikeNum, UIText_BookLikeNum;
  /// Under the start button: the level a press starts ("Level 7").
  Ref<engine::Text> UIText_StartLevel;
  Ref<engine::Image> UI_ColorBtn1, UI_ColorBtn2, UI_ColorBtn3, UI_ColorBtnS1, UI_ColorBtnS2, UI_ColorBtnS3;
  // Play.
  Ref<engine::Image> UI_Level, UI_ResetBtn, UI_HomeBtn, UI_BigBubble, UI_BubbleBundle;
  Ref<engine::Text> UI_LevelNum;
  Ref<engine::RawImage> UI_PreImg;
  Ref<engine::Image> UI_Bubble1, UI_Bubble2, UI_Bubble3, UI_Bubble4;
  /// Over the bottle on the polish step's bubble: its polish, tinted the level's polish colour,
  /// and the glass's shine over it.
  Ref<engine::Image> UI_BubblePolish, UI_BubbleShine;
  Ref<engine::Image> UI_NextFingerBtn, UI_ShotBtn, UI_Tips;
  Ref<engine::Image> UI_LevelTag1, UI_LevelTag2, UI_LevelTag3, UI_LevelTag4, UI_LevelTag5;
  /// The question before leaving a level worked on (home, skip): its words and its two answers.
  Ref<engine::GameObject> LeaveDialog;
  Ref<engine::Text> LeaveQuestion, LeaveNote;
  Ref<engine::Image> LeaveConfirmBtn, SkipConfirmBtn, LeaveStayBtn;
  // Failure.
  Ref<engine::Image> FailedBG, UI_BrokenFinger, UI_Ouch, UI_TryAgainBtn;
  // Finish.
  Ref<engine::Image> WhileScreen, UI_FinishBG, UI_NextLevelBtn, UI_LikeNumX2Btn, UI_EndWord, UI_BigLike;
  Ref<engine::Text> UIText_LikeNumForLevel;
  Ref<engine::GameObject> FlowerLeft, FlowerRight;

  // The numbered elements in their order, for whoever fills or walks them (const or not).
  template <class Self>
  static auto ColorButtonsOf(Self& e) {
    return std::array{&e.UI_ColorBtn1, &e.UI_ColorBtn2, &e.UI_ColorBtn3};
  }
  template <class Self>
  static auto ColorMarksOf(Self& e) {
    return std::array{&e.UI_ColorBtnS1, &e.UI_ColorBtnS2, &e.UI_ColorBtnS3};
  }
  template <class Self>
  static auto BubblesOf(Self& e) {
    return std::array{&e.UI_Bubble1, &e.UI_Bubble2, &e.UI_Bubble3, &e.UI_Bubble4};
  }
  template <class Self>
  static auto LevelTagsOf(Self& e) {
    return std::array{&e.UI_LevelTag1, &e.UI_LevelTag2, &e.UI_LevelTag3, &e.UI_LevelTag4, &e.UI_LevelTag5};
  }
};
