#pragma once
// A nail: its canvas (NailCanvas) shown through a texture on the nail's own material, and its
// shell. The canvas does the painting, the hint and the counting; the nail hands it the mask and
// the footprint, uploads what it composes, and keeps whether the hint may show.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "game/second/hand/nail_canvas.h"

namespace engine {
class Material;
class MeshRenderer;
class Texture2D;
class Transform;
}  // namespace engine
class NailShellControl;

class NailControl : public engine::Behaviour {
 public:
  /// Shell pieces to clip before the finger's next step.
  int TotalShellCount = 6;
  engine::Ref<engine::MeshRenderer> NailMr;
  /// Where the clippers aim during the clipping step.
  engine::Ref<engine::Transform> ClipperTargetTrans;
  engine::Ref<::NailShellControl> NailShellControl;

  std::shared_ptr<engine::Material> _mat;
  std::shared_ptr<engine::Texture2D> _tex;
  int _size = 0;
  /// The pixels: committed colours, the layer, the hint, the painted flags and the pulse.
  NailCanvas _canvas;
  bool _isCanPaint = false;
  bool _isShowBlend = false;
  bool _isShowBlend2 = true;

  /// The bare nail: (253, 193, 201, 232) / 255.
  static constexpr engine::Color _defaultColor{253 / 255.0f, 193 / 255.0f, 201 / 255.0f, 232 / 255.0f};

  /// A fresh size x size canvas in the bare colour on the nail's own material (colour white); the
  /// shell starts glowing. Painted flags and the pulse phase are kept.
  void Init(int size);
  /// A size x size texture filled with `color`, uploaded.
  static std::shared_ptr<engine::Texture2D> CreateTexture2D(int size, engine::Color color);
  /// Starts painting one layer: `targetColorArray` (size x size, masked in place by mask 0 of the
  /// scene's masks) through the footprint `brushTex`; `isShowBlend` allows the hint. A layer or
  /// footprint of the wrong size is refused with one error line and painting stays off.
  void StartPaint(std::span<engine::Color> targetColorArray, const std::shared_ptr<engine::Texture2D>& brushTex,
                  bool isShowBlend);
  /// One stroke centred on texture coordinate `hitUv` (0 to 1); the painted fraction of the
  /// layer afterwards. 0 before the first StartPaint.
  float BrushTex(engine::Vec2 hitUv);
  /// The canvas's: pixels of `colorArray` with alpha of at least 0.01; fills the hint colours.
  int CalculateNeedPaintCount(std::span<const engine::Color> colorArray) {
    return _canvas.CalculateNeedPaintCount(colorArray);
  }
  /// Painted flags set, counted over the whole canvas.
  int CalculatePainted() const { return _canvas.CalculatePainted(); }
  /// The width x height block at (x, y) of a size-wide array, row by row.
  static std::vector<engine::Color> ColorGetPixels(std::span<const engine::Color> srcColorArray, int size, int x,
                                                   int y, int width, int height) {
    return NailCanvas::ColorGetPixels(srcColorArray, size, x, y, width, height);
  }
  /// Writes such a block back.
  static void ColorSetPixels(std::span<const engine::Color> srcColorArray, int size, int x, int y, int width,
                             int height, std::span<engine::Color> dstColorArray) {
    NailCanvas::ColorSetPixels(srcColorArray, size, x, y, width, height, dstColorArray);
  }
  /// Composes the frame's canvas where it can have changed, uploads it and advances the pulse.
  void BlendTextureChange();
  /// The same over the whole canvas every time: the reference the fast version matches.
  void BlendTextureChangeWhole();
  /// The shell's frame, then the canvas's while painting.
  void FrameUpdate();
  /// False while a brush touches: every pixel then shows its committed colour.
  void SetShowBlend(bool isShowBlend);
  /// On a nail never painted, the shell's glow stops.
  void EndPaint();
};
