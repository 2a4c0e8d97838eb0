#pragma once
// Drives the pose of an object tree from typed parameters through a controller (see
// animator_controller.h). At the animators' place in every frame (after tweens) an enabled animator
// on an active object picks its target state; when the target changes it blends from wherever its objects are
// to the new pose over the state's blend time, then holds the pose. A disabled animator leaves its objects
// where they are and, once enabled again, blends from there.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/behaviour.h"

namespace engine {

class Animator final : public Behaviour {
 public:
  /// Shares `controller` (null: the animator does nothing). Parameters start at the controller's
  /// defaults; the pose is chosen afresh at the next evaluation.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  /// Parameter values by name. A name the controller does not declare, or a value its type cannot
  /// hold (a bool for a number, 2.5 for an int), is logged once per name and ignored. Numbers pass
  /// between int and float parameters when the value fits.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  /// The value, or 0 / false (logged once) for an unknown name or a bool read as a number.
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  /// The state being reached or held; empty before the first evaluation or without a controller.
  std::string_view CurrentState() const;
  /// True while the objects are still on their way to the current state's pose.
  bool IsBlending() const;

  /// Advances by `seconds` (the frame passes the frame's scaled time; tests may call it).
  void Evaluate(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // One object being moved: where it started and where the pose puts it.
  struct Channel {
    Ref<Transform> target;
    const AnimatorPoseTarget* pose = nullptr;  // owned by controller_
    Vec3 fromPosition{0}, fromScale{1};
    Quat fromRotation{1, 0, 0, 0};
    Quat toRotation{1, 0, 0, 0};
  };

  /// The parameter's index when it exists and accepts `kind`, else -1 (after logging once).
  int Writable(std::string_view name, AnimatorParameterType kind, bool setting) const;
  /// Logs `message` the first time `key` comes up, so that a per-frame misuse is reported once.
  void Report(std::string_view key, const std::string& message) const;
  void BeginBlend(int state);
  void Apply(float progress);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;
  int state_ = -1;
  float elapsed_ = 0;
  bool restart_ = false;  // re-enabled: blend again from where the objects are now
  std::vector<Channel> channels_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
