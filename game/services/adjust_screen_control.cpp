/*
 * Works out the canvas size in design units from the screen's pixels and keeps it in static state,
 * which reads 0 again after a reset.
 */
#include "game/services/adjust_screen_control.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"

namespace {
const engine::StaticReset kReset("AdjustScreenControl", [] { AdjustScreenControl::ResetClassState(); });
}

void AdjustScreenControl::ResetClassState() {
  _instance = {};
  shared = {};
}

void AdjustScreenControl::Init() {
  _instance = this;
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  const float rw = static_cast<float>(ResizeWidth) / w;
  const float rh = static_cast<float>(ResizeHeight) / h;
  // The larger ratio wins: 1080 x 2400 pixels gives 1 against 0.8, so a 1080 x 2400 canvas; 1536 x
  // 2048 is fitted by height to 1440 x 1920.
  if (rw > rh || (IsWidth && !IsHeight)) {
    shared._trueWidth = static_cast<float>(ResizeWidth);
    shared._trueHeight = rw * h;
  } else {
    shared._trueWidth = rh * w;
    shared._trueHeight = static_cast<float>(ResizeHeight);
  }
  engine::Log::Info("{},{}", shared._trueWidth, shared._trueHeight);
}
