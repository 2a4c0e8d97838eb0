/*
 * Turns the screen's pixel size into a canvas size in design units and shares it through statics,
 * so Init must run before the offsets are read.
 */
#include "game/services/adjust_screen_control.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"

namespace {
const engine::StaticReset kReset("AdjustScreenControl", [] { AdjustScreenControl::ResetClassState(); });
}

void AdjustScreenControl::ResetClassState() {
  _instance = nullptr;
  _trueWidth = _trueHeight = 0;
}

void AdjustScreenControl::Init() {
  _instance = this;
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  const float rw = static_cast<float>(ResizeWidth) / w;
  const float rh = static_cast<float>(ResizeHeight) / h;
  // The larger ratio wins, which keeps the canvas at least as large as the design both ways: 1440
  // x 3200 gives 0.75 against 0.6, so 1080 x 2400. IsWidth alone forces this branch.
  if (rw > rh || (IsWidth && !IsHeight)) {
    _trueWidth = static_cast<float>(ResizeWidth);
    _trueHeight = rw * h;
  } else {
    _trueWidth = rh * w;
    _trueHeight = static_cast<float>(ResizeHeight);
  }
  engine::Log::Info("{},{}", _trueWidth, _trueHeight);
}
