/*
 * Opens one SDL window and turns SDL's events into calls on the engine's static classes. Create
 * starts SDL's video, chooses the GL attributes, opens the window and measures it; the destructor
 * undoes the first and third of these. PumpEvents and WaitEvents both drain SDL's queue through
 * HandleEvent, so an event has the same effect by either route. RefreshSize keeps the size in
 * points and in pixels, and ToPixels relies on the two being current to place the mouse.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/app_focus.h"
#include "engine/platform/display_loss.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

// Digits and letters are mapped by offset, so Key must keep Alpha0 to Alpha9 and A to Z
// consecutive: SDLK_c is SDLK_a + 2 and becomes Key::A + 2. Key::None makes HandleEvent drop the
// key.
Key KeyFromSdl(SDL_Keycode sym) {
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (sym - SDLK_0));
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
  switch (sym) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    default:
      return Key::None;
  }
}

// The renderer owns the GL context but the attributes must be set before the window exists; this
// is what it asks for when the caller does not set them itself.
void RequestGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowDesc& desc) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("Platform: cannot start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back to a driver that draws into memory and shows nothing; a game
  // that ran on it would play on with no window and not say so.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && !desc.acceptHiddenDriver &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    Log::Error("Platform: no display to open a window on (SDL's video fell back to its {} driver)", driver);
    // SDL counts subsystem starts, so each failure after the start gives its own back; on success
    // the destructor does.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (desc.opengl) {
    flags |= SDL_WINDOW_OPENGL;
    // SDL reads the GL attributes while creating the window, so they are set first. A caller's
    // beforeCreate replaces RequestGles3 entirely and has to set whatever it needs.
    if (desc.beforeCreate) {
      desc.beforeCreate();
    } else {
      RequestGles3();
    }
  }
  SDL_Window* window = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(1, desc.width), std::max(1, desc.height), flags);
  if (!window) {
    Log::Error("Platform: cannot open a {} x {} window: {}", desc.width, desc.height, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // From here the Window owns both the SDL window and the subsystem start. The constructor is
  // private, which rules out make_unique.
  auto result = std::unique_ptr<Window>(new Window(window));
  // Replaces the 1 x 1 defaults, so that the first mouse event is already scaled correctly.
  result->RefreshSize();
  DisplayLoss::Watch();
  return result;
}

Window::Window(SDL_Window* window) : window_(window) {}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The floor of 1 keeps ToPixels from dividing by zero when SDL reports an empty size.
void Window::RefreshSize() {
  SDL_GetWindowSize(window_, &pointWidth_, &pointHeight_);
  SDL_GetWindowSizeInPixels(window_, &pixelWidth_, &pixelHeight_);
  pointWidth_ = std::max(1, pointWidth_);
  pointHeight_ = std::max(1, pointHeight_);
  pixelWidth_ = std::max(1, pixelWidth_);
  pixelHeight_ = std::max(1, pixelHeight_);
}

// With 800 x 600 points on 1600 x 1200 pixels the scale is 2, so (10, 20) becomes (20, 1199 - 40)
// = (20, 1159). The top row, y = 0, maps to 1199, the highest pixel row.
Vec2 Window::ToPixels(int x, int y) const {
  const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(pointWidth_);
  const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(pointHeight_);
  return {static_cast<float>(x) * sx, static_cast<float>(pixelHeight_ - 1) - static_cast<float>(y) * sy};
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Window::WaitEvents(int timeoutMs) {
  SDL_Event event;
  // The wait takes the event off the queue, so it is handled here, ahead of those queued behind
  // it. After a timeout the pump simply finds whatever has arrived since.
  if (SDL_WaitEventTimeout(&event, timeoutMs)) HandleEvent(event);
  PumpEvents();
}

void Window::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        Input::PointerDown(ToPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PointerUp(ToPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::PointerMove(ToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      // A "flipped" wheel reports the other way round; the game always reads away as up.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::Scroll(Vec2(event.wheel.x, event.wheel.y) * flip);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat of a held key is dropped, so Input gets one KeyDown per press.
      if (event.key.repeat) break;
      const Key key = KeyFromSdl(event.key.keysym.sym);
      if (key == Key::None) break;
      if (event.type == SDL_KEYDOWN) {
        Input::KeyDown(key);
      } else {
        Input::KeyUp(key);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // SDL also sends SDL_QUIT when the last window closes, so one click on the close button
        // can call Quit twice.
        case SDL_WINDOWEVENT_CLOSE:
          Application::Quit();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // minimised_ lets only real changes through: SHOWN on a window that was not minimised
          // resumes nothing, and a restore reported by several events resumes once.
          if (!minimised_) {
            minimised_ = true;
            Application::NotifyPause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (minimised_) {
            minimised_ = false;
            Application::NotifyPause(false);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          AppFocus::Notify(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          AppFocus::Notify(false);
          break;
        // SDL can send both events for one resize; the second just sets the same size again.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          RefreshSize();
          Screen::SetSize(pixelWidth_, pixelHeight_);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
