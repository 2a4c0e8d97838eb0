#include "game/shared/oscillating_effects.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {

// 2 pi as the game's single-precision timer compares it.
constexpr float kTwoPi = 6.2831855f;

// Advances an effect's timer one frame: on, it runs and wraps to 0 at 2 pi; off, it is held at 0.
// Returns the swing, sin(t x speed), for this frame (0 when off).
float Swing(float& t, bool on, int speed) {
  if (!on) {
    t = 0;
    return 0;
  }
  t += engine::Time::DeltaTime();
  if (t >= kTwoPi) t = 0;
  return std::sin(t * static_cast<float>(speed));
}

}  // namespace

void UIBreathEffect::Awake() { MyScale = GetTransform()->LocalScale(); }

void UIBreathEffect::Update() {
  const float swing = Swing(t_, EffectSwitch, Speed);
  const float amount = Intensity * 0.01f;
  GetTransform()->SetLocalScale(EffectSwitch ? MyScale + engine::Vec3(amount, amount, 0) * swing : MyScale);
}

void UIBreathEffect::OnDisable() { GetTransform()->SetLocalScale(MyScale); }

void BreathEffect::Awake() {
  _defaultScale = GetTransform()->LocalScale();
  const float amount = Intensity * 0.01f;
  _intensityVect = engine::Vec3(amount, amount, amount);
}

void BreathEffect::Update() {
  const float swing = Swing(t_, EffectSwitch, Speed);
  GetTransform()->SetLocalScale(EffectSwitch ? _defaultScale + _intensityVect * swing : _defaultScale);
}

void BreathEffect::OnDisable() { GetTransform()->SetLocalScale(_defaultScale); }

void UIShakeEffect::Awake() { restAngles_ = GetTransform()->EulerAngles(); }

void UIShakeEffect::Update() {
  const float swing = Swing(t_, EffectSwitch, Speed);
  GetTransform()->SetEulerAngles(EffectSwitch ? restAngles_ + engine::Vec3(0, 0, Intensity * swing)
                                              : restAngles_);
}
