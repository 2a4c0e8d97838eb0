/*
 * Builds the timeline of a sequence: a record in the shared tween table whose items, sorted by
 * start time, are child tweens or callbacks. The adding methods work out a time, then Place or
 * InsertCallback checks the sequence, stores the item and stretches the duration. Each successful
 * addition also moves lastStart, which Join reads. Nothing is played here, and entries are
 * accepted only until the sequence's first step.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_core.h"

namespace engine {

using tween_core::Find;
using tween_core::Item;
using tween_core::Record;

namespace {

void AddItem(Record& seq, Item item) {
  // upper_bound lands after entries with an equal start, so ties keep the order they were added
  // in: a new 1 among starts 0, 1, 1, 2 goes in at index 3.
  auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  seq.items.insert(at, std::move(item));
}

// Why `seq` cannot take entries now, or null when it can.
const char* Closed(const Record* seq) {
  if (!seq) return "the sequence is finished or was killed";
  if (seq->started) return "the sequence is already running";
  return nullptr;
}

}  // namespace

Sequence Sequence::Create() {
  const uint32_t index = tween_core::Allocate();
  Record& r = tween_core::At(index);
  r.isSequence = true;
  // Replaces the record's OutQuad default; any other curve would bend the timeline on top of each
  // child's own ease.
  r.ease = Ease::Linear;
  return Sequence(index, r.generation);
}

void Sequence::Place(double at, Tween tween) {
  Record* seq = Find(index_, generation_);
  if (const char* why = Closed(seq)) {
    Log::Warning("Tween: cannot add a tween to a sequence: {}", why);
    return;
  }
  Record* child = Find(tween.index_, tween.generation_);
  // The null test must come first, since the later ones read child.
  const char* refusal = !child           ? "the tween is finished or was killed"
                        : child == seq   ? "a sequence cannot hold itself"
                        : child->nested  ? "the tween is already in a sequence"
                        : child->started ? "the tween is already running on its own"
                                         : nullptr;
  if (refusal) {
    Log::Warning("Tween: cannot add a tween to a sequence: {}", refusal);
    return;
  }
  if (child->loops < 0) {
    Log::Warning("Tween: an endless tween runs once inside a sequence");
    child->loops = 1;
  }
  // From here Update skips the child and the next Compact drops it from the active list, so only
  // the sequence steps it.
  child->nested = true;
  at = std::max(0.0, at);
  AddItem(*seq, Item{at, tween.index_, tween.generation_, nullptr});
  seq->lastStart = at;
  // Span counts delay and all loops: a child at 2 with delay 0.5 and three runs of 1 second ends
  // at 5.5. It is read once, so set delay and loops on the child before adding it.
  seq->duration = std::max(seq->duration, static_cast<float>(at + tween_core::Span(*child)));
}

Sequence& Sequence::Append(Tween tween) {
  if (Record* seq = Find(index_, generation_)) Place(seq->duration, tween);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (Record* seq = Find(index_, generation_)) Place(seq->lastStart, tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  Place(atSeconds, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Record* seq = Find(index_, generation_);
  if (const char* why = Closed(seq)) {
    Log::Warning("Tween: cannot add an interval to a sequence: {}", why);
    return *this;
  }
  // The pause counts as the last entry: with a duration of 2 and an interval of 1, Join then
  // places at 2 and Append at 3.
  seq->lastStart = seq->duration;
  seq->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (Record* seq = Find(index_, generation_)) InsertCallback(seq->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  Record* seq = Find(index_, generation_);
  if (const char* why = Closed(seq)) {
    Log::Warning("Tween: cannot add a callback to a sequence: {}", why);
    return *this;
  }
  const double at = std::max(0.0f, atSeconds);
  tween_core::Item item;
  item.start = at;
  item.callback = std::move(callback);
  AddItem(*seq, std::move(item));
  seq->lastStart = at;
  seq->duration = std::max(seq->duration, static_cast<float>(at));
  return *this;
}

}  // namespace engine
