#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_core {
namespace {

// Frame times are floats summed in doubles, and a sequence's timeline sums float durations: a
// tween counts as ended within a microsecond of its end, as the core's waits do.
constexpr double kTimeEpsilon = 1e-6;

bool TargetAlive(const Record& r) { return !r.hasTarget || Object::Resolve(r.target) != nullptr; }

// Runs a callback that may kill or start tweens; copies it first, since the record's callback may
// be replaced from inside.
void Call(const std::function<void()>& callback) {
  if (!callback) return;
  auto copy = callback;
  copy();
}

// Steps the children and callbacks of a sequence to timeline position `local`.
void Drive(Record& seq, double local) {
  const bool forward = local >= seq.lastLocal;
  const double from = seq.lastLocal;
  seq.lastLocal = local;
  const size_t n = seq.items.size();
  for (size_t k = 0; k < n && seq.alive; ++k) {
    const size_t i = forward ? k : n - 1 - k;
    Item& item = seq.items[i];
    if (item.child == 0) {
      if (forward && from < item.start && item.start <= local) {
        auto callback = item.callback;
        Call(callback);
      }
      continue;
    }
    Record* child = Find(item.child, item.childGeneration);
    if (!child) continue;
    if (!TargetAlive(*child)) {
      Kill(*child);
      continue;
    }
    const double childElapsed = local - item.start;
    if (!child->started && childElapsed < child->delay) continue;
    // A child already resting at its end needs no more writes while time moves on.
    if (forward && child->completed && childElapsed >= Span(*child)) continue;
    Goto(*child, childElapsed);
  }
}

}  // namespace

double Span(const Record& r) {
  const double loops = r.loops < 0 ? 1 : r.loops;
  return r.delay + static_cast<double>(r.duration) * loops;
}

void Goto(Record& r, double elapsed) {
  if (!r.alive) return;
  if (!TargetAlive(r)) {
    Kill(r);
    return;
  }
  double p = elapsed - r.delay;
  if (p < 0) {
    if (!r.started) return;
    p = 0;
  }
  if (!r.started) {
    r.started = true;
    Call(r.onStart);
    if (!r.alive || !TargetAlive(r)) return;
    if (r.track) r.track->Capture();
  }

  const double duration = r.duration;
  const bool endless = r.loops < 0;
  const int64_t loops = endless ? 0 : std::max(1, r.loops);
  bool done;
  int64_t loop;
  double t;
  if (duration <= 0) {
    done = !endless;
    loop = endless ? 0 : loops - 1;
    t = 1;
  } else if (!endless && p + kTimeEpsilon >= duration * static_cast<double>(loops)) {
    done = true;
    loop = loops - 1;
    t = 1;
  } else {
    done = false;
    loop = static_cast<int64_t>(std::floor(p / duration));
    t = (p - static_cast<double>(loop) * duration) / duration;
  }
  if (r.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;

  if (r.isSequence) {
    const double local = Evaluate(r.ease, static_cast<float>(t), r.overshoot) * duration;
    if (r.lastLocal >= 0 && loop != r.lastLoop) {
      // Finish the run that just ended at its own boundary, so its last tweens and callbacks land.
      const bool wasBackwards = r.loopType == LoopType::Yoyo && r.lastLoop % 2 == 1;
      Drive(r, wasBackwards ? 0 : duration);
      if (r.loopType == LoopType::Restart && r.alive) {
        Drive(r, 0);
        r.lastLocal = -1;  // callbacks at the very start fire again in the new run
      }
    }
    r.lastLoop = loop;
    if (r.alive) Drive(r, local);
  } else if (r.track) {
    r.track->Apply(Evaluate(r.ease, static_cast<float>(t), r.overshoot));
  }
  if (!r.alive) return;
  Call(r.onUpdate);
  if (!r.alive) return;
  if (done && !r.completed) {
    r.completed = true;
    Call(r.onComplete);
  } else if (!done) {
    r.completed = false;
  }
}

void Kill(Record& r) {
  if (!r.alive) return;
  r.alive = false;
  MarkDead(r);
  for (Item& item : r.items) {
    if (Record* child = Find(item.child, item.childGeneration)) Kill(*child);
  }
}

void Complete(Record& r) {
  if (!r.alive) return;
  if (r.loops < 0) {
    // End the run in progress rather than snapping back to the start of the next one.
    const double p = std::max(0.0, r.elapsed - r.delay);
    const double run = r.duration > 0 ? std::floor(p / r.duration) : 0;
    r.loops = static_cast<int>(std::min(run + 1, 1e9));
  }
  Goto(r, Span(r) + 1e-9);
  if (r.alive && !r.completed) {
    r.completed = true;
    Call(r.onComplete);
  }
  Kill(r);
}

}  // namespace engine::tween_core
