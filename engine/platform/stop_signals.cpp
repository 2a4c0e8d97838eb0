#include "engine/platform/stop_signals.h"

#include <signal.h>
#include <string.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

// SIGHUP too: a closed terminal or a logout is no reason to lose the checkpoint.
constexpr struct {
  int number;
  const char* name;
} kStops[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};

volatile sig_atomic_t gSignal = 0;
bool gInstalled = false;

extern "C" void RecordStop(int signal) { gSignal = signal; }

void Set(void (*handler)(int)) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // SA_RESTART: a signal during a read or a wait must not make it fail; the frame loop looks at the
  // flag itself.
  action.sa_flags = handler == SIG_DFL ? 0 : SA_RESETHAND | SA_RESTART;
  for (const auto& stop : kStops) sigaction(stop.number, &action, nullptr);
}

const StaticReset kReset("StopSignals", [] { StopSignals::Uninstall(); });

}  // namespace

void StopSignals::Install() {
  gSignal = 0;
  Set(RecordStop);
  gInstalled = true;
}

void StopSignals::Uninstall() {
  if (gInstalled) Set(SIG_DFL);
  gInstalled = false;
  gSignal = 0;
}

bool StopSignals::Poll() {
  const int signal = gSignal;
  if (!signal) return false;
  gSignal = 0;
  const char* name = "a signal";
  for (const auto& stop : kStops) {
    if (stop.number == signal) name = stop.name;
  }
  Log::Info("Platform: stopped by {}; quitting", name);
  Application::Quit();
  return true;
}

}  // namespace engine
