#pragma once
// A nail's canvas: a square of float colours shown through a texture. One colour layer at a time
// is painted through a brush footprint; the painted fraction of the layer is measured, and a
// pulsing hint shows the layer's design where nothing is painted yet. Canvas pixel (x, y) is index
// x + y * size, y = 0 the bottom row, as texture pixels and hit texture coordinates run.
//
// A stroke counts its newly painted pixels instead of recounting the whole canvas and walks only
// the footprint's runs over the pixels still to paint; a frame composes the stroke windows, and
// while the hint pulses copies each unpainted pixel's colour from its (committed, hint) pair,
// worked out once per pair. CalculatePainted and BlendTextureChangeWhole are the whole-canvas
// versions the fast ones must match exactly.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "game/frontend2/hand/hint_palette.h"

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
  std::vector<engine::Color> _defaultColorArray;  // committed: base colour and all painted
  std::span<engine::Color> _targetColorArray;     // the finger's stored layer, masked in place
  std::vector<engine::Color> _useTargetColorArray;  // hint: unmasked layer, rgb x 0.4
  std::vector<engine::Color> _useColorArray;        // what the canvas shows
  std::vector<uint8_t> _paintedIndex;  // 1 where painted during the current layer
  int _needPaintCount = 0;
  int _brushSize = 0;
  int _brushSizeHalf = 0;
  std::vector<engine::Color> _brushColorArray;
  bool _isCanPaint = false;
  bool _isShowBlend = false;
  bool _isShowBlend2 = true;
  bool _isAdd = true;
  float _changeTag = 0;

  /// The bare nail: (253, 193, 201, 232) / 255.
  static constexpr engine::Color _defaultColor{253 / 255.0f, 193 / 255.0f, 201 / 255.0f, 232 / 255.0f};

  /// A fresh size x size canvas in the bare colour on the nail's own material (colour white); the
  /// shell starts glowing. Painted flags and the pulse phase are kept.
  void Init(int size);
  /// A size x size texture filled with `color`, uploaded.
  static std::shared_ptr<engine::Texture2D> CreateTexture2D(int size, engine::Color color);
  /// Starts painting one layer: `targetColorArray` (size x size, kept by reference and masked in
  /// place by mask 0) through the footprint `brushTex`; `isShowBlend` allows the hint. A layer or
  /// footprint of the wrong size is refused with one error line and painting stays off.
  void StartPaint(std::span<engine::Color> targetColorArray, const std::shared_ptr<engine::Texture2D>& brushTex,
                  bool isShowBlend);
  /// One stroke centred on texture coordinate `hitUv` (0 to 1); the painted fraction of the
  /// layer afterwards. 0 before the first StartPaint.
  float BrushTex(engine::Vec2 hitUv);
  /// Pixels of `colorArray` with alpha of at least 0.01; fills the hint colours from it.
  int CalculateNeedPaintCount(std::span<const engine::Color> colorArray);
  /// Painted flags set, counted over the whole canvas (the reference for the running count).
  int CalculatePainted() const;
  /// Painted flags set, from the running count (the same number, without the recount).
  int PaintedCount() const { return paintedCount_; }
  /// The width x height block at (x, y) of a size-wide array, row by row.
  static std::vector<engine::Color> ColorGetPixels(std::span<const engine::Color> srcColorArray, int size, int x,
                                                   int y, int width, int height);
  /// Writes such a block back.
  static void ColorSetPixels(std::span<const engine::Color> srcColorArray, int size, int x, int y, int width,
                             int height, std::span<engine::Color> dstColorArray);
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

 private:
  /// Pixels [x0, x1) x [y0, y1); empty when x0 >= x1 or y0 >= y1.
  struct Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    Area Union(const Area& o) const;
  };
  /// Composes the shown colours of `area` into _useColorArray and the texture's bytes.
  void Compose(const Area& area, bool showHint);
  /// Recomposes the hint's unpainted pixels from their pairs.
  void ComposeHint(bool showHint);
  /// Paints the pixels still to paint among [x, end) of canvas row `row`.
  void PaintRun(size_t row, int x, int end);
  /// After an upload: nothing is dirty, what showed is remembered, the pulse moves on.
  void Uploaded(bool showHint);

  int paintedCount_ = 0;
  std::vector<uint8_t> toPaint_;  // 1 where the layer can be painted and is not yet
  // The footprint's runs above the paint threshold: runs_[runStart_[r]] to runs_[runStart_[r+1]]
  // are row r's, each [first, end) in footprint columns.
  std::vector<std::pair<int, int>> runs_;
  std::vector<size_t> runStart_;
  HintPalette palette_;
  Area dirty_;              // pixels whose shown colour changed since the last upload
  Area hintArea_;           // the pixels where the hint has any alpha
  bool hintShownLast_ = false;
  float tagLast_ = -1;      // the pulse phase the last upload showed
};
