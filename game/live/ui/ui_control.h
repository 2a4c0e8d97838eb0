#pragma once
// The live front end's interface: five screens (logo, main menu, play, failure, finish), the timed
// entry and exit of each screen's panels, the like counter, every button's handler and the
// operations that play calls on the interface. The screen is the pair (UIState, UIWanna): a
// screen's exit runs while the two differ. The menu's and play's entries and exits are tables
// (game/live/ui/panel_steps.h) whose steps fire as the screen's timer passes their thresholds.
//
// Its elements are the UIElements (game/live/ui/ui_elements.h) that the scene hands over. The places
// the panels move between are the inherited PanelLayout fields, moved once for tall
// screens at start-up. What the interface asks of the level controller, the advertisements, the
// rewards, the book and the settings panel goes through UiSeams (game/live/ui/ui_seams.h).
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_fwd.h"
#include "game/live/ui/ui_elements.h"
#include "game/live/ui/ui_seams.h"
#include "game/tables/panel_layout.h"

namespace engine {
class GameObject;
}

class UIControl : public engine::Behaviour, public PanelLayout, public UIElements {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  /// The five screens; ScreenName gives the text that log lines print.
  enum class Screen { LogoPage, MainMenu, InGame, FailedGame, FinishGame };
  static std::string_view ScreenName(Screen screen);

  /// The one live interface, set when it starts; a handle, so that it reads as none once the
  /// interface is destroyed.
  static inline Ref<UIControl> Instance;

  // ---- class-wide state, shared with play, the rewards and the book ----
  struct Shared {
    Screen UIState = Screen::LogoPage;
    Screen UIWanna = Screen::MainMenu;
    /// Steps of the current finger (the clipping step included).
    int InGame_SumStep = 3;
    bool InGame_NextStepTips = false;
    int FinishGame_LikeWillGet = 500;
    /// Selected hand skin, 1 to 3.
    int HandColor_Select = 1;
    /// 0 normal levels, -1 the theme list, 1 to 4 a theme.
    int Collect_Select = 0;
    bool InGame_BubbleDisplay = false;
    /// Step of the finish sequence, 1 to 10, for whoever watches it (8 from the doubled reward on).
    int FinishGame_ActionNum = 1;
    /// The doubled reward paid out and the finish has not taken it up yet.
    bool FinishGame_Doubled = false;
    /// Finish screens shown so far: a doubling is paid to the finish it was asked on.
    int FinishGame_Count = 0;
  };
  static Shared shared;  // defined below the class: Shared's initialisers need the whole class

  static void ResetClassState();

  // ---- what play, the book, the rewards and the stored progress tell the interface ----
  /// The judge offers the next step (a later layer, or the decal), or the offer is gone.
  static void OfferNextStepTips(bool offered) { shared.InGame_NextStepTips = offered; }
  /// The current finger has `sumStep` steps, the clipping step included.
  static void SetFingerSteps(int sumStep) { shared.InGame_SumStep = sumStep; }
  /// The step wheel's bubbles show or hide.
  static void ShowStepWheel(bool shown) { shared.InGame_BubbleDisplay = shown; }
  /// The likes the finish screen counts up to.
  static void SetLikesToAward(int likes) { shared.FinishGame_LikeWillGet = likes; }
  /// The book's page: 0 normal levels, -1 the theme list, 1 to 4 a theme.
  static void OpenBookPage(int page) { shared.Collect_Select = page; }
  /// The hand skin the stored progress selected, before the interface starts.
  static void SelectStoredSkin(int skin) { shared.HandColor_Select = skin; }
  /// The doubled-likes reward paid out while its finish shows: the award doubles and the finish
  /// counts the rest up and moves on by itself.
  static void DoubleTheFinish();
  /// The doubled-likes reward asked on finish number `finish` (FinishGame_Count), whose award was
  /// `likes`, paid out: doubled on the screen while that finish shows, else (the player moved on
  /// before the payout came) `likes` more go straight into the stored total.
  static void PayTheDoubling(int finish, int likes);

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
  /// The start button's press: the menu leaves and the level controller's BackToPlay starts
  /// play. The button shows from the menu's first entry frame but the menu takes it only at rest
  /// (Data.isMenu 1), so a press while it still comes in is kept and taken on the frame it comes
  /// to rest, unless something has come over the button by then (a reward panel, the consent
  /// dialog), which the player then sees took the press instead.
  void PressStart();
  /// The home button's press: play leaves for the menu and the level controller's BackToMenu
  /// follows; when the level has been worked on (UiLevelFlow::WorkedOn) the leave question asks
  /// first and its answer decides.
  void PressHome();
  /// The skip button's press: the advertisement that skips the level. A skip keeps no photo of
  /// the nails painted so far, so on a level worked on the question says so before the
  /// advertisement, which only its answer asks for.
  void PressSkip();
  /// The leave question's answers: go on with what was asked (home, the skip), or stay in play.
  void PressLeave();
  void PressStay();
  /// Whether the leave question shows.
  bool Asking() const;
  static constexpr const char* kLeaveQuestion = "Leave this level?";
  static constexpr const char* kLeaveNote = "Your nails stay as they are";
  static constexpr const char* kSkipQuestion = "Skip this level?";
  static constexpr const char* kSkipNote = "Your painted nails are not kept";

  // ---- operations for play, the photo and the rewards ----
  /// Offers the next-finger button: it takes touches again and comes in.
  void CanBeNextFinger();
  /// Parks the next-finger button at once.
  void OffNextFinger();
  /// Brings the shot button in.
  void CanBeShot();
  /// Parks the shot button at once, stopping its coming in (a press while it still came in
  /// would otherwise leave it moving back over the finish screen).
  void OffShot();
  /// Stops the shot button's coming in, for a park that places it itself.
  void StopShotMove();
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
  /// Feeds the finish sequence one frame, starting it on the finish screen's first frame.
  void FinishGame();
  /// The finish: the flash, the photo card, the celebration, the likes counted up, the buttons;
  /// after the doubled reward, the buttons out, the rest counted up and the next level. One frame
  /// of it per frame the finish screen is shown; AllActionNumReset (every way into or out of the
  /// finish) stops it, so nothing can enter it twice or at another step.
  engine::Coroutine FinishGameSequence();
  /// Waits for the next frame in which the finish screen is shown.
  engine::Coroutine NextFinishFrame();
  /// Starts a finish frame: its time, and whether the doubled reward has just been taken up.
  bool BeginFinishFrame();
  /// The finish's third step: the like badge's celebration, the flowers and the pulses.
  void Celebrate();
  /// One frame of the finish count-up towards FinishGame_LikeWillGet; true once it is reached.
  bool CountUp();
  /// Sends the finish screen's panels and the like badge to their parked places.
  void FinishPanelsOut();
  void SelectHandColor(int skin);
  /// The start button's level line: "Level 7", faded and shown with the button.
  void ShowStartLevel();

  enum class Leaving { None, Home, Skip };
  /// What the leave question shows for (None: it is hidden).
  Leaving leaving_ = Leaving::None;
  void Ask(Leaving what);
  /// Hides the question; what it asked for is dropped.
  void CloseQuestion();
  /// Play left by another way (a failure, the finish) takes the question with it.
  void KeepQuestionOnPlay();
  /// Goes home now, as an unasked home press does.
  void GoHome();
  /// The count the like badge shows, on its way to the total.
  int badgeLikes_ = 0;

  // The running finish sequence (0: none); it does one frame's work per frame Update asks for one.
  engine::CoroutineId finish_ = 0;
  bool finishFrameDue_ = false;
  bool finishDoubled_ = false;
  // A start press the entering menu keeps until it is at rest.
  bool startKept_ = false;
  // The shot button's move in, while it runs.
  engine::Tween shotMove_;
  /// Whether the start button is shown and the topmost thing a press at its middle would reach.
  bool StartButtonUncovered() const;
  /// Takes the kept start press, if any, now that the menu is at rest.
  void TakeKeptStart();
};

inline UIControl::Shared UIControl::shared;

/// Prints the screen's name (test messages, log lines).
std::ostream& operator<<(std::ostream& out, UIControl::Screen screen);
