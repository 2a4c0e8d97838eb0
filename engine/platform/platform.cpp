/*
 * Holds the one platform state, the chosen kind and the window if there is one, and hooks the
 * input phase into the frame loop. Both Init calls go through Shutdown, so a later Init replaces
 * the earlier platform.
 */
#include "engine/platform/platform.h"

#include <memory>

#include "engine/core/frame_systems.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/platform/session.h"
#include "engine/platform/stop_signals.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

struct PlatformState {
  PlatformKind kind = PlatformKind::None;
  std::unique_ptr<Window> window;
};

PlatformState& State() {
  static PlatformState state;
  return state;
}

// The feeds queue events that Input::Poll then folds in, so feeding after it would delay them by a
// frame. The captures read that poll's events and must follow it.
void InputPhase() {
  StopSignals::Poll();
  if (auto& w = State().window) w->PumpEvents();
  InputScript::Feed();
  Session::Feed();
  Input::Poll();
  InputScript::Capture();
  Session::Capture();
}

void InstallInputPhase() { FrameSystems::Set(FrameSystem::PlatformInput, InputPhase); }

const StaticReset kReset("Platform", [] { Platform::Shutdown(); });

}  // namespace

void Platform::InitHeadless(int width, int height) {
  Shutdown();
  State().kind = PlatformKind::Headless;
  Screen::SetSize(width, height);
  InstallInputPhase();
}

bool Platform::InitWindow(const WindowDesc& desc) {
  // Created before Shutdown, so that a failure leaves the current platform untouched.
  auto window = Window::Create(desc);
  if (!window) return false;
  Shutdown();
  auto& s = State();
  s.window = std::move(window);
  s.kind = PlatformKind::Window;
  Screen::SetSize(s.window->PixelWidth(), s.window->PixelHeight());
  InstallInputPhase();
  Log::Info("Platform: window {} x {} px", s.window->PixelWidth(), s.window->PixelHeight());
  return true;
}

void Platform::Shutdown() {
  auto& s = State();
  FrameSystems::Clear(FrameSystem::PlatformInput);
  s.window.reset();
  s.kind = PlatformKind::None;
}

PlatformKind Platform::Kind() { return State().kind; }
bool Platform::IsHeadless() { return State().kind != PlatformKind::Window; }
bool Platform::IsAttended() { return !IsHeadless() || Session::ReplaysAWindow(); }
Window* Platform::GetWindow() { return State().window.get(); }
SDL_Window* Platform::GetSdlWindow() { return State().window ? State().window->Handle() : nullptr; }

void Platform::PumpEvents() {
  if (auto& w = State().window) w->PumpEvents();
}

void Platform::WaitEvents(int timeoutMs) {
  // A loop that waits instead of running frames skips the input phase, so stop signals are polled
  // here as well.
  StopSignals::Poll();
  if (auto& w = State().window) w->WaitEvents(timeoutMs);
}

}  // namespace engine
