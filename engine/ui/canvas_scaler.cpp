/*
 * Computes a scale from the screen size and the chosen mode, and pushes the canvas to fit again
 * whenever a setting changes. The canvas pulls the number through ComputeScaleFactor during its
 * fit; Refresh only marks it dirty and starts that fit. Either component may be enabled first,
 * since each looks for the other.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace engine {

CanvasScaler::CanvasScaler() = default;
CanvasScaler::~CanvasScaler() = default;

float CanvasScaler::ScaleForMatch(Vec2 screen, Vec2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0) return 1;
  // Averaging logarithms treats "twice as wide" and "half as tall" symmetrically, which a plain
  // average of the two ratios would not.
  const float logWidth = std::log2(screen.x / reference.x);
  // With reference 1080 x 1920 and screen 2160 x 960 the logarithms are 1 and -1; match 0.5 blends
  // them to 0, so the scale is 1, where averaging the ratios 2 and 0.5 would give 1.25.
  const float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(math::LerpUnclamped(logWidth, logHeight, math::Clamp01(match)));
}

float CanvasScaler::ComputeScaleFactor(int width, int height) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1;
  const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
  if (reference_.x <= 0 || reference_.y <= 0) return 1;
  switch (matchMode_) {
    case ScreenMatchMode::Expand:
      // The smaller ratio keeps the whole reference area on screen; Shrink takes the larger, so
      // the canvas never exceeds the reference on either axis.
      return std::min(screen.x / reference_.x, screen.y / reference_.y);
    case ScreenMatchMode::Shrink:
      return std::max(screen.x / reference_.x, screen.y / reference_.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  return ScaleForMatch(screen, reference_, match_);
}

void CanvasScaler::Refresh() {
  // With no canvas beside it, a setter only stores its value.
  if (Canvas* canvas = GetComponent<Canvas>()) {
    canvas->scaleDirty_ = true;
    canvas->ApplyScreen();
  }
}

void CanvasScaler::SetScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  Refresh();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  reference_ = resolution;
  Refresh();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  matchMode_ = mode;
  Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = math::Clamp01(match);
  Refresh();
}

void CanvasScaler::SetConstantScaleFactor(float scale) {
  constantScale_ = scale;
  Refresh();
}

void CanvasScaler::OnEnable() {
  // The canvas may come after the scaler; it then finds the scaler itself when enabled.
  if (Canvas* canvas = GetComponent<Canvas>()) {
    canvas->scaler_ = this;
    Refresh();
  }
}

void CanvasScaler::Start() {
  if (!GetComponent<Canvas>())
    Log::Warning("UI: CanvasScaler on {} has no Canvas beside it; it scales nothing", Name());
}

// The applied scale may have come from this scaler; ComputeScale uses the canvas's manual scale
// when the scaler is inactive.
void CanvasScaler::OnDisable() { Refresh(); }

}  // namespace engine
