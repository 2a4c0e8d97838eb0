#pragma once
// The second generation's hand: five fingers made from their templates, the current one, every
// painting operation forwarded to it, and the hand's score.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine
class FingerControl;

class HandControl : public engine::Behaviour {
 public:
  /// Set by Init.
  static inline engine::Ref<HandControl> Instance;

  /// The renderer that shows the skin; the first finger's when not set.
  engine::Ref<engine::MeshRenderer> HandMr;
  std::vector<engine::Ref<FingerControl>> _fingerControlList;
  std::vector<engine::Ref<engine::Transform>> FingerParentTransArray;
  std::vector<engine::Ref<engine::Transform>> FingerEndParentTransArray;
  engine::Ref<engine::GameObject> OilObj;
  engine::Ref<engine::MeshRenderer> OilMr;
  int _curFingerIndex = 0;

  /// Becomes Instance, makes the fingers ("Finger1_" + i under parent i - 1, named "Finger" + i),
  /// hides the polish and puts the skin on. A missing template is one error line; that finger
  /// is left out.
  void Init();
  void ConfirmHandColor();
  void ShowOrHideOil(bool visible);
  /// The polish takes the colour of "brush1_1"'s pixel (0, 0); unchanged when it is missing.
  void SetOilColor();
  /// The fingers back under their finger parents (where the last game's end left them), finger 1
  /// current and started; the polish, in the level's colour, stands beside it.
  void StartGame();
  /// The next finger becomes current and starts, the polish beside it. Past the last finger: one
  /// error line, nothing.
  void ChangeFinger();
  /// The next finger's camera position; the current one's past the last finger.
  engine::Vec3 GetNextFingerCameraPos() const;

  /// The current finger's operations; nothing (false, 0) without fingers.
  void ResetCurFinger();
  void NailShellDrop();
  void StartBrush();
  void SetShowBlend(bool isShowBlend);
  void BrushTex(engine::Vec2 hitUv);
  void BrushNextTex();
  bool IsCurStepComplete() const;
  int GetCurFingerStarRate() const;
  void FrameUpdate();

  /// Sum of the fingers' star rates, 0 to 50.
  int GetStarRate() const;
  /// Parks every finger under its end parent and puts the camera at finger 1's position.
  void EndGameSetPos();
  void EndGameCreateOriginNail();
  /// The world corners of every finger's nail surface (its mesh's bounds): what the photo frames.
  std::vector<engine::Vec3> NailCorners() const;

  /// The current finger; null without fingers.
  FingerControl* CurFinger() const;
  /// The current finger's number, 1 to 5 (0 without fingers).
  int CurFingerIndex() const { return _curFingerIndex + 1; }

  /// Where the polish stands beside the current nail, from the nail: to its left and nearer the
  /// camera, on the table, so that the finger's camera sees it below the nail clear of the tools.
  static constexpr engine::Vec3 kOilBesideNail{-1.2f, 0, -3.0f};

  void OnDestroy() override;
  static void ResetClassState();

 private:
  /// The polish beside the current finger's nail, its height kept.
  void PlaceOil();
};
