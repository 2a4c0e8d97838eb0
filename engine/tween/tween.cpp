/*
 * Keeps tweens and sequences as records in one table and steps the top-level ones once per frame.
 * Making a tween allocates a slot, and a handle's index and generation must match a live record
 * for a setting or control to act. Update passes each record's elapsed time to Goto, kills those
 * that completed, and ends with Compact, which recycles dead slots. Until then a killed record
 * stays where it is, so callbacks can kill or start tweens in the middle of a step.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/frame_systems.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/tween/tween_core.h"

namespace engine {
namespace tween_core {
namespace {

struct Table {
  // Held by pointer so that growing the vector leaves Record references valid: Update still uses
  // its reference after callbacks that may have allocated.
  std::vector<std::unique_ptr<Record>> slots;  // slot 0 stays unused: index 0 means none
  std::vector<uint32_t> free;
  std::vector<uint32_t> active;  // top-level records in creation order
  std::vector<uint32_t> dead;    // killed since the last update, slots to reuse
  bool updating = false;
};

Table& TheTable() {
  static Table table;
  return table;
}

const StaticReset kReset("Tween", [] { TheTable() = Table{}; });

void EnsureHook() {
  FrameSystems::Set(FrameSystem::Tweens, [] { Tween::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

// Must not run while records are being stepped: it resets records, destroying their tracks and
// callbacks, and shifts the active list.
void Compact(Table& t) {
  for (uint32_t index : t.dead) {
    Record& r = *t.slots[index];
    // An index queued twice is recycled once, because the first pass clears used; otherwise two
    // tweens could be given the same slot.
    if (!r.used || r.alive) continue;
    // The generation outlives the reset and grows by one, so a handle with index 5, generation 1
    // no longer matches when slot 5 comes back as generation 2.
    const uint32_t generation = r.generation + 1;
    r = Record{};
    r.index = index;
    r.generation = generation;
    t.free.push_back(index);
  }
  t.dead.clear();
  // Freed slots have to leave this list in the same pass, since Allocate appends the index again
  // on reuse and the tween would be stepped twice per frame. Nested records leave it too, though
  // they stay alive under their sequence.
  std::erase_if(t.active, [&](uint32_t i) {
    const Record& r = *t.slots[i];
    return !r.used || !r.alive || r.nested;
  });
}

}  // namespace

uint32_t Allocate() {
  Table& t = TheTable();
  if (t.slots.empty()) t.slots.push_back(std::make_unique<Record>());
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(std::make_unique<Record>());
    t.slots.back()->index = index;
  }
  Record& r = *t.slots[index];
  r.used = true;
  r.alive = true;
  t.active.push_back(index);
  EnsureHook();
  return index;
}

Record* Find(uint32_t index, uint32_t generation) {
  Table& t = TheTable();
  if (index == 0 || index >= t.slots.size()) return nullptr;
  Record& r = *t.slots[index];
  // The alive test rejects a killed record whose slot is not yet recycled; the generation test
  // rejects a newer tween in a reused slot.
  return (r.used && r.alive && r.generation == generation) ? &r : nullptr;
}

// Checks neither range nor liveness, so callers holding an index from the active list test the
// flags themselves.
Record& At(uint32_t index) { return *TheTable().slots[index]; }

void MarkDead(Record& record) { TheTable().dead.push_back(record.index); }

}  // namespace tween_core

using tween_core::Find;
using tween_core::Record;

Tween Tween::Make(std::unique_ptr<TweenTrack> track, float duration, Object* target) {
  const uint32_t index = tween_core::Allocate();
  Record& r = tween_core::At(index);
  r.track = std::move(track);
  // A negative duration becomes 0, which Goto treats as already at the end: a tween with finite
  // loops completes on its first step after the delay.
  r.duration = std::max(0.0f, duration);
  if (target) {
    r.target = target->Id();
    r.hasTarget = true;
  }
  return Tween(index, r.generation);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                Object* target) {
  return Make(std::make_unique<ValueTrack<float>>(std::move(getter), std::move(setter), end), duration,
              target);
}
Tween Tween::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                Object* target) {
  return Make(std::make_unique<ValueTrack<Vec2>>(std::move(getter), std::move(setter), end), duration,
              target);
}
Tween Tween::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration,
                Object* target) {
  return Make(std::make_unique<ValueTrack<Vec3>>(std::move(getter), std::move(setter), end), duration,
              target);
}
Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                Object* target) {
  return Make(std::make_unique<ValueTrack<Color>>(std::move(getter), std::move(setter), end), duration,
              target);
}
Tween Tween::FromTo(float from, float to, float duration, std::function<void(float)> setter, Object* target) {
  // Without a getter, Capture leaves the given start value alone.
  return Make(std::make_unique<ValueTrack<float>>(from, to, std::move(setter)), duration, target);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (Record* r = Find(index_, generation_)) {
    r->ease = ease;
    r->overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Fixed once started, because Goto subtracts the delay from elapsed: raising it from 0 to 2
  // midway would throw progress back by two seconds.
  if (Record* r = Find(index_, generation_); r && !r->started) r->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (Record* r = Find(index_, generation_)) {
    // Any negative count is stored as -1 and 0 becomes one run, so -5 gives -1, 0 gives 1 and 3
    // stays 3.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (Record* r = Find(index_, generation_)) r->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (Record* r = Find(index_, generation_)) {
    r->target = target ? target->Id() : ObjectId{};
    // A separate flag tells a tween that has no target, which runs on, from one whose target no
    // longer resolves, which is killed.
    r->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (Record* r = Find(index_, generation_)) r->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (Record* r = Find(index_, generation_)) r->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (Record* r = Find(index_, generation_)) r->onStart = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  Record* r = Find(index_, generation_);
  if (!r) return;
  if (complete) {
    tween_core::Complete(*r);
  } else {
    tween_core::Kill(*r);
  }
}

void Tween::Pause() {
  if (Record* r = Find(index_, generation_)) r->paused = true;
}

void Tween::Play() {
  if (Record* r = Find(index_, generation_)) r->paused = false;
}

bool Tween::IsActive() const { return Find(index_, generation_) != nullptr; }

bool Tween::IsPlaying() const {
  const Record* r = Find(index_, generation_);
  return r && !r->paused;
}

float Tween::Duration() const {
  const Record* r = Find(index_, generation_);
  return r ? r->duration : 0.0f;
}

int Tween::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  const ObjectId id = target->Id();
  // A copy: completing calls callbacks, which may start tweens.
  const std::vector<uint32_t> active = tween_core::TheTable().active;
  int killed = 0;
  for (uint32_t index : active) {
    Record& r = tween_core::At(index);
    // Tested on each pass, since completing an earlier tween may have killed this one or put it
    // into a sequence after the copy was made.
    if (!r.used || !r.alive || r.nested || !r.hasTarget || !(r.target == id)) continue;
    if (complete) {
      tween_core::Complete(r);
    } else {
      tween_core::Kill(r);
    }
    ++killed;
  }
  return killed;
}

void Tween::KillAll() {
  auto& t = tween_core::TheTable();
  // Walks the slots rather than the active list to reach nested tweens as well. Kill runs no
  // callbacks, so the vector cannot grow during the loop.
  for (auto& slot : t.slots) {
    if (slot->used && slot->alive) tween_core::Kill(*slot);
  }
}

bool Tween::IsTweening(const Object* target) {
  if (!target) return false;
  for (uint32_t index : tween_core::TheTable().active) {
    const Record& r = tween_core::At(index);
    if (r.used && r.alive && !r.nested && r.hasTarget && r.target == target->Id()) return true;
  }
  return false;
}

int Tween::ActiveCount() {
  int count = 0;
  for (uint32_t index : tween_core::TheTable().active) {
    const Record& r = tween_core::At(index);
    // The list may still hold records killed or nested since the last Compact, hence the flags.
    if (r.used && r.alive && !r.nested) ++count;
  }
  return count;
}

void Tween::Update(float deltaTime, float unscaledDeltaTime) {
  auto& t = tween_core::TheTable();
  // A callback that called Update again would advance time twice, and the inner Compact would
  // shift the active list under the outer loop.
  if (t.updating) return;
  t.updating = true;
  // By index and up to the count at the start: tweens started by callbacks begin next frame.
  const size_t count = t.active.size();
  for (size_t i = 0; i < count; ++i) {
    Record& r = *t.slots[t.active[i]];
    if (!r.alive || r.nested || r.paused) continue;
    // Elapsed includes the delay, which Goto takes off: with a delay of 0.5, an elapsed time of
    // 0.6 is 0.1 into the first run.
    r.elapsed += r.unscaled ? unscaledDeltaTime : deltaTime;
    tween_core::Goto(r, r.elapsed);
    // Killing waits until Goto has returned, so the handle is still active inside OnComplete. Goto
    // itself leaves completed records alive, which lets a looping sequence replay its children.
    if (r.alive && r.completed) tween_core::Kill(r);
  }
  t.updating = false;
  tween_core::Compact(t);
}

}  // namespace engine
