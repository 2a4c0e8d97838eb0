#pragma once
// A timeline of tweens and callbacks that runs as one tween: Append puts a tween after everything
// so far, Join beside the last one added, Insert at a time. Each tween inside reads its start value
// when the timeline reaches it, so consecutive tweens of the same value chain smoothly.
//
//   Sequence s = Sequence::Create();
//   s.Append(Tween::Scale(like, 1.5f, 0.4f)).Append(Tween::Scale(like, 1.2f, 0.4f));
//   s.AppendInterval(0.4f).Append(Tween::Fade(likeImage, 0, 0.4f));
//   s.OnComplete([] { ... });
//
// Add tweens before the sequence first runs, and only fresh ones (not yet run, not already in a
// sequence); anything else is refused with a log line. A sequence is a Tween: settings, loops,
// callbacks and Kill work on it as a whole. Callbacks inside fire when the timeline passes them
// going forwards.
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  /// A handle to nothing (use Create).
  Sequence() = default;
  /// A new, empty, top-level sequence.
  static Sequence Create();

  /// After the end of everything added so far.
  Sequence& Append(Tween tween);
  /// At the same time as the tween or interval added last (at 0 when nothing was).
  Sequence& Join(Tween tween);
  /// At `atSeconds` from the start, whatever else is there.
  Sequence& Insert(float atSeconds, Tween tween);
  /// A pause after the end of everything so far.
  Sequence& AppendInterval(float seconds);
  /// A call at the end of everything so far.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  Sequence(uint32_t index, uint32_t generation) : Tween(index, generation) {}
  void Place(double at, Tween tween);
};

}  // namespace engine
