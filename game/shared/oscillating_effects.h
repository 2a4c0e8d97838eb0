#pragma once
// The three effects that swing an element about its rest state with a sine: a pulse of an
// interface element's width and height, a pulse of any object's scale, and a rocking of an
// interface element about the view axis. Each records its rest state when created, so set the
// object's scale or angles before adding the effect (or before activating its object).
//
// A timer t runs with the frame time while EffectSwitch is on and goes back to 0 when it reaches
// 2 pi; the speeds being whole numbers, that falls on a whole number of periods, so the motion
// only loses the part of a frame beyond 2 pi. While the switch is off the rest state is put back
// every frame and t stays 0.
#include "engine/core/behaviour.h"
#include "engine/math/math.h"

/// Swells and shrinks an interface element's width and height (5 % every 2.09 s by default).
class UIBreathEffect : public engine::Behaviour {
 public:
  bool EffectSwitch = true;
  int Speed = 3;
  float Intensity = 5;
  /// The local scale at creation: the rest state.
  engine::Vec3 MyScale{1, 1, 1};

  void Awake() override;
  void Update() override;
  /// Back to rest when the component is switched off (a rewarded button with nothing to show).
  void OnDisable() override;

 private:
  float t_ = 0;
};

/// Swells and shrinks any object on all three axes (5 % every 1.26 s by default). Its amplitude
/// is fixed at creation: changing Intensity later changes nothing.
class BreathEffect : public engine::Behaviour {
 public:
  bool EffectSwitch = true;
  int Speed = 5;
  float Intensity = 5;

  void Awake() override;
  void Update() override;
  /// Back to rest when the component is switched off.
  void OnDisable() override;

 private:
  engine::Vec3 _defaultScale{1, 1, 1};
  engine::Vec3 _intensityVect{0, 0, 0};
  float t_ = 0;
};

/// Rocks an interface element Intensity degrees either way about the view axis (every 2.09 s by
/// default), from its world orientation at creation.
class UIShakeEffect : public engine::Behaviour {
 public:
  bool EffectSwitch = true;
  int Speed = 3;
  /// Degrees.
  float Intensity = 5;

  void Awake() override;
  void Update() override;

 private:
  engine::Vec3 restAngles_{0, 0, 0};
  float t_ = 0;
};
