/*
 * Makes the tweens that move, turn and scale a transform. Position and scale use a getter and
 * setter pair, while rotation has its own track that adds a fraction of a per-axis difference to
 * the captured angles. The transform is also passed as the tween's target, because Goto checks the
 * target before it uses the track and its raw pointer.
 */
#include <memory>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"

namespace engine {
namespace {

// Euler angles moved axis by axis, so that a turn to 10 degrees from 350 goes through 0, the way
// the interface's wheels and rocking pieces are meant to move.
class RotationTrack final : public TweenTrack {
 public:
  RotationTrack(Transform* transform, Vec3 end, RotateMode mode, bool world)
      : transform_(transform), end_(end), mode_(mode), world_(world) {}

  void Capture() override {
    start_ = world_ ? transform_->EulerAngles() : transform_->LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      // From 10 to 350 degrees, Shortest turns by -20 and Full by 340. The difference is fixed
      // here, so later outside changes to the rotation do not alter the path.
      delta_[axis] = mode_ == RotateMode::Shortest ? math::DeltaAngle(start_[axis], end_[axis])
                                                   : end_[axis] - start_[axis];
    }
  }
  void Apply(float e) override {
    // The sum is not wrapped: a start of 350 with a difference of 20 ends by writing 370. An
    // overshooting ease passes e above 1, so 1.1 turns by 22 before coming back.
    const Vec3 angles = start_ + delta_ * e;
    if (world_) {
      transform_->SetEulerAngles(angles);
    } else {
      transform_->SetLocalEulerAngles(angles);
    }
  }

 private:
  Transform* transform_;  // alive whenever the tween runs: it is the tween's target
  Vec3 end_;
  RotateMode mode_;
  bool world_;
  Vec3 start_{0, 0, 0};
  Vec3 delta_{0, 0, 0};
};

// On null the callers return an empty handle, so settings chained onto it do nothing.
bool Present(const void* target, const char* what) {
  if (target) return true;
  Log::Error("Tween: {} of no transform; nothing tweens", what);
  return false;
}

}  // namespace

Tween Tween::Move(Transform* t, Vec3 end, float duration) {
  if (!Present(t, "Move")) return {};
  // The getter runs at the first step, not here, so the move starts from wherever the transform is
  // by then.
  return To([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, end, duration, t);
}

Tween Tween::LocalMove(Transform* t, Vec3 end, float duration) {
  if (!Present(t, "LocalMove")) return {};
  return To([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, end, duration, t);
}

Tween Tween::Rotate(Transform* t, Vec3 endDegrees, float duration, RotateMode mode) {
  if (!Present(t, "Rotate")) return {};
  return Make(std::make_unique<RotationTrack>(t, endDegrees, mode, true), duration, t);
}

Tween Tween::LocalRotate(Transform* t, Vec3 endDegrees, float duration, RotateMode mode) {
  if (!Present(t, "LocalRotate")) return {};
  return Make(std::make_unique<RotationTrack>(t, endDegrees, mode, false), duration, t);
}

Tween Tween::Scale(Transform* t, Vec3 end, float duration) {
  if (!Present(t, "Scale")) return {};
  return To([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, end, duration, t);
}

Tween Tween::Scale(Transform* t, float end, float duration) {
  // Each axis still starts from its own scale: (1, 2, 1) moved to 1.5 grows in x and z and shrinks
  // in y. Null is caught by the overload called here.
  return Scale(t, Vec3(end, end, end), duration);
}

}  // namespace engine
