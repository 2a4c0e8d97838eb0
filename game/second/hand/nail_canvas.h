#pragma once
// A nail's picture as plain pixels: a square of float colours, one colour layer at a time painted
// through a brush footprint, the painted fraction of the layer, and a pulsing hint that shows the
// layer's design where nothing is painted yet. It owns every array it reads and knows nothing of
// textures or scenes: the nail hands it the starting pixels, each layer with its mask and
// footprint, and the bytes to compose into, and uploads those itself. Pixel (x, y) is index
// x + y * size, y = 0 the bottom row, as texture pixels and hit texture coordinates run.
//
// A stroke counts its newly painted pixels instead of recounting the whole canvas and walks only
// the footprint's runs over the pixels still to paint; a compose writes the stroke windows since
// the last one, and while the hint pulses copies each unpainted pixel's colour from its
// (committed, hint) pair, worked out once per pair. CalculatePainted and ComposeWhole are the
// whole-canvas versions the fast ones must match exactly.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "game/second/hand/hint_palette.h"

class NailCanvas {
 public:
  /// Below this alpha a layer pixel is not there to paint, and a mask pixel is not nail.
  static constexpr float kNothing = 0.01f;

  /// A brush's footprint: `width` pixels a row, bottom row first; it paints where its alpha is
  /// above one half.
  struct Footprint {
    std::span<const engine::Color> pixels;
    int width = 0;
  };

  /// A fresh size x size canvas showing `pixels` (size x size of them). The layer, the painted
  /// flags of a canvas of the same size and the pulse are kept; no hint shows until the next layer.
  /// False (nothing changed) for a size below 1 or pixels of another count.
  bool Reset(int size, std::vector<engine::Color> pixels);
  /// Starts painting one layer: `layer` (size x size) is cut to `mask` in place (no mask, or one
  /// larger than the layer, leaves it whole) and kept; the pixels to paint are counted and the
  /// hint's colours taken from it as it was before the cut, so masked pixels count but can never
  /// be painted. The pulse starts rising again. False (nothing changed) for a layer of another
  /// size or a footprint whose pixels are not whole rows.
  bool BeginLayer(std::span<engine::Color> layer, std::span<const engine::Color> mask, Footprint footprint);
  /// One stroke of the footprint centred on texture coordinate `hitUv` (0 to 1): every pixel under
  /// the footprint still to paint takes the layer's colour by its alpha. Nothing before a layer.
  void Stroke(engine::Vec2 hitUv);
  /// Composes the shown colours into Shown() and `rgba` (4 bytes a pixel, as the canvas texture
  /// holds them) where they can have changed since the last compose; the hint shows when
  /// `showHint`. Whether any byte was written (the bytes then need uploading). Nothing when
  /// `rgba` is smaller than the canvas.
  bool Compose(std::span<uint8_t> rgba, bool showHint);
  /// The same colours over the whole canvas into Shown() only: the reference Compose matches.
  void ComposeWhole(bool showHint);
  /// The hint fades in over 1 s and out over 1 s: the pulse moves on by `seconds`.
  void AdvancePulse(float seconds);

  /// The painted fraction of the layer: 0 before any layer, 1 for a layer with nothing to paint
  /// (a quotient of 0 by 0 would never pass the finger's threshold).
  float Coverage() const;
  /// Pixels of `colorArray` with alpha of at least kNothing; fills the hint colours from it.
  int CalculateNeedPaintCount(std::span<const engine::Color> colorArray);
  /// Painted flags set, counted over the whole canvas (the reference for the running count).
  int CalculatePainted() const;
  /// Painted flags set, from the running count.
  int PaintedCount() const { return paintedCount_; }
  int NeedPaintCount() const { return _needPaintCount; }
  bool HasLayer() const { return !_targetColorArray.empty(); }
  int Size() const { return _size; }
  /// Committed colours: the starting pixels with every layer painted over them.
  const std::vector<engine::Color>& Committed() const { return _defaultColorArray; }
  /// What the last compose showed.
  const std::vector<engine::Color>& Shown() const { return _useColorArray; }
  /// The current layer as cut to its mask.
  const std::vector<engine::Color>& Layer() const { return _targetColorArray; }
  /// The hint's colours: the layer before the cut, rgb darkened to 0.4.
  const std::vector<engine::Color>& Hint() const { return _useTargetColorArray; }
  /// 1 where painted during the current layer.
  const std::vector<uint8_t>& Painted() const { return _paintedIndex; }
  /// The pulse's phase (0 to 1) and whether it is rising.
  float Pulse() const { return _changeTag; }
  bool PulseRising() const { return _isAdd; }

  /// Clears the alpha of every pixel of `layer` where `mask` is not nail; a mask larger than the
  /// layer is refused (false, nothing changed). Only the mask's first pixels are visited.
  static bool CutToMask(std::span<engine::Color> layer, std::span<const engine::Color> mask);
  /// The width x height block at (x, y) of a size-wide array, row by row.
  static std::vector<engine::Color> ColorGetPixels(std::span<const engine::Color> srcColorArray, int size, int x,
                                                   int y, int width, int height);
  /// Writes such a block back.
  static void ColorSetPixels(std::span<const engine::Color> srcColorArray, int size, int x, int y, int width,
                             int height, std::span<engine::Color> dstColorArray);

 private:
  /// Pixels [x0, x1) x [y0, y1); empty when x0 >= x1 or y0 >= y1.
  struct Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    Area Union(const Area& o) const;
  };
  /// Composes the shown colours of `area` into _useColorArray and `rgba`.
  void ComposeArea(const Area& area, bool showHint, uint8_t* rgba);
  /// Recomposes the hint's unpainted pixels from their pairs.
  void ComposeHint(bool showHint, uint8_t* rgba);
  /// Paints the pixels still to paint among [x, end) of canvas row `row`.
  void PaintRun(size_t row, int x, int end);
  /// After a compose: nothing is dirty, what showed is remembered.
  void Composed(bool showHint);

  int _size = 0;
  std::vector<engine::Color> _defaultColorArray;    // committed: the start and all painted
  std::vector<engine::Color> _targetColorArray;     // the layer, cut to its mask
  std::vector<engine::Color> _useTargetColorArray;  // hint: uncut layer, rgb x 0.4
  std::vector<engine::Color> _useColorArray;        // what the canvas shows
  std::vector<uint8_t> _paintedIndex;               // 1 where painted during the current layer
  int _needPaintCount = 0;
  int _brushSize = 0;
  int _brushSizeHalf = 0;
  bool _isAdd = true;
  float _changeTag = 0;

  int paintedCount_ = 0;
  std::vector<uint8_t> toPaint_;  // 1 where the layer can be painted and is not yet
  // The footprint's runs above the paint threshold: runs_[runStart_[r]] to runs_[runStart_[r+1]]
  // are row r's, each [first, end) in footprint columns.
  std::vector<std::pair<int, int>> runs_;
  std::vector<size_t> runStart_;
  HintPalette palette_;
  Area dirty_;              // pixels whose shown colour changed since the last compose
  Area hintArea_;           // the pixels where the hint has any alpha
  bool hintShownLast_ = false;
  float tagLast_ = -1;      // the pulse phase the last compose showed
};
