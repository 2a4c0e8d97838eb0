#include "engine/platform/x11_watch.h"

#include <X11/Xlib.h>

namespace engine {
namespace {

void (*gOnLoss)() = nullptr;

int OnIoError(Display*) {
  if (gOnLoss) gOnLoss();
  return 0;
}

}  // namespace

void WatchX11Connection(void (*onLoss)()) {
  gOnLoss = onLoss;
  // Process-wide, and shared with SDL, which loads the same libX11 for its video driver.
  XSetIOErrorHandler(OnIoError);
}

}  // namespace engine
