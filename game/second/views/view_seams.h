#pragma once
// What the views ask of the parts around them that are built elsewhere: the hand, its tools and
// camera, the step wheel, and the rating prompt. Each is a narrow seam with a do-nothing default,
// which the start-up of the second generation replaces with the live parts once they exist, so
// the views run (and are tested) on their own. Null in a setter puts the default back.
#include <memory>
#include <optional>

#include "engine/math/math.h"

namespace engine {
class Transform;
}

class ViewHandCalls {
 public:
  virtual ~ViewHandCalls() = default;
  /// MainControl.ConfirmHandColor: the shown hand takes the stored skin.
  virtual void ConfirmHandColor() {}
  /// MainControl.Show: the hand comes back on the home screen.
  virtual void ShowHand() {}
  /// PaintToolControl.Hide and PaintToolControl.StartPaint.
  virtual void HideTools() {}
  virtual void StartPaint() {}
  /// HandControl.GetNextFingerCameraPos; none when there is no next finger to look at.
  virtual std::optional<engine::Vec3> NextFingerCameraPos() { return std::nullopt; }
  /// The camera the finger change moves (CameraControl's object); none without one.
  virtual engine::Transform* CameraTransform() { return nullptr; }
  /// HandControl.ChangeFinger: the next finger becomes current and starts its paint data.
  virtual void ChangeFinger() {}
};

/// What the home screen's start button leads to: level (levelType, levelIndex), or, when `adUnlock`
/// is a normal level, the offer to open that level by an advertisement first, with that level as
/// the other choice.
struct HomeChoice {
  int levelType = 1;
  int levelIndex = 1;
  int adUnlock = 0;
};

/// The level flow around the views: what runs a level once a view hands it on. The views only
/// show and hide; loading the level's package, starting the hand, the result after the finish
/// and the retry after a failure are the flow's.
class ViewFlowCalls {
 public:
  virtual ~ViewFlowCalls() = default;
  /// The home screen's start or a collection card: level `levelIndex` of `levelType` (1 normal,
  /// any other special) is to be played.
  virtual void StartLevel(int levelType, int levelIndex) {}
  /// What the start button does for the home screen's level (levelType, levelIndex); the default
  /// plays it as it is.
  virtual HomeChoice ChooseHomeLevel(int levelType, int levelIndex) { return {levelType, levelIndex, 0}; }
  /// The play view's finish (the photo button or a paid skip): the level is over.
  virtual void FinishLevel() {}
  /// The failure view's button: the current finger is tried again.
  virtual void RetryFinger() {}
};

/// The rating prompt (CommentManager.ShowComment): the rating question the first time, the
/// daily-reward check afterwards. Until the rating prompt is connected, the registry's default
/// runs only the daily-reward check, so a finished level still offers the day's reward.
class ViewPromptCalls {
 public:
  virtual ~ViewPromptCalls() = default;
  virtual void ShowComment() {}
};

class ViewSeams {
 public:
  /// The hand's operations; the do-nothing default until the start-up installs the live one.
  static ViewHandCalls& Hand();
  static void SetHand(std::shared_ptr<ViewHandCalls> hand);
  /// The level flow; the do-nothing default until the start-up installs the live one.
  static ViewFlowCalls& Flow();
  static void SetFlow(std::shared_ptr<ViewFlowCalls> flow);
  /// The rating prompt; the daily-reward check alone until the start-up installs the live one.
  static ViewPromptCalls& Prompt();
  static void SetPrompt(std::shared_ptr<ViewPromptCalls> prompt);
  static void ResetClassState();
};
