#pragma once
// The clippers: rays from the camera through the blade points snip off the shell pieces; meeting
// the finger instead pinches it, and pinching too long costs hit points until the clippers are
// disarmed for the rest of the finger.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

class Clipper : public engine::Behaviour {
 public:
  /// Points on the blades, tested in order; the first whose ray meets anything decides.
  std::vector<engine::Ref<engine::Transform>> TriggerPosTransArray;

  engine::Ref<engine::Transform> _fingerTrans;
  std::shared_ptr<engine::Material> _handMat;
  engine::Vec3 _initPos{0, 0, 0};
  float _hpTime = 0;
  float _colorTime = 0;
  float _colorChangeSpeed = 0.9411765f;  // 240 / 255
  bool _isInit = false;
  int _hp = 0;

  static constexpr int kHitPoints = 3;
  /// Pinching this long costs one hit point.
  static constexpr float kPinchSeconds = 0.3f;

  /// Arms the clippers on `fingerTrans` with 3 hit points (pinch and redness times are kept).
  void Init(engine::Transform* fingerTrans);
  /// One frame of clipping, while armed and the pointer is held; then the finger's recovery.
  void Update() override;

 private:
  void Pinch(const engine::Vec3& hitPoint);
  void Recover();
  void SetFingerColor();
};
