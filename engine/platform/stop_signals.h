#pragma once
// SIGINT, SIGTERM and SIGHUP as a request to quit, the way closing the window is one: the run ends after
// the current frame, the scene hears that the application quits and the store checkpoints, and the
// process exits normally. The handler only records the signal (all a handler may safely do); the
// input phase of the next frame turns it into Application::Quit.
namespace engine {

class StopSignals {
 public:
  /// Installs the handlers. Each goes back to the default after its first signal, so that a second
  /// one ends a run whose clean quit hangs. Installed before the window opens, they also keep SDL
  /// from installing its own, so that both kinds of run quit the same way.
  static void Install();
  /// Restores the default handlers and forgets a recorded signal. Also run by the class-wide reset.
  static void Uninstall();
  /// When a signal came since the last call: one log line and Application::Quit; true then. The
  /// platform's input phase and WaitEvents call this.
  static bool Poll();
};

}  // namespace engine
