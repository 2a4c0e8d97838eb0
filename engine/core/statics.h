#pragma once
// Class-wide state lives in static members, as the game's design asks. Every class that keeps such
// state declares one StaticReset beside it (at namespace scope in its .cpp), and the test world
// runs them all, so that no test leaks state into the next.
#include <functional>
#include <string>

namespace engine {

class StaticReset {
 public:
  /// Registers `reset` under `name`; the object must have static storage duration.
  StaticReset(std::string name, std::function<void()> reset);
  void Run() const { reset_(); }

  /// Runs every registered reset, in registration order.
  static void ResetAll();

 private:
  std::string name_;
  std::function<void()> reset_;
};

}  // namespace engine
