/*
 * Holds one process-wide screen size and DPI behind static accessors, and registers a reset that
 * restores the defaults.
 */
#include "engine/core/screen.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 96;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

const StaticReset kReset("Screen", [] { State() = ScreenState{}; });

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
void Screen::SetSize(int width, int height) {
  // A size of 0 or less becomes 1, so Width and Height never return zero.
  State().width = std::max(width, 1);
  State().height = std::max(height, 1);
}
float Screen::Dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace engine
