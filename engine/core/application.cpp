/*
 * Keeps one process-wide state behind the static calls: two folders, the frame rate, the pause,
 * quit and fault flags, and the listeners. Quit and fault are flags set here for other code to
 * poll; pausing and quitting reach listeners through the Notify calls. Quit itself calls no
 * listener; that takes NotifyQuit.
 */
#include "engine/core/application.h"

#include <cstdlib>
#include <vector>

#include "engine/core/statics.h"

namespace engine {
namespace {

// One registration; the Add methods fill one callback and leave the other null, so each Notify
// call skips entries of the other kind.
struct Listener {
  int id;
  Application::PauseListener pause;
  Application::QuitListener quit;
};

struct AppState {
  std::filesystem::path dataPath;
  std::filesystem::path contentPath;
  std::vector<Listener> listeners;
  int nextId = 1;
  int targetFrameRate = -1;
  bool paused = false;
  bool quitRequested = false;
  bool fault = false;
};

// Built on first use, so static initialisers elsewhere can call in at any time.
AppState& State() {
  static AppState state;
  return state;
}

std::filesystem::path DefaultDataPath() {
  // A variable set to an empty string counts as unset and falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "nailgame";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "nailgame";
  }
  return std::filesystem::current_path() / "nailgame-data";
}

std::filesystem::path DefaultContentPath() {
  if (const char* dir = std::getenv("NAIL_CONTENT_DIR"); dir && *dir) return dir;
  return std::filesystem::current_path() / "resources";
}

}  // namespace

// Drops the listeners too and restarts ids at 1, so an id from before a reset must not be used
// after it.
static const StaticReset kApplicationReset("Application", [] {
  State() = AppState{};
});

std::filesystem::path Application::DataPath() {
  auto& s = State();
  // Worked out on first request and then kept, so later changes to the environment have no effect;
  // setting an empty path brings the default back.
  if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
  return s.dataPath;
}

void Application::SetDataPath(std::filesystem::path path) { State().dataPath = std::move(path); }

std::filesystem::path Application::ContentPath() {
  auto& s = State();
  if (s.contentPath.empty()) s.contentPath = DefaultContentPath();
  return s.contentPath;
}

void Application::SetContentPath(std::filesystem::path path) { State().contentPath = std::move(path); }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Application::IsPaused() { return State().paused; }
void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ReportFault() { State().fault = true; }
void Application::QuitForFault() {
  ReportFault();
  Quit();
}
bool Application::FaultReported() { return State().fault; }

int Application::AddPauseListener(PauseListener listener) {
  auto& s = State();
  s.listeners.push_back({s.nextId, std::move(listener), nullptr});
  // Both kinds of listener draw from this counter, so an id is unique across them: a pause
  // listener given 1 is followed by a quit listener given 2.
  return s.nextId++;
}

int Application::AddQuitListener(QuitListener listener) {
  auto& s = State();
  s.listeners.push_back({s.nextId, nullptr, std::move(listener)});
  return s.nextId++;
}

void Application::RemoveListener(int id) {
  auto& l = State().listeners;
  // An unknown id removes nothing.
  std::erase_if(l, [id](const Listener& x) { return x.id == id; });
}

void Application::NotifyPause(bool paused) {
  // Set before the calls, so a listener that asks IsPaused sees the new value.
  State().paused = paused;
  // A copy: a listener may add or remove listeners.
  auto listeners = State().listeners;
  for (auto& l : listeners) {
    if (l.pause) l.pause(paused);
  }
}

void Application::NotifyQuit() {
  // Copied as in NotifyPause: a listener removed during the pass is still called, and one added is
  // not.
  auto listeners = State().listeners;
  for (auto& l : listeners) {
    if (l.quit) l.quit();
  }
}

}  // namespace engine
