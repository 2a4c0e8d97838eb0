#pragma once
// Chooses, once at start-up, whether the game runs in a desktop window or headless, and installs
// the input phase of every frame. The services (Haptics, Browser, SystemInfo, AppFocus) ask it
// which twin to be: the window's does the real thing, the headless one records for tests.
//
// The input phase (FrameSystem::PlatformInput, first in every frame) runs, in order: a stop signal
// that came (StopSignals), the window's event pump (window only), the due events of a replayed
// input script and of a replayed session (Session), Input::Poll, and the recorders.
#include <functional>
#include <string>

#include "engine/platform/platform_fwd.h"

struct SDL_Window;

namespace engine {

struct WindowDesc {
  std::string title = "Nail Salon";
  /// Size in screen points; the pixel size (Screen) may be larger on high-density displays.
  int width = 540;
  int height = 960;
  bool resizable = true;
  /// An OpenGL ES 3.0 window for the renderer; off for windows that only take input (tests).
  bool opengl = true;
  /// Runs after SDL's video starts and before the window is created: the renderer's GL
  /// attributes go here. When empty, the platform asks for OpenGL ES 3.0 itself.
  std::function<void()> beforeCreate;
  /// Allows SDL's offscreen and dummy video drivers, which show nothing; tests that need no display
  /// ask for the dummy driver on purpose. Otherwise a run that found no display gets no window.
  bool acceptHiddenDriver = false;
};

enum class PlatformKind { None, Headless, Window };

class Platform {
 public:
  /// No window and no sound device; the screen is `width` x `height` pixels (from --size).
  static void InitHeadless(int width, int height);
  /// Opens the window (Screen takes its pixel size), installs the input phase and watches for the
  /// display going away (DisplayLoss). False, after logging SDL's reason, when no window can be
  /// opened, or only on a driver that shows nothing; the platform is then left as it was.
  static bool InitWindow(const WindowDesc& desc);
  /// Closes the window and removes the input phase. Also run by the class-wide reset.
  static void Shutdown();

  static PlatformKind Kind();
  /// True unless a window is open (also before either Init, so that tools record, not act).
  static bool IsHeadless();
  /// Someone can press what shows: a window is open, or a session played in one is replayed.
  static bool IsAttended();
  /// The open window, or null headless. Owned by the platform until Shutdown.
  static Window* GetWindow();
  static SDL_Window* GetSdlWindow();

  /// Drains the window's pending events into Input and the application (nothing headless). The
  /// input phase calls this every frame; a loop that skips frames while paused calls WaitEvents.
  static void PumpEvents();
  /// Waits up to `timeoutMs` for a window event, then pumps; returns at once headless.
  static void WaitEvents(int timeoutMs);
};

}  // namespace engine
