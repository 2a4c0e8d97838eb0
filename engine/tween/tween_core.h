#pragma once
// The tween system's records, shared by Tween and Sequence. Not for use outside engine/tween.
//
// Every tween and sequence is a record in one table, found by an index and a generation (so a
// handle to a finished tween reads as inactive, never as another tween). Records never move: a
// callback may start new tweens while the table is being advanced.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"

namespace engine::tween_core {

/// One entry of a sequence's timeline: a tween, or a callback when `child` is 0.
struct Item {
  double start = 0;
  uint32_t child = 0;
  uint32_t childGeneration = 0;
  std::function<void()> callback;
};

struct Record {
  uint32_t index = 0;
  uint32_t generation = 1;
  bool used = false;
  bool alive = false;
  bool nested = false;  // driven by a sequence, not by the system
  bool started = false;
  bool completed = false;
  bool paused = false;
  bool unscaled = false;
  bool isSequence = false;

  ObjectId target;
  bool hasTarget = false;

  float duration = 0;  // one run; a sequence's is its timeline's length
  float delay = 0;
  double elapsed = 0;  // since it was made (delay included), for top-level records
  int loops = 1;       // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;

  std::unique_ptr<TweenTrack> track;
  std::vector<Item> items;  // sorted by start, stable
  double lastStart = 0;     // where Join puts the next entry
  double lastLocal = -1;    // timeline position of the last step (-1: none yet)
  int64_t lastLoop = 0;

  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  std::function<void()> onStart;
};

/// A fresh record (alive, top-level); returns its index.
uint32_t Allocate();
/// The live record behind a handle, or null.
Record* Find(uint32_t index, uint32_t generation);
Record& At(uint32_t index);
/// Moves a record to `elapsed` seconds since its own start (delay included), writing values and
/// firing callbacks on the way.
void Goto(Record& record, double elapsed);
/// Seconds from its start (delay included) to its end; a finite stand-in for endless loops.
double Span(const Record& record);
/// Marks a record and everything inside it dead; slots are reused after the next update.
void Kill(Record& record);
/// Queues a dead record's slot for reuse (Kill's last step; the table's business).
void MarkDead(Record& record);
/// Jumps to the end (one more run for endless loops), calling OnComplete, then kills.
void Complete(Record& record);

}  // namespace engine::tween_core
