#pragma once
// The clippers: rays from the camera through the blade points snip off the shell pieces; meeting
// the finger instead pinches it, and pinching too long costs hit points until the clippers are
// disarmed for the rest of the finger. A touch that starts with the blades on the finger pinches
// nothing until they have been clear of it (the rig lifts them clear at the press), a press on
// the interface clips nothing, and the hurt shows as a capped pink pulse on the touched finger
// alone (its own copy of the skin material while it lasts), not a whole hand turning red. With
// the relaxed tools pinching costs no hit points; the finger still flinches and blushes. After
// each cut the blades spring open (OpenBlades): resting where the piece lay and the move on to
// the next piece pinch nothing.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/raycast_hit.h"
#include "game/shared/open_blades.h"

namespace engine {
class Material;
class MeshRenderer;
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
  /// This touch has had the blades clear of the finger (only then does a pinch count).
  bool _clearSinceDown = false;
  /// This touch began on the interface: it clips nothing.
  bool _pressOnUi = false;

  /// What the blades meet, judged as a frame of clipping judges it: the first point whose ray
  /// hits anything decides.
  enum class Touch { None, Shell, Finger, Other };
  Touch Touching(std::optional<engine::RaycastHit>* hit = nullptr) const;

  static constexpr int kHitPoints = 3;
  /// Pinching this long costs one hit point.
  static constexpr float kPinchSeconds = 0.3f;
  /// The most the hurt tint takes off the green and blue (a pink warning, never a red burn),
  /// and how fast it pulses while the pinch lasts.
  static constexpr float kMaxTint = 0.35f;
  static constexpr float kPulseHz = 4.0f;

  /// Where the first blade point shows on the screen, in pixels from the lower-left; none
  /// without a camera or a blade point.
  std::optional<engine::Vec2> WorkingPointOnScreen() const;

  /// Arms the clippers on `fingerTrans` with 3 hit points (pinch and redness times are kept).
  void Init(engine::Transform* fingerTrans);
  /// One frame of clipping, while armed and the pointer is held; then the finger's recovery.
  void Update() override;
  /// Put away (the brushes' turn, the tools hidden): the finger gets its skin back at once.
  void OnDisable() override;

 private:
  void Pinch(const engine::Vec3& hitPoint);
  void Recover();
  void SetFingerColor();
  /// The finger wears its own copy of the skin material while tinted, and the shared one again
  /// once the tint is gone.
  void TintOwnMaterial();
  void PutSkinBack();

  engine::Ref<engine::MeshRenderer> _fingerMr;
  std::shared_ptr<engine::Material> _tintMat;
  /// Open after a cut: the finger under them is not pinched for a while.
  OpenBlades _openBlades;
};
