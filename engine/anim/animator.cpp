/*
 * Moves object trees towards the poses an AnimatorController selects. Enabled animators sit in a
 * shared registry that EvaluateAll walks once per frame. Evaluate asks the controller for a target
 * state; on a change BeginBlend records where the objects are, and Apply then interpolates from
 * there to the pose. The setters change just the values_ that the next selection reads, so a new
 * parameter shows at the next evaluation.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct AnimatorRegistry {
  std::vector<Ref<Animator>> animators;
};

AnimatorRegistry& Registry() {
  static AnimatorRegistry registry;
  return registry;
}

// Empties the registry with the engine's other statics, so no references carry over a reset.
const StaticReset kReset("Animator", [] { Registry() = AnimatorRegistry{}; });

void EvaluateAll() {
  const float dt = Time::DeltaTime();
  // A copy: an animator's pose may wake behaviours that enable or disable animators.
  const std::vector<Ref<Animator>> animators = Registry().animators;
  for (const Ref<Animator>& ref : animators) {
    // Checked at its turn, since an animator earlier in the copy may have disabled or destroyed
    // this one.
    if (Animator* a = ref.Get(); a && a->IsActiveAndEnabled()) a->Evaluate(dt);
  }
}

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
  }
  return "?";
}

}  // namespace

void Animator::OnEnable() {
  auto& r = Registry();
  FrameSystems::Set(FrameSystem::Animators, EvaluateAll);
  Ref<Animator> self(this);
  // A second entry would evaluate the animator twice per frame and run its blends at double speed.
  if (std::find(r.animators.begin(), r.animators.end(), self) == r.animators.end())
    r.animators.push_back(self);
  // Forces a new blend even if the target state is unchanged, because the objects may have been
  // moved while the animator was disabled.
  restart_ = true;
}

void Animator::OnDisable() {
  Ref<Animator> self(this);
  // Also sweeps out references whose animator is gone.
  std::erase_if(Registry().animators, [&](const Ref<Animator>& a) { return a == self || !a; });
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  // Channels point into the old controller's poses, so they must not outlive it.
  channels_.clear();
  reported_.clear();
  // No state has index -1, so the next Evaluate is bound to start a blend.
  state_ = -1;
  if (!controller_) return;
  // values_ runs parallel to Parameters(): an index from FindParameter is valid in both.
  for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.defaultValue);
}

void Animator::Report(std::string_view key, const std::string& message) const {
  // The key's prefix keeps kinds of fault apart, so a type error on a name is still logged after a
  // fraction error on it.
  if (reported_.contains(key)) return;
  reported_.emplace(key);
  Log::Error("Animator: \"{}\": {}", GetGameObject()->Name(), message);
}

int Animator::Writable(std::string_view name, AnimatorParameterType kind, bool setting) const {
  if (!controller_) {
    Report(fmt::format("unknown:{}", name),
           fmt::format("no controller, so parameter \"{}\" is ignored", name));
    return -1;
  }
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    Report(fmt::format("unknown:{}", name),
           fmt::format("controller \"{}\" has no parameter \"{}\"", controller_->Path(), name));
    return -1;
  }
  const AnimatorParameterType type = controller_->Parameters()[index].type;
  // Refuses only a mix of bool and number; int and float pass for each other here, and SetFloat
  // checks fractions itself.
  if ((type == AnimatorParameterType::Bool) != (kind == AnimatorParameterType::Bool)) {
    Report(fmt::format("type:{}", name),
           fmt::format("parameter \"{}\" is {}, so it cannot be {} as {}", name, TypeName(type),
                       setting ? "set" : "read", TypeName(kind)));
    return -1;
  }
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int i = Writable(name, AnimatorParameterType::Float, true);
  if (i < 0) return;
  // For an int parameter 2.0 is stored, while 2.5 is reported and the old value stays.
  if (controller_->Parameters()[i].type == AnimatorParameterType::Int && value != std::trunc(value)) {
    Report(fmt::format("fraction:{}", name), fmt::format("int parameter \"{}\" cannot hold {}", name, value));
    return;
  }
  values_[i] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int i = Writable(name, AnimatorParameterType::Int, true);
  if (i >= 0) values_[i] = value;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = Writable(name, AnimatorParameterType::Bool, true);
  if (i >= 0) values_[i] = value ? 1 : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Writable(name, AnimatorParameterType::Float, false);
  return i < 0 ? 0.0f : static_cast<float>(values_[i]);
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Writable(name, AnimatorParameterType::Int, false);
  // A float parameter is cut towards zero: 2.7 reads as 2.
  return i < 0 ? 0 : static_cast<int>(values_[i]);
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Writable(name, AnimatorParameterType::Bool, false);
  return i >= 0 && values_[i] != 0;
}

std::string_view Animator::CurrentState() const {
  if (!controller_ || state_ < 0) return {};
  return controller_->States()[state_].name;
}

bool Animator::IsBlending() const {
  if (!controller_ || state_ < 0) return false;
  // Evaluate caps elapsed_ at the blend time, so this turns false exactly when the pose is
  // reached, and at once for a blend of 0.
  return elapsed_ < controller_->States()[state_].blendSeconds;
}

// Takes the objects' present local transforms as the start, so interrupting a blend halfway
// continues from there without a jump.
void Animator::BeginBlend(int state) {
  state_ = state;
  elapsed_ = 0;
  restart_ = false;
  channels_.clear();
  const AnimatorState& s = controller_->States()[state];
  for (const AnimatorPoseTarget& pose : s.pose) {
    Transform* t = pose.path.empty() ? GetTransform() : GetTransform()->Find(pose.path);
    if (!t) {
      Report("path:" + pose.path, fmt::format("controller \"{}\", state \"{}\": no object \"{}\" below it; "
                                              "that part of the pose is ignored",
                                              controller_->Path(), s.name, pose.path));
      continue;
    }
    Channel c;
    c.target = Ref<Transform>(t);
    // Points into the controller's state, which controller_ keeps alive.
    c.pose = &pose;
    c.fromPosition = t->LocalPosition();
    c.fromRotation = t->LocalRotation();
    c.fromScale = t->LocalScale();
    if (pose.rotation) c.toRotation = math::Euler(*pose.rotation);
    channels_.push_back(c);
  }
}

void Animator::Apply(float progress) {
  for (const Channel& c : channels_) {
    Transform* t = c.target.Get();
    // The object may have been destroyed since the blend began.
    if (!t) continue;
    // Parts the pose leaves out are not written, so other code may drive them.
    if (c.pose->position) t->SetLocalPosition(glm::mix(c.fromPosition, *c.pose->position, progress));
    if (c.pose->rotation) t->SetLocalRotation(math::Slerp(c.fromRotation, c.toRotation, progress));
    if (c.pose->scale) t->SetLocalScale(glm::mix(c.fromScale, *c.pose->scale, progress));
  }
}

void Animator::Evaluate(float seconds) {
  if (!controller_) return;
  const int target = controller_->SelectState(values_);
  // elapsed_ restarts at 0 and this frame's time is added below, so the objects already move in
  // the frame of the change.
  if (target != state_ || restart_) BeginBlend(target);
  const AnimatorState& s = controller_->States()[state_];
  // Negative time counts as 0 and the sum stops at the blend time: with a blend of 0.5, 0.4 + 0.2
  // gives 0.5, hence progress 1.
  elapsed_ = std::min(elapsed_ + std::max(seconds, 0.0f), std::max(s.blendSeconds, 0.0f));
  float progress = s.blendSeconds > 0 ? elapsed_ / s.blendSeconds : 1.0f;
  // Eases in and out while keeping the ends: 0 and 1 stay, 0.25 becomes 0.0625 * 2.5 = 0.15625.
  if (s.curve == AnimatorCurve::Smooth) progress = progress * progress * (3 - 2 * progress);
  // Runs after the blend has ended too, which holds the pose against outside changes to the same
  // parts.
  Apply(progress);
}

}  // namespace engine
