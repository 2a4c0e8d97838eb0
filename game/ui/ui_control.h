#pragma once
// The live front end's interface: five screens (logo, main menu, play, failure, finish), the timed
// entry and exit of each screen's panels, the like counter, every button's handler and the
// operations that play calls on the interface. The screen is the pair (UIState, UIWanna): a
// screen's exit runs while the two differ, and a screen's work is driven by one timer that its
// numbered steps fire from as it passes their thresholds.
//
// The places the panels move between are the inherited PanelLayout fields, moved once for tall
// screens at start-up. What the interface asks of the level controller, the advertisements, the
// rewards, the book and the settings panel goes through the seams of game/ui/ui_seams.h.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_fwd.h"
#include "game/tables/panel_layout.h"
#include "game/ui/ui_seams.h"

namespace engine {
class GameObject;
}

class UIControl : public engine::Behaviour, public PanelLayout {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  // ---- class-wide state, shared with play, the rewards and the book ----
  /// The one live interface, set when it starts; a handle, so that it reads as none once the
  /// interface is destroyed.
  static inline Ref<UIControl> Instance;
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
  /// Step of the finish sequence, 1 to 10 (the doubled reward sets it to 8).
  static inline int FinishGame_ActionNum = 1;

  static void ResetClassState();

  // ---- per instance ----
  /// Seconds the logo stays fully shown before it fades.
  float LogoDisplayTime = 1.0f;
  /// Seconds since the current screen or transition began.
  float UITimer = 0;
  /// Steps fired so far in the menu's (the play screen's) entry or exit, plus 1.
  int MainMenu_ActionNum = 1;
  int InGame_ActionNum = 1;
  /// Likes counted up so far on the finish screen.
  int FinishGame_LikeNumForLevelDisplay = 0;
  /// The tall-screen offset, 90 or 0, fixed at start-up.
  float UIPosOffset = 0;
  engine::Sequence mySequence;
  /// The settings panel on UI_SettingBG, set by the scene; SettingViewInit starts it.
  UiSettingsView settingView;

  // Collaborators (do nothing until the scene fills them in).
  UiLevelFlow LevelFlow;
  UiRewardedAds RewardedAds;
  UiDailyRewards DailyRewards;
  UiBook Book;

  // ---- the interface's elements, set by the scene ----
  Ref<engine::Canvas> canvas;
  Ref<engine::RectTransform> MainCanvas;
  Ref<engine::Image> LOGO, LOGO_BG;
  Ref<engine::Image> UI_Title, UI_Setting, UI_LikeNumBG, UIText_StartBtn, UI_SettingBG;
  Ref<engine::RectTransform> UI_Book, BookPanel, UI_SpecialBtnGroup;
  Ref<engine::Text> UIText_LikeNum, UIText_BookLikeNum;
  Ref<engine::Image> UI_ColorBtn1, UI_ColorBtn2, UI_ColorBtn3, UI_ColorBtnS1, UI_ColorBtnS2, UI_ColorBtnS3;
  Ref<engine::Image> UI_Level, UI_ResetBtn, UI_HomeBtn, UI_BigBubble, UI_BubbleBundle;
  Ref<engine::Text> UI_LevelNum;
  Ref<engine::RawImage> UI_PreImg;
  Ref<engine::Image> UI_Bubble1, UI_Bubble2, UI_Bubble3, UI_Bubble4;
  Ref<engine::Image> UI_NextFingerBtn, UI_ShotBtn, UI_Tips;
  Ref<engine::Image> UI_LevelTag1, UI_LevelTag2, UI_LevelTag3, UI_LevelTag4, UI_LevelTag5;
  Ref<engine::Image> FailedBG, UI_BrokenFinger, UI_Ouch, UI_TryAgainBtn;
  Ref<engine::Image> WhileScreen, UI_FinishBG, UI_NextLevelBtn, UI_LikeNumX2Btn, UI_EndWord, UI_BigLike;
  Ref<engine::Text> UIText_LikeNumForLevel;
  Ref<engine::GameObject> FlowerLeft, FlowerRight;

  /// Registers the interface, fixes the tall-screen offset, parks every screen and applies the
  /// hand skin. Runs at the first frame, after every creation step (the stored progress is loaded).
  void Start() override;
  /// Development keys, finger tags, like texts, then the current screen's work.
  void Update() override;

  // ---- button handlers ----
  void Btn_StartGame();
  void Btn_Option();
  void Btn_OptionBack();
  void Btn_Collection();
  void Btn_Collection_Home();
  void Btn_Collection_Select1();
  void Btn_Collection_Select2();
  void Btn_Collection_Select3();
  void Btn_Collection_Select4();
  void Btn_HandColor_Select1();
  void Btn_HandColor_Select2();
  void Btn_HandColor_Select3();
  void Btn_BackHome();
  void Btn_JumpLevel();
  void Btn_NextFinger();
  void Btn_Shot();
  void Btn_NextLevel();
  void Btn_NextLevelX2();
  void Btn_TryAgain();
  /// Runs `handler` and says whether the interface took the press (the screen pair changed), so a
  /// button runs the level controller's part only when the screens went along. A press during a
  /// transition that the handler ignores then starts nothing half-way.
  bool Pressed(void (UIControl::*handler)());

  // ---- operations for play, the photo and the rewards ----
  /// Offers the next-finger button: it takes touches again and comes in.
  void CanBeNextFinger();
  /// Parks the next-finger button at once.
  void OffNextFinger();
  void CanBeShot();
  void OffShot();
  /// The clippers used up the hand's health: the failure screen, over play.
  void LevelFailed();
  /// Leaves the finish screen for the menu (after a special level).
  void BackToMenuInEnd();
  /// Turns the step wheel to step `stype`'s notch, unless that step is past the finger's steps.
  void NextStpe(int stype, int sumStep);
  /// Turns the step wheel back to step 1.
  void SmallBubbleReset();

  // ---- screen-shape and ready operations ----
  void TopUIOffset();
  void BottomUIOffset();
  void InitializeUI();
  void MainMenuReady();
  void InGameReady();
  void LevelTagReady();
  void BubbleReady();
  void FailedGameReady();
  void FinishGameReady();
  void SettingViewInit();
  /// Marks the selected skin, puts its texture on the hand and stores the choice.
  void ColorBtn_Control();
  void AllActionNumReset();

 private:
  void FunctionDebug();
  void LevelTagControl();
  void ShowLikeCounts();
  void LogoPage();
  void MainMenuEnter();
  void MainMenuLeave();
  void InGameEnter();
  void InGameLeave();
  void FailedGame();
  void FinishGame();
  /// One frame of the finish count-up towards FinishGame_LikeWillGet; true once it is reached.
  bool CountUp();
  /// Sends the finish screen's panels and the like badge to their parked places.
  void FinishPanelsOut();
  void SelectHandColor(int skin);
};
