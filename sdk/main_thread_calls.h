#pragma once
// Call-backs of the outside services arrive between frames on the main thread, never inside the
// caller's own call: a stand-in posts each one here and it runs through the engine's delayed calls
// (game time, so a time scale of 0 holds them), in the order they fall due.
#include <cstddef>
#include <functional>

namespace sdk {

class MainThreadCalls {
 public:
  /// Runs `call` after `delaySeconds` of game time (at the earliest in the next frame). Needs an
  /// active scene, in which it keeps a hidden object "SdkCallbacks"; calls posted into an earlier
  /// scene are dropped with it.
  static void Post(float delaySeconds, std::function<void()> call);
  /// Calls waiting to run.
  static size_t Pending();
  /// Drops every waiting call.
  static void Clear();
};

}  // namespace sdk
