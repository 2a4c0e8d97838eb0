#include "engine/platform/display_loss.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/x11_watch.h"

namespace engine {
namespace {

[[noreturn]] void EndRun() {
  const int status = DisplayLoss::Settle("the X server closed the connection");
  std::fflush(nullptr);
  // _exit, not exit: the static destructors would close the window over the dead connection.
  ::_exit(status);
}

}  // namespace

void DisplayLoss::Watch() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) WatchX11Connection(EndRun);
}

int DisplayLoss::Settle(std::string_view why) {
  Log::Error("Platform: the display went away ({}); progress is saved, quitting", why);
  Application::NotifyQuit();
  return kExitStatus;
}

}  // namespace engine
