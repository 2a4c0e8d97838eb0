#include "engine/platform/haptics.h"

#include <cmath>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

// A pulse felt on a phone lasts a tenth of a second or two; the drawn shake is as short, and a
// heavy one is visibly stronger.
struct ShakeShape {
  float amplitude;  // pixels
  float seconds;
};
constexpr ShakeShape kMediumShake{3.0f, 0.12f};
constexpr ShakeShape kHeavyShake{8.0f, 0.20f};

struct HapticState {
  std::vector<HapticPulse> pulses;
  int medium = 0;
  int heavy = 0;
  // The shake now running (the strongest of the recent pulses).
  double shakeStart = -1;
  ShakeShape shake{0, 0};
};

HapticState& State() {
  static HapticState state;
  return state;
}

const StaticReset kReset("Haptics", [] { State() = HapticState{}; });

float Envelope(const HapticState& s, double now) {
  if (s.shakeStart < 0 || s.shake.seconds <= 0) return 0;
  const double age = now - s.shakeStart;
  if (age < 0 || age >= s.shake.seconds) return 0;
  const float left = 1.0f - static_cast<float>(age / s.shake.seconds);
  return s.shake.amplitude * left * left;
}

}  // namespace

void Haptics::Impact(HapticImpact impact) {
  auto& s = State();
  const double now = Time::UnscaledTime();
  if (s.pulses.size() >= kMaxKept) s.pulses.erase(s.pulses.begin(), s.pulses.begin() + kMaxKept / 2);
  s.pulses.push_back({impact, now, Time::FrameCount()});
  (impact == HapticImpact::Heavy ? s.heavy : s.medium)++;
  const ShakeShape shape = impact == HapticImpact::Heavy ? kHeavyShake : kMediumShake;
  // A weaker pulse does not cut a stronger shake short.
  if (shape.amplitude >= Envelope(s, now)) {
    s.shakeStart = now;
    s.shake = shape;
  }
}

const std::vector<HapticPulse>& Haptics::Pulses() { return State().pulses; }

int Haptics::Count(HapticImpact impact) {
  return impact == HapticImpact::Heavy ? State().heavy : State().medium;
}

void Haptics::ClearPulses() {
  auto& s = State();
  s.pulses.clear();
  s.medium = s.heavy = 0;
}

Vec2 Haptics::ShakeOffset() {
  if (Platform::IsHeadless()) return {0, 0};
  const auto& s = State();
  const double now = Time::UnscaledTime();
  const float amplitude = Envelope(s, now);
  if (amplitude <= 0) return {0, 0};
  // Two unrelated frequencies, so that the picture rattles rather than swings along one line.
  const double age = now - s.shakeStart;
  return {amplitude * static_cast<float>(std::sin(age * 2 * 3.14159265 * 37.0)),
          amplitude * static_cast<float>(std::sin(age * 2 * 3.14159265 * 29.0 + 1.0))};
}

}  // namespace engine
