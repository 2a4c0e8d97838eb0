#pragma once
// The overlay of a level being played: which finger is worked on, the finished nail of that
// finger as a preview, the skip offer, the next-finger and photo buttons and the step wheel.
// Both the next-finger and the photo button lead through the reward box (OnClickNext), whose
// next button comes back through NextFingerOrFinish.
// While the clippers work the view also shows their hit points as hearts (a lost one greys and
// shakes), a glint where the tool works, and, until the player's first cut ever, a hand that
// shows the drag from the glint to the nearest shell piece.
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/second/hand/play_tool_step.h"

class PlayView : public engine::Behaviour {
 public:
  /// One marker per finger; exactly the current finger's is shown.
  std::vector<engine::Ref<engine::GameObject>> ProgressObjArray;
  engine::Ref<engine::GameObject> SkipBtn, NextFingerBtnObj, PhotoBtnObj;
  engine::Ref<engine::Image> PreviewImg;
  /// The step wheel of this view, laid out afresh for every finger's steps.
  engine::Ref<::PlayToolStep> PlayToolStep;
  /// The clippers' hit points, one heart each, left to right; the row shows only while clipping.
  engine::Ref<engine::GameObject> HeartsObj;
  std::vector<engine::Ref<engine::Image>> HeartImgArray;
  /// The glint at the tool's working point, and the first cut's hand; both placed on the view's
  /// root, which fills the screen.
  engine::Ref<engine::RectTransform> CutMarkRect, ClipHintRect;

  /// The finger worked on, 1 to 5; 0 before the first.
  int _progressIndex = 0;
  /// Steps of the current finger (its colour layers + 1).
  int _totalStep = 0;

  static inline engine::Ref<PlayView> Instance;

  /// Becomes Instance and hides.
  void Init();
  /// Finger 1 becomes current; next and photo hidden, skip offered.
  void Show();
  void Hide();
  /// The next finger becomes current: its marker, its preview and (to level 14) its analytics step.
  void ChangeProgress();
  void SetTotalStep(int totalStep);
  /// The photo button after the thumb, otherwise the next-finger button.
  void ShowNextFingerOrPhoto();
  /// The reward box between fingers; ignored while the box is up or a finger change runs.
  void OnClickNext();
  /// The finish after the thumb, otherwise the move to the next finger.
  void NextFingerOrFinish();
  /// Tools away, the camera to the next finger, then that finger starts.
  void OnClickNextFinger();
  /// The start view and this view go: the level is over.
  void OnClickFinish();
  /// The skip offer: hides the button and asks for the skip advertisement.
  void OnClickSkip();
  /// The skip's outcome: the button comes back, and a paid skip finishes the level 0.1 s later.
  void DoSkip(bool isReward);
  void ShowOrHideInFail(bool isVisible);
  /// The hearts, the glint and the first cut's hand follow the tools.
  void LateUpdate() override;

  /// A lost heart shakes this long, this far (design units) at its widest.
  static constexpr float kShakeSeconds = 0.45f, kShakeWidth = 14;
  /// One pass of the hint's drag.
  static constexpr float kHintSeconds = 1.4f;

  void Awake() override;
  void OnDestroy() override;
  static void ResetClassState();

 private:
  bool moving_ = false;  // the camera is on its way to the next finger
  void ShowHearts(int hp, bool shown);
  void PlaceOnScreen(engine::RectTransform* rect, std::optional<engine::Vec2> screen);
  void ShowClipHint(std::optional<engine::Vec2> from);
  std::vector<engine::Vec2> heartRest_;  // where each heart stands still
  int heartsShown_ = 0;   // hit points the hearts show
  int shakeHeart_ = -1;   // the heart shaking, if any
  float shakeTime_ = 0;
  float hintTime_ = 0;
};
