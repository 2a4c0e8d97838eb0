/*
 * Forwards one parameter write to two animators held in class-wide state, skipping whichever
 * reference is empty. Bind has to run again whenever a new hand is made, because until then the
 * setters still point at the old pair.
 */
#include "game/live/flow/animator_controll.h"

#include "engine/core/statics.h"

namespace {

const engine::StaticReset kReset("AnimatorControll", [] { AnimatorControll::ResetClassState(); });

// The camera first, then the hand.
template <class Set>
void OnBoth(Set set) {
  if (engine::Animator* a = AnimatorControll::shared.cameraAnimator.Get()) set(*a);
  if (engine::Animator* a = AnimatorControll::shared.fingerAnimator.Get()) set(*a);
}

}  // namespace

void AnimatorControll::SwitchState(const std::string& paraments, float value) {
  OnBoth([&](engine::Animator& a) { a.SetFloat(paraments, value); });
}

void AnimatorControll::Reset(const std::string& paraments, bool value) {
  OnBoth([&](engine::Animator& a) { a.SetBool(paraments, value); });
}

// Makes the same bool write as Reset, so the name passed in, not the method, decides which
// parameter changes.
void AnimatorControll::Quick(const std::string& paraments, bool value) { Reset(paraments, value); }

void AnimatorControll::ComePlay(const std::string& paraments, int value) {
  OnBoth([&](engine::Animator& a) { a.SetInteger(paraments, value); });
}

void AnimatorControll::ResetClassState() {
  // Empties both references, so the setters do nothing until the next Bind.
  shared = {};
}

void AnimatorControll::Bind(engine::Ref<engine::Animator> camera, engine::Ref<engine::Animator> finger) {
  shared.cameraAnimator = std::move(camera);
  shared.fingerAnimator = std::move(finger);
}
