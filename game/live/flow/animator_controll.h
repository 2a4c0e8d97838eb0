#pragma once
// One animator parameter set on the camera and on the hand model at once, so that the camera's
// move and the hand's pose always follow the same value. The level flow drives both only here.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"

class AnimatorControll : public engine::Behaviour {
 public:
  struct Shared {
    /// The animator of "MainCamera" and of the current hand model, set by every level load. A
    /// missing one is skipped.
    engine::Ref<engine::Animator> cameraAnimator;
    engine::Ref<engine::Animator> fingerAnimator;
  };
  static Shared shared;

  /// Float parameter `paraments` ("Finger": 0 the menu view, 1 to 5 a finger in front).
  static void SwitchState(const std::string& paraments, float value);
  /// Bool parameter ("ComeBack").
  static void Reset(const std::string& paraments, bool value);
  /// Bool parameter ("Quick").
  static void Quick(const std::string& paraments, bool value);
  /// Integer parameter ("ComePlay").
  static void ComePlay(const std::string& paraments, int value);

  static void ResetClassState();
  /// The camera's and the hand's animators that the setters drive (a level loads a new hand).
  static void Bind(engine::Ref<engine::Animator> camera, engine::Ref<engine::Animator> finger);
};

inline AnimatorControll::Shared AnimatorControll::shared;
