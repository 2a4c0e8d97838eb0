#pragma once
// Fitting a 1080 x 1920 design to the actual screen: Init works out, once, how large the
// interface's canvas is in design units when the design is fitted by its width (screens narrower
// than 9:16) or by its height (wider ones), and the offsets between that canvas and the design.
// The top and bottom adjusters read those offsets. Only the second generation's views use this:
// the live interface's canvas expands by itself (see ARCHITECTURE.md).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class AdjustScreenControl : public engine::Behaviour {
 public:
  /// Fit by width when set and IsHeight is not; with both set the screen's shape decides.
  bool IsWidth = true;
  bool IsHeight = true;
  int ResizeWidth = 1080;
  int ResizeHeight = 1920;

  /// Works out the fit from the screen's size in pixels and logs it ("width,height").
  void Init();
  /// The component Init ran on last; none before.
  static AdjustScreenControl* Instance() { return _instance.Get(); }

  /// The fitted canvas in design units (0 before Init).
  static float TrueWidth() { return shared._trueWidth; }
  static float TrueHeight() { return shared._trueHeight; }
  /// Canvas minus design, in design units, and half of each.
  float OffsetWidth() const { return shared._trueWidth - static_cast<float>(ResizeWidth); }
  float OffsetHeight() const { return shared._trueHeight - static_cast<float>(ResizeHeight); }
  float OffsetWidthHalf() const { return OffsetWidth() / 2; }
  float OffsetHeightHalf() const { return OffsetHeight() / 2; }
  /// The canvas's height over its width: the screen's shape (0 before Init).
  static float AspectRatio() { return shared._trueWidth > 0 ? shared._trueHeight / shared._trueWidth : 0; }

  static void ResetClassState();

 private:
  static inline engine::Ref<AdjustScreenControl> _instance;
  struct Shared {
    /// The canvas in design units, set by Init.
    float _trueWidth = 0, _trueHeight = 0;
  };
  static Shared shared;
};

// Defined here, past the class: the initialisers of Shared are complete only there.
inline AdjustScreenControl::Shared AdjustScreenControl::shared;
