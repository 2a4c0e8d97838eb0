#pragma once
// Chooses the canvas's scale factor from the screen size, so that a layout made for one reference
// resolution fits others. Matching blends width and height in log space: match 0 keeps the
// reference width, 1 the reference height, 0.5 splits the difference evenly in ratio terms.
#include "engine/core/behaviour.h"
#include "engine/math/math.h"
#include "engine/ui/ui_fwd.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Behaviour {
 public:
  CanvasScaler();
  ~CanvasScaler() override;

  ScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode);
  /// The design size in canvas units (1080 x 1920 by default).
  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 resolution);
  ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  /// 0 matches the width, 1 the height (clamped to 0..1).
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  /// The scale of ConstantPixelSize mode.
  float ConstantScaleFactor() const { return constantScale_; }
  void SetConstantScaleFactor(float scale);

  /// The scale factor for a screen of width x height pixels.
  float ComputeScaleFactor(int width, int height) const;
  /// The same rule as a pure function (MatchWidthOrHeight mode).
  static float ScaleForMatch(Vec2 screen, Vec2 reference, float match);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Refresh();

  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 reference_{1080, 1920};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0;
  float constantScale_ = 1;
};

}  // namespace engine
