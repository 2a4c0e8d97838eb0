/*
 * Paints colour layers onto a square of float pixels and composes what is shown while touching few
 * of them. Reset must succeed before BeginLayer, which cuts and counts the layer and prepares the
 * footprint's runs, the flags and the hint's pairs. Stroke then commits colour and widens a dirty
 * box; Compose writes that box and the pulsing hint, then clears it. The painted flags, the
 * still-to-paint flags, the palette's pairs and the running count describe the same pixels and
 * have to change together.
 */
#include "game/second/hand/nail_canvas.h"

#include <algorithm>
#include <cstring>

namespace {

using engine::Color;

// The footprint paints where its alpha is above this.
constexpr float kFootprint = 0.5f;
// The hint shows the design darkened to this.
constexpr float kHintShade = 0.4f;

}  // namespace

NailCanvas::Area NailCanvas::Area::Union(const Area& o) const {
  // An empty box must not be merged: {5, 5, 6, 6} joined with the default {0, 0, 0, 0} would
  // stretch to {0, 0, 6, 6}.
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

bool NailCanvas::Reset(int size, std::vector<Color> pixels) {
  if (size < 1 || pixels.size() != static_cast<size_t>(size) * size) return false;
  const size_t n = pixels.size();
  _size = size;
  _defaultColorArray = std::move(pixels);
  _useColorArray.assign(n, Color{0, 0, 0, 0});
  _useTargetColorArray.assign(n, Color{0, 0, 0, 0});
  // Flags of another size would be read out of bounds by the next compose.
  if (_paintedIndex.size() != n) {
    _paintedIndex.assign(n, 0);
    paintedCount_ = 0;
  }
  dirty_ = {0, 0, size, size};
  hintArea_ = {};
  palette_.Clear(n);
  // With no pixel left to paint, strokes change no colour until the next BeginLayer, even if an
  // earlier layer keeps HasLayer true.
  toPaint_.assign(n, 0);
  return true;
}

bool NailCanvas::CutToMask(std::span<Color> layer, std::span<const Color> mask) {
  if (mask.size() > layer.size()) return false;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i].a < kNothing) layer[i].a = 0;
  }
  return true;
}

bool NailCanvas::BeginLayer(std::span<Color> layer, std::span<const Color> mask, Footprint footprint) {
  const size_t n = static_cast<size_t>(_size) * _size;
  if (_size == 0 || layer.size() != n) return false;
  if (footprint.width < 1 || footprint.pixels.size() % footprint.width != 0) return false;
  // Just the direction is set; the phase carries on, so a hint fading out at 0.6 turns and rises
  // from 0.6.
  _isAdd = true;
  // The cut below works in place, while the count and the hint need the alphas from before it.
  const std::vector<Color> uncut(layer.begin(), layer.end());
  CutToMask(layer, mask);
  _targetColorArray.assign(layer.begin(), layer.end());
  _needPaintCount = CalculateNeedPaintCount(uncut);
  _brushSize = footprint.width;
  _brushSizeHalf = _brushSize / 2;
  _paintedIndex.assign(n, 0);
  paintedCount_ = 0;
  toPaint_.resize(n);
  for (size_t i = 0; i < n; ++i) toPaint_[i] = _targetColorArray[i].a >= kNothing;
  runs_.clear();
  // One start per row plus a closing one, so that row r can read runStart_[r + 1]. A row with
  // alphas 0, 1, 1, 0, 1 adds the runs [1, 3) and [4, 5).
  runStart_.assign(1, 0);
  const int footHeight = static_cast<int>(footprint.pixels.size() / footprint.width);
  for (int r = 0; r < footHeight; ++r) {
    const Color* row = footprint.pixels.data() + static_cast<size_t>(r) * _brushSize;
    for (int x = 0; x < _brushSize;) {
      if (row[x].a <= kFootprint) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < _brushSize && row[x].a > kFootprint) ++x;
      runs_.emplace_back(first, x);
    }
    runStart_.push_back(runs_.size());
  }
  // Needs the hint colours filled by CalculateNeedPaintCount. The pairs stay valid during the
  // layer because a committed colour changes just in PaintRun, which drops that pixel's pair.
  palette_.Build(_defaultColorArray, _useTargetColorArray);
  dirty_ = {0, 0, _size, _size};
  return true;
}

int NailCanvas::CalculateNeedPaintCount(std::span<const Color> colorArray) {
  int count = 0;
  Area hint;
  const size_t n = std::min(colorArray.size(), _useTargetColorArray.size());
  for (size_t i = 0; i < n; ++i) {
    const Color c = colorArray[i];
    _useTargetColorArray[i] = Color{c.r * kHintShade, c.g * kHintShade, c.b * kHintShade, c.a};
    if (c.a >= kNothing) ++count;
    // The box takes any non-zero alpha, as the palette does, so a pixel of alpha 0.005 pulses
    // although it is not counted as one to paint.
    if (c.a != 0 && _size > 0) {
      const int x = static_cast<int>(i % _size), y = static_cast<int>(i / _size);
      hint = hint.Union({x, y, x + 1, y + 1});
    }
  }
  hintArea_ = hint;
  return count;
}

int NailCanvas::CalculatePainted() const {
  return static_cast<int>(std::count_if(_paintedIndex.begin(), _paintedIndex.end(), [](uint8_t f) { return f != 0; }));
}

float NailCanvas::Coverage() const {
  if (!HasLayer()) return 0;
  if (_needPaintCount == 0) return 1;
  // Masked pixels are in the divisor: with 100 counted and 20 of them masked, a fully painted
  // layer gives 80 / 100 = 0.8.
  return static_cast<float>(paintedCount_) / static_cast<float>(_needPaintCount);
}

void NailCanvas::Stroke(engine::Vec2 hitUv) {
  if (!HasLayer()) return;
  const int size = _size, half = _brushSizeHalf;
  const int cx = static_cast<int>(hitUv.x * size);
  const int cy = static_cast<int>(hitUv.y * size);
  // Clips the brush window to the canvas. On a canvas of 100 with a brush of 10, centre 2 gives x0
  // = 0 and width 7; a footprint column f lands on f - 3, so columns 0 to 2 fall off the left
  // edge.
  const int x0 = std::clamp(cx - half, 0, size - 1);
  const int y0 = std::clamp(cy - half, 0, size - 1);
  const int width = std::clamp(cx + half, 0, size) - x0;
  const int height = std::clamp(cy + half, 0, size) - y0;
  // The window clamped once more to the footprint: a hit far outside the canvas clamps the
  // window to its edge, beyond the footprint.
  const int xs = std::max(x0, cx - half), xe = std::min(x0 + width, cx - half + _brushSize);
  const int ys = std::max(y0, cy - half), ye = std::min(y0 + height, cy - half + _brushSize);
  const int footRows = static_cast<int>(runStart_.size()) - 1;
  for (int y = ys; y < ye; ++y) {
    // Row of the footprint over canvas row y; it cannot be negative because ys is at least cy -
    // half.
    const int r = y - cy + half;
    if (r >= footRows) break;  // a footprint shorter than wide
    const size_t row = static_cast<size_t>(y) * size;
    for (size_t k = runStart_[r]; k < runStart_[r + 1]; ++k) {
      const int x = std::max(xs, runs_[k].first + cx - half), end = std::min(xe, runs_[k].second + cx - half);
      if (x < end) PaintRun(row, x, end);
    }
  }
  if (width > 0 && height > 0) dirty_ = dirty_.Union({x0, y0, x0 + width, y0 + height});
}

void NailCanvas::PaintRun(size_t row, int x, int end) {
  const uint8_t* unpainted = toPaint_.data() + row;
  while (x < end) {
    // Most of a stroke passes over pixels painted already: skip them eight at a time.
    if (x + 8 <= end) {
      // Copied rather than cast, since the position need not be aligned for a 64-bit read. Zero
      // means that all eight flags are clear; otherwise the pixels are tested singly.
      uint64_t word;
      std::memcpy(&word, unpainted + x, sizeof word);
      if (word == 0) {
        x += 8;
        continue;
      }
    }
    if (unpainted[x]) {
      const size_t i = row + x;
      // Done once per pixel and layer, because the flag is cleared below: going over a
      // half-transparent colour again does not make it stronger.
      _defaultColorArray[i] = Color::Lerp(_defaultColorArray[i], _targetColorArray[i], _targetColorArray[i].a);
      _paintedIndex[i] = 1;
      toPaint_[i] = 0;
      // From here the hint pass skips this pixel, so its new colour reaches the bytes through the
      // dirty box alone.
      palette_.Drop(i);
      ++paintedCount_;
    }
    ++x;
  }
}

std::vector<Color> NailCanvas::ColorGetPixels(std::span<const Color> src, int size, int x, int y, int width,
                                              int height) {
  std::vector<Color> block;
  block.reserve(static_cast<size_t>(std::max(0, width)) * std::max(0, height));
  for (int j = 0; j < height; ++j) {
    // No bounds are checked: the block must lie inside the source array.
    for (int i = 0; i < width; ++i) block.push_back(src[static_cast<size_t>(x + i) + static_cast<size_t>(y + j) * size]);
  }
  return block;
}

void NailCanvas::ColorSetPixels(std::span<const Color> src, int size, int x, int y, int width, int height,
                                std::span<Color> dst) {
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i)
      dst[static_cast<size_t>(x + i) + static_cast<size_t>(y + j) * size] = src[i + static_cast<size_t>(j) * width];
  }
}

void NailCanvas::ComposeArea(const Area& area, bool showHint, uint8_t* bytes) {
  const float tag = _changeTag;
  for (int y = area.y0; y < area.y1; ++y) {
    const size_t row = static_cast<size_t>(y) * _size;
    for (int x = area.x0; x < area.x1; ++x) {
      const size_t i = row + x;
      Color c = _defaultColorArray[i];
      // Worked out directly rather than from the palette, whose shades may still belong to an
      // earlier phase; the shared formula and byte conversion give equal results.
      if (showHint && !_paintedIndex[i]) c = HintShown(c, _useTargetColorArray[i], tag);
      _useColorArray[i] = c;
      const uint32_t v = HintPaletteBytes(c);
      std::memcpy(bytes + i * 4, &v, 4);
    }
  }
}

void NailCanvas::ComposeHint(bool showHint, uint8_t* bytes) {
  // Has to come before the copying, which reads the shades of this phase.
  palette_.Shade(_changeTag, showHint);
  // Locals, so that the byte stores (which may alias anything) do not reload them each pixel.
  const Color* pairShown = palette_.ShownColors().data();
  const uint32_t* pairBytes = palette_.ShownBytes().data();
  const Area a = hintArea_;
  const int size = _size;
  for (int y = a.y0; y < a.y1; ++y) {
    const size_t row = static_cast<size_t>(y) * size;
    const uint16_t* pairs = palette_.Pairs().data() + row;
    Color* shown = _useColorArray.data() + row;
    uint8_t* out = bytes + row * 4;
    for (int x = a.x0; x < a.x1; ++x) {
      const uint16_t pair = pairs[x];
      // kOwn and kNone are the two highest values, so anything below them is an index into the
      // pair arrays.
      if (pair < HintPalette::kOwn) {
        shown[x] = pairShown[pair];
        std::memcpy(out + x * 4, pairBytes + pair, 4);
      } else if (pair == HintPalette::kOwn) {
        const size_t i = row + x;
        shown[x] = showHint ? HintShown(_defaultColorArray[i], _useTargetColorArray[i], _changeTag)
                            : _defaultColorArray[i];
        const uint32_t v = HintPaletteBytes(shown[x]);
        std::memcpy(out + x * 4, &v, 4);
      }
      // kNone: painted, or no hint: the pulse does not change it
    }
  }
}

void NailCanvas::Composed(bool showHint) {
  dirty_ = {};
  hintShownLast_ = showHint;
  tagLast_ = _changeTag;
}

bool NailCanvas::Compose(std::span<uint8_t> rgba, bool showHint) {
  // Returns before Composed, so the dirty box survives for a later call with a large enough
  // buffer.
  if (rgba.size() < _useColorArray.size() * 4) return false;
  // The hint's pixels change with the pulse while it shows, and once more when it goes.
  const bool pulse = (showHint && (!hintShownLast_ || _changeTag != tagLast_)) || (!showHint && hintShownLast_);
  const bool stroked = !dirty_.Empty(), pulsed = pulse && !hintArea_.Empty();
  // Covers freshly painted pixels, which the hint pass leaves out. Where the two areas overlap,
  // unpainted pixels are written twice with the same colour.
  if (stroked) ComposeArea(dirty_, showHint, rgba.data());
  if (pulsed) ComposeHint(showHint, rgba.data());
  Composed(showHint);
  return stroked || pulsed;
}

void NailCanvas::ComposeWhole(bool showHint) {
  for (size_t i = 0; i < _useColorArray.size(); ++i) {
    if (showHint && !_paintedIndex[i]) {
      _useColorArray[i] = HintShown(_defaultColorArray[i], _useTargetColorArray[i], _changeTag);
    } else {
      _useColorArray[i] = _defaultColorArray[i];
    }
  }
  // Clears the dirty box too, so a Compose straight afterwards does not write those pixels to its
  // bytes.
  Composed(showHint);
}

void NailCanvas::AdvancePulse(float seconds) {
  if (_isAdd) {
    _changeTag += seconds;
    // Overshoot is dropped at either end: rising from 0.9 by 0.25 stops at 1, and the next 0.25
    // brings it down to 0.75.
    if (_changeTag >= 1) {
      _changeTag = 1;
      _isAdd = false;
    }
  } else {
    _changeTag -= seconds;
    if (_changeTag <= 0) {
      _changeTag = 0;
      _isAdd = true;
    }
  }
}
