#pragma once
// The desktop window on SDL2, and the translation of its events: the mouse is the finger (SDL's
// top-down y flipped to pixels from the lower-left), keys feed Input, closing quits, minimising
// pauses, focus changes reach AppFocus and a resize updates Screen.
#include <memory>

#include "engine/math/math.h"
#include "engine/platform/platform.h"

union SDL_Event;

namespace engine {

class Window {
 public:
  /// Starts SDL's video and opens the window; null after logging SDL's reason when it cannot.
  static std::unique_ptr<Window> Create(const WindowDesc& desc);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The SDL window, for the renderer's GL context. Valid for this object's lifetime.
  SDL_Window* Handle() const { return window_; }
  /// Drawable size in pixels.
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }

  /// Handles every pending SDL event.
  void PumpEvents();
  /// Waits up to `timeoutMs` for one event, then handles it and the rest.
  void WaitEvents(int timeoutMs);
  /// Handles one event (PumpEvents' step; tests feed made-up events here).
  void HandleEvent(const SDL_Event& event);

 private:
  explicit Window(SDL_Window* window);
  void RefreshSize();
  /// SDL window coordinates (points, top-down) to pixels from the lower-left.
  Vec2 ToPixels(int x, int y) const;

  SDL_Window* window_;
  int pointWidth_ = 1, pointHeight_ = 1;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  bool minimised_ = false;
};

}  // namespace engine
