#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace engine {
namespace {

struct TimeState {
  float delta = 0;
  float unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  float scale = 1;
  int64_t frames = 0;
  float fixedDelta = 1.0f / 60.0f;
};

TimeState& State() {
  static TimeState state;
  return state;
}

const StaticReset kReset("Time", [] { State() = TimeState{}; });

}  // namespace

float Time::DeltaTime() { return State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
float Time::TimeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = std::max(scale, 0.0f); }
int64_t Time::FrameCount() { return State().frames; }
float Time::FixedDeltaTime() { return State().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) { State().fixedDelta = seconds; }

void Time::BeginFrame(float unscaledSeconds) {
  auto& s = State();
  s.frames++;
  s.unscaledDelta = unscaledSeconds;
  s.delta = unscaledSeconds * s.scale;
  // Time is the sum of the deltas so far, so a timer that adds DeltaTime() each frame and a
  // deadline measured against TimeSinceStart() agree frame for frame.
  s.unscaledTime += s.unscaledDelta;
  s.time += s.delta;
}

}  // namespace engine
