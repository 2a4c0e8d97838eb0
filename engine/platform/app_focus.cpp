/*
 * Holds the last reported focus and passes each change on to the registered listeners, in the
 * order they were added.
 */
#include "engine/platform/app_focus.h"

#include <vector>

#include "engine/core/application.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

struct FocusState {
  bool focused = true;
  std::vector<std::pair<int, AppFocus::Listener>> listeners;
  int nextId = 1;
};

FocusState& State() {
  static FocusState state;
  return state;
}

const StaticReset kReset("AppFocus", [] { State() = FocusState{}; });

}  // namespace

bool AppFocus::HasFocus() { return State().focused; }

bool AppFocus::InBackground() { return !State().focused || Application::IsPaused(); }

int AppFocus::AddListener(Listener listener) {
  auto& s = State();
  s.listeners.emplace_back(s.nextId, std::move(listener));
  // The listener was stored under this same id; the increment makes the next one differ, so the
  // first two get 1 and 2.
  return s.nextId++;
}

void AppFocus::RemoveListener(int id) {
  std::erase_if(State().listeners, [id](const auto& l) { return l.first == id; });
}

void AppFocus::Notify(bool focused) {
  auto& s = State();
  if (s.focused == focused) return;
  // Stored before the calls, so that a listener asking HasFocus() already sees the new state.
  s.focused = focused;
  // A copy: a listener may add or remove listeners.
  auto listeners = s.listeners;
  // A listener removed during this round is still called from the copy.
  for (auto& [id, listener] : listeners) listener(focused);
}

}  // namespace engine
