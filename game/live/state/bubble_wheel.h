#pragma once
// The step wheel beside the design bubble: four step bubbles on a wheel that turns one notch per
// step. The wheel's angle decides each bubble's size and opacity, so the bubble control sizes them
// from these numbers every frame and the interface set-up lays them out by the same ones.
#include <array>
#include <cmath>

/// The wheel angle, in degrees, that brings step i + 1's bubble to the front: 34 degrees apart.
inline constexpr std::array<float, 4> kStepAngles = {180, 146, 112, 78};

/// Where the wheel waits while play is not shown: turned past the last step, where every bubble's
/// opacity is at most 0, and shrunk (the design bubble shrinks with it).
inline constexpr float kWheelParkedAngle = 350;
inline constexpr float kWheelParkedScale = 0.4f;

/// The local scale of the bubble of angle `stepAngle` on a wheel turned to `wheelAngle`: 0.38 at
/// the front, less by 0.7 % of it per degree away.
inline float StepBubbleScale(float stepAngle, float wheelAngle) {
  return (1 - std::abs((stepAngle - wheelAngle) * 0.007f)) * 0.38f;
}

/// The opacity of that bubble: 1 at the front, less by 0.009 per degree away.
inline float StepBubbleAlpha(float stepAngle, float wheelAngle) {
  return 1 - std::abs((stepAngle - wheelAngle) * 0.009f);
}
