#pragma once
// The one holder behind every seam registry: the live collaborator the wiring set, else a
// default that stays put for the life of the program, so a reference taken from Get() in the
// middle of a call never dangles when the wiring or the class-wide reset swaps the live one.
#include <memory>
#include <utility>

template <class Calls, class Default = Calls>
class SeamSlot {
 public:
  Calls& Get() { return live_ ? *live_ : fallback_; }
  /// The live collaborator as set (null while none is), for a caller that wraps it.
  const std::shared_ptr<Calls>& Live() const { return live_; }
  /// Null puts the default back.
  void Set(std::shared_ptr<Calls> calls) { live_ = std::move(calls); }
  void Reset() { live_ = nullptr; }

 private:
  std::shared_ptr<Calls> live_;
  Default fallback_;
};
