#pragma once
// The tool rig: follows a drag of the pointer that did not start on the interface, inside
// bounds around the current nail, facing the clippers' aim or the nail; shows the clippers or one
// brush. A drag moves the tool's working point as far on the screen as the pointer went (the
// rig slides on its own height, so a plain world delta at its depth would move it short up and
// down the screen). A press that finds the clippers on the finger first lifts them clear, so a
// touch never starts with a pinch. With the relaxed tools the clippers' point is drawn onto an
// uncut shell piece that it comes near.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "game/tables/tool_rig2.h"

namespace engine {
class Camera;
class Texture2D;
class Transform;
}  // namespace engine
class Brush;
class Clipper;

class PaintToolControl : public engine::Behaviour {
 public:
  /// Set by Init.
  static inline engine::Ref<PaintToolControl> Instance;

  engine::Ref<::Clipper> Clipper;
  std::vector<engine::Ref<Brush>> BrushArray;

  engine::Ref<engine::Transform> _targetLookTrans;
  engine::Ref<engine::Transform> _clipperTargetTrans;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Vec3 _lastMousePos{0, 0, 0};
  bool _isMouseDown = false;
  float _minPosX = 0, _maxPosX = 0, _minPosZ = 0, _maxPosZ = 0;
  int _brushIndex = -1;
  int _fingerIndex = 0;

  /// The rig's bounds around the nail, and where it stands when the tool changes.
  static constexpr float kMinX = frontend2::kRigMinX, kMaxX = frontend2::kRigMaxX, kMinZ = frontend2::kRigMinZ,
                         kMaxZ = frontend2::kRigMaxZ;
  static constexpr engine::Vec3 kRestOffset = frontend2::kRigRestOffset;
  /// Relaxed tools: a piece within this share of the screen's height draws the point, closing
  /// this share of the gap a second (as a rate: 1 - e^(-rate * dt) a frame).
  static constexpr float kPullRadius = 0.06f;
  static constexpr float kPullRate = 10.0f;

  /// Becomes Instance, takes the main camera, hides the rig.
  void Init();
  void Hide();
  void StartPaint();
  /// Arms the rig for a finger: bounds around `targetLookTrans`, clippers shown and armed on
  /// `fingerTrans`, brushes hidden.
  void SetTargetLook(engine::Transform* targetLookTrans, engine::Transform* clipperTargetTrans, int fingerIndex,
                     engine::Transform* fingerTrans);
  /// Shows brush `index` (0-based; -1 none) and puts the rig at its rest place.
  void SetBrushVisible(int index);
  /// Clippers off, brush 1 on; its footprint.
  std::shared_ptr<engine::Texture2D> NailShellEnd();
  /// The next brush on; its footprint. Past the last brush: one error line, null.
  std::shared_ptr<engine::Texture2D> ShowNextBrush();
  /// `pos` with x and z inside the bounds.
  engine::Vec3 JudgePos(engine::Vec3 pos) const;
  /// Pointer handling.
  void Update() override;
  /// Where the shown tool works (the clippers' first blade point, the brush's tip); null while
  /// neither shows.
  engine::Transform* WorkingPoint() const;
  /// Moves the rig so that its working point shows `screenDelta` pixels further on, as near as
  /// the bounds allow.
  void MoveWorkingPointBy(engine::Vec2 screenDelta);
  /// The clippers on the finger: the rig moves to the nearest place in its bounds where no blade
  /// meets the finger (a little beyond, so that a small move does not meet it again). False when
  /// there was nothing to lift or no clear place.
  bool LiftClear();
  /// Where the working point shows on the screen, in pixels from the lower-left; none while the
  /// rig or its tool is hidden.
  std::optional<engine::Vec2> WorkingPointOnScreen() const;
  /// During clipping, where the middle of the uncut shell piece nearest the working point shows,
  /// when one is nearer than `withinPixels` on the screen.
  std::optional<engine::Vec2> NearestUncutPiece(float withinPixels) const;

  void OnDestroy() override;
  static void ResetClassState();

 private:
  void Follow();
  /// The rig faces the clippers' aim or the nail, without roll.
  void Face();
  /// Relaxed tools: the clippers' point drawn toward the nearest uncut piece near it on screen.
  void PullToPiece();
  std::optional<engine::Vec2> ScreenOf(engine::Vec3 world) const;
};
