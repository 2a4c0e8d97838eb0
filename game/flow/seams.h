#pragma once
// What the level flow and the painting ask of collaborators that arrive later: the screen state
// machine, the decal step, the tool's movement limits, the advertising front, and the level
// controller's transitions out of play and back. Each is one small interface whose calls do
// nothing by default; the scene sets the live one. Play thus runs (and is tested) before they
// exist, and each collaborator fills in one interface without searching for its callers.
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
  /// The home and reset buttons accept presses or not (off while a finger comes in).
  virtual void SetHomeAndResetInteractable(bool interactable) {}
};

/// The decal step.
class DecalCalls {
 public:
  virtual ~DecalCalls() = default;
  /// Shows the treasure that places the finger's decal.
  virtual void ShowTreasure() {}
};

/// The tool's movement limits over the current finger.
class MoveLimitCalls {
 public:
  virtual ~MoveLimitCalls() = default;
  /// Keeps the tool inside finger `fingerId`'s rectangle; other numbers do nothing.
  virtual void Limit(int fingerId) {}
};

/// The advertising front's level reports.
class ADSDKCalls {
 public:
  virtual ~ADSDKCalls() = default;
  virtual void SubmitLatestLevel(int level) {}
  virtual void LogAchievedLevelEvent(const std::string& level) {}
};

/// The level controller's transitions that leave or restart play: back to the menu, start or
/// resume from the menu, replay of the current finger, level skip.
class LevelTransitions {
 public:
  virtual ~LevelTransitions() = default;
  virtual void BackToMenu() {}
  virtual void BackToPlay() {}
  virtual void RePlay() {}
  /// Starts the level-skip sequence (the rewarded skip and the development key).
  virtual void JumpLevel() {}
};

/// The live collaborators, set by the scene; each reads as its do-nothing default until set (and
/// again after the class-wide reset).
class Seams {
 public:
  static UIControlCalls& UI();
  static DecalCalls& Decal();
  static MoveLimitCalls& MoveLimit();
  static ADSDKCalls& ADSDK();
  static LevelTransitions& Transitions();

  /// Null puts the default back.
  static void SetUI(std::shared_ptr<UIControlCalls> calls);
  static void SetDecal(std::shared_ptr<DecalCalls> calls);
  static void SetMoveLimit(std::shared_ptr<MoveLimitCalls> calls);
  static void SetADSDK(std::shared_ptr<ADSDKCalls> calls);
  static void SetTransitions(std::shared_ptr<LevelTransitions> calls);

  static void ResetClassState();
};
