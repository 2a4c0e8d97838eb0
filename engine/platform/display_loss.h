#pragma once
// When the display server goes away under the window, nothing may touch the window, its GL context
// or SDL's video again: every call on the dead connection fails, and some wait for a reply that
// never comes (Xlib's own exit path spun at full CPU inside SDL_DestroyWindow, deaf to SIGTERM). So
// the run ends where the loss is found: one error line, the quit notification (the store
// checkpoints and refreshes its last good copy), and the process ends at once, skipping the
// destructors that would talk to the display.
#include <string_view>

namespace engine {

class DisplayLoss {
 public:
  /// The exit status of a run that lost its display.
  static constexpr int kExitStatus = 1;

  /// Watches the connection of SDL's X11 video driver (call once the window is open); nothing on
  /// other drivers. Replaces Xlib's default handling of a broken connection, which calls exit().
  static void Watch();
  /// What the watch does before the process ends: the error line (with `why`) and the quit
  /// notification. Returns kExitStatus. Apart so that tests see it without ending their process.
  static int Settle(std::string_view why);
};

}  // namespace engine
