#pragma once
// Whether the game's window has the keyboard and pointer focus. The window reports changes; the
// game's services listen (a phone reports the same when a system dialog covers the game).
#include <functional>

namespace engine {

class AppFocus {
 public:
  using Listener = std::function<void(bool focused)>;

  /// True until the platform reports a loss of focus.
  static bool HasFocus();
  /// The game is away from the player: minimised (Application::IsPaused) or without focus. A
  /// minimised window loses its focus too, so listeners of both reports that compare this with
  /// what they saw last act once per trip away and once per return.
  static bool InBackground();
  /// Called in registration order on every change; the id removes the listener again.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  /// Reports a change (the window, or a test). Repeating the current state notifies nobody.
  static void Notify(bool focused);
};

}  // namespace engine
