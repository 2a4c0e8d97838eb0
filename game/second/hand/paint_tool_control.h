#pragma once
// The tool rig: follows a drag of the pointer that did not start on the interface, inside
// bounds around the current nail, facing the clippers' aim or the nail; shows the clippers or one
// brush.
#include <memory>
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

  void OnDestroy() override;
  static void ResetClassState();

 private:
  void Follow();
};
