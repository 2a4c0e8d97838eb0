#pragma once
// What the level flow and the painting ask of collaborators that arrive later: the screen state
// machine, the advertising front and the collection book; and what the rating prompt and the
// notifications ask of the views and the daily rewards; and what the advertising front and the
// settings panel ask of the level controller's music. Each is one small interface whose calls
// do nothing by default; the scene sets the live one. Play thus runs (and is tested) before they
// exist, and each collaborator fills in one interface without searching for its callers.
#include <functional>
#include <memory>
#include <string>

/// The screen state machine's operations that play calls.
class UIControlCalls {
 public:
  virtual ~UIControlCalls() = default;
  /// Turns the step wheel to step `stype` of `sumStep`.
  virtual void NextStpe(int stype, int sumStep) {}
  /// The clippers used up the hand's health: the failure screen.
  virtual void LevelFailed() {}
  /// A finger other than the thumb is done: the next-finger button comes in.
  virtual void CanBeNextFinger() {}
  /// The thumb is done: the shot button comes in.
  virtual void CanBeShot() {}
  /// The step wheel back to its first step.
  virtual void SmallBubbleReset() {}
  /// The finish screen goes and the menu comes in (after a special level).
  virtual void BackToMenuInEnd() {}
  /// The level plate's text ("LEVEL 7", "SPECIAL"), written every frame.
  virtual void ShowLevelNum(const std::string& text) {}
  /// The step wheel shows the decal step (the finger ends with one) or not.
  virtual void SetDecalBubble(bool isDea) {}
  /// The home button accepts presses or not (off while a finger comes in); the reset button
  /// follows SetResetInteractable alone.
  virtual void SetHomeAndResetInteractable(bool interactable) {}
  /// The reset button accepts presses or not: only over play at rest with something to start over.
  virtual void SetResetInteractable(bool interactable) {}
  /// The step wheel's and the play screen's elements back to their ready places (the photo
  /// clears the screen for the picture).
  virtual void BubbleReady() {}
  virtual void InGameReady() {}
  /// The next-finger button goes out and stops taking touches (also the menu return's).
  virtual void Btn_NextFinger() {}
  /// The next-finger button, and the shot button, out at once (replay, skip).
  virtual void OffNextFinger() {}
  virtual void OffShot() {}
  /// The shot button's position (not its anchored position) set to v3_ShotBtn_Out at once.
  virtual void PlaceShotBtnOut() {}
  /// The start button's press: the menu goes and play comes in.
  virtual void Btn_StartGame() {}
  /// The book strip UI_Book slides to V3_Book_Out (0.3 s, ease out-quart): a level cell starts.
  virtual void BookOut() {}
};

/// The advertising front: level reports and rewarded advertisements.
class ADSDKCalls {
 public:
  virtual ~ADSDKCalls() = default;
  virtual void SubmitLatestLevel(int level) {}
  virtual void LogAchievedLevelEvent(const std::string& level) {}
  /// Records `rewardType` as the reward a payout grants (ADRewardControl.RewardType) and asks
  /// for a rewarded advertisement `rewardId` (empty for a theme) whose payout runs `grant`;
  /// nothing while none is ready.
  virtual void showRewardADs(const std::string& rewardId, int rewardType, std::function<void()> grant) {}
};

/// The collection book.
class BookCalls {
 public:
  virtual ~BookCalls() = default;
  /// The book redraws its page for UIControl::Collect_Select (BookScript.RefreshSwitch).
  virtual void RefreshSwitch() {}
};

/// The rating prompt's dialog and the daily-reward checks that the rating prompt and the return
/// from the background run. The second generation's start-up connects the dialog and its daily
/// check; the live scene connects the live daily check.
class ServiceCalls {
 public:
  virtual ~ServiceCalls() = default;
  /// ConfirmView.Show: opens the yes/no dialog, whose answer reaches `callBack` once. False when
  /// no dialog could open (none in the scene), so the caller can keep its question for later.
  virtual bool ShowConfirm(std::function<void(bool isYes)> callBack) { return false; }
  /// DailyRewardManager.JudgeShowView: the second generation's daily reward view when one is due.
  virtual void JudgeShowView() {}
  /// UIDailyControl.ShowDailyReward: the live daily reward panel when one is due.
  virtual void ShowDailyReward() {}
};

/// The level controller's music, which the advertising front and the settings panel reach
/// (GameManger::PauseBgm, ResumeBgm, OnSoundSettingChanged).
class MusicCalls {
 public:
  virtual ~MusicCalls() = default;
  /// Something covers the game (an advertisement, the social service's screens): silence.
  virtual void PauseMusic() {}
  virtual void ResumeMusic() {}
  /// The sound switch of the settings panel changed: the music starts or stops.
  virtual void SoundSettingChanged(bool isOn) {}
};

/// What the debug switch does besides counting advertisements as ready: the second generation
/// loads its test progress (its start-up connects it before the switch is read); the live game
/// has none.
class DebugCalls {
 public:
  virtual ~DebugCalls() = default;
  virtual void LoadTestProgress() {}
};

/// The live collaborators, set by the scene; each reads as its do-nothing default until set (and
/// again after the class-wide reset).
class Seams {
 public:
  static UIControlCalls& UI();
  static ADSDKCalls& ADSDK();
  static BookCalls& Book();
  static ServiceCalls& Services();
  static MusicCalls& Music();
  static DebugCalls& Debug();

  /// Null puts the default back.
  static void SetUI(std::shared_ptr<UIControlCalls> calls);
  static void SetADSDK(std::shared_ptr<ADSDKCalls> calls);
  static void SetBook(std::shared_ptr<BookCalls> calls);
  static void SetServices(std::shared_ptr<ServiceCalls> calls);
  static void SetMusic(std::shared_ptr<MusicCalls> calls);
  static void SetDebug(std::shared_ptr<DebugCalls> calls);

  static void ResetClassState();
};
