/*
 * Keeps a nail's picture as float arrays on the CPU and writes it into a texture. Init sizes the
 * arrays and must succeed before StartPaint, which takes a layer and a footprint and resets the
 * progress flags. BrushTex then blends layer pixels into the committed colours and widens the
 * dirty rectangle, without touching the texture. FrameUpdate later composes that rectangle, adding
 * the hint over unpainted pixels, uploads it and moves the pulse on.
 */
#include "game/frontend2/hand/nail_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "game/frontend2/hand/nail_shell_control.h"
#include "game/frontend2/hand/paint_texture_handle.h"

namespace {

using engine::Color;

// Below this alpha a layer pixel is not there to paint.
constexpr float kNothing = 0.01f;
// The footprint paints where its alpha is above this.
constexpr float kFootprint = 0.5f;
// The hint shows the design darkened to this.
constexpr float kHintShade = 0.4f;

// The texture's own conversion (lround of the clamped channel times 255), written so that it
// vectorises: for x >= 0, floor(x + 0.5) taken in double is exact and rounds halves up, as lround
// does for positive numbers.
inline uint8_t ToByte(float v) {
  // Clamping first keeps the cast within a byte: 0.5 becomes 127.5, then 128, and 1.2 ends at 255.
  const float x = std::min(std::max(v, 0.0f), 1.0f) * 255.0f;
  return static_cast<uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

}  // namespace

NailControl::Area NailControl::Area::Union(const Area& o) const {
  // An empty area must not take part in the min and max: the default {0, 0, 0, 0} joined with {5,
  // 5, 6, 6} would otherwise stretch back to the origin.
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

std::shared_ptr<engine::Texture2D> NailControl::CreateTexture2D(int size, Color color) {
  auto tex = std::make_shared<engine::Texture2D>(size, size);
  tex->Fill(color);
  tex->Apply();
  return tex;
}

void NailControl::Init(int size) {
  if (size < 1) {
    engine::Log::Error("Hand: a nail canvas of {} pixels cannot be made", size);
    return;
  }
  _size = size;
  _tex = CreateTexture2D(size, _defaultColor);
  if (NailMr) {
    _mat = NailMr->GetMaterial();
    _mat->SetTexture("_MainTex", _tex);
    _mat->SetColor("_Color", Color::White());
  }
  _defaultColorArray = _tex->GetPixels();
  const size_t n = static_cast<size_t>(size) * size;
  _useColorArray.assign(n, Color{0, 0, 0, 0});
  _useTargetColorArray.assign(n, Color{0, 0, 0, 0});
  // Flags of another size would be read out of bounds by the next frame.
  if (_paintedIndex.size() != n) {
    _paintedIndex.assign(n, 0);
    paintedCount_ = 0;
  }
  // The texture already shows the bare colour from its fill, so this can wait until painting
  // starts and FrameUpdate composes.
  dirty_ = {0, 0, size, size};
  hintArea_ = {};
  if (NailShellControl) NailShellControl->Init();
}

void NailControl::StartPaint(std::span<Color> targetColorArray, const std::shared_ptr<engine::Texture2D>& brushTex,
                             bool isShowBlend) {
  const size_t n = static_cast<size_t>(_size) * _size;
  if (_size == 0 || targetColorArray.size() != n) {
    engine::Log::Error("Hand: a layer of {} pixels does not fit the {} x {} canvas; it is not painted",
                       targetColorArray.size(), _size, _size);
    return;
  }
  if (!brushTex) {
    engine::Log::Error("Hand: the brush has no footprint; the layer is not painted");
    return;
  }
  _isShowBlend = isShowBlend;
  _isShowBlend2 = true;
  _isCanPaint = true;
  _isAdd = true;
  // Only a view is kept, so the caller's storage must stay alive and in place while strokes read
  // it.
  _targetColorArray = targetColorArray;
  // Copied before the mask alters the layer in place, because the hint and the needed count come
  // from the unmasked design. Pixels the mask makes transparent therefore still count in the
  // divisor of the painted fraction.
  const std::vector<Color> copy(targetColorArray.begin(), targetColorArray.end());
  if (PaintTextureHandle::Instance) PaintTextureHandle::Instance->MaskColor(targetColorArray, 0);
  _needPaintCount = CalculateNeedPaintCount(copy);
  // The footprint is treated as a square with this side; its height is not checked.
  _brushSize = brushTex->Width();
  _brushSizeHalf = _brushSize / 2;
  _brushColorArray = brushTex->GetPixels();
  // Only the progress restarts. Colours committed by earlier layers stay, so the new layer blends
  // on top of them.
  _paintedIndex.assign(n, 0);
  paintedCount_ = 0;
  // The previous layer's hint may lie outside the new one's area, so the whole canvas is composed
  // once.
  dirty_ = {0, 0, _size, _size};
  if (NailShellControl) NailShellControl->_isPainting = true;
}

int NailControl::CalculateNeedPaintCount(std::span<const Color> colorArray) {
  int count = 0;
  Area hint;
  const size_t n = std::min(colorArray.size(), _useTargetColorArray.size());
  for (size_t i = 0; i < n; ++i) {
    const Color c = colorArray[i];
    _useTargetColorArray[i] = Color{c.r * kHintShade, c.g * kHintShade, c.b * kHintShade, c.a};
    if (c.a >= kNothing) ++count;
    // Wider than the count's test on purpose of coverage: a pixel with alpha 0.005 is not needed
    // for completion but still tints the hint, so its area must include it.
    if (c.a != 0 && _size > 0) {
      const int x = static_cast<int>(i % _size), y = static_cast<int>(i / _size);
      hint = hint.Union({x, y, x + 1, y + 1});
    }
  }
  hintArea_ = hint;
  return count;
}

int NailControl::CalculatePainted() const {
  return static_cast<int>(std::count_if(_paintedIndex.begin(), _paintedIndex.end(), [](uint8_t f) { return f != 0; }));
}

float NailControl::BrushTex(engine::Vec2 hitUv) {
  if (!_isCanPaint || _targetColorArray.empty()) return 0;
  const int size = _size, half = _brushSizeHalf;
  const int cx = static_cast<int>(hitUv.x * size);
  const int cy = static_cast<int>(hitUv.y * size);
  // With size 256, a 32 pixel footprint and u = 0.02, cx is 5, so the window runs from 0 (clamped
  // from -11) to 21, and canvas column 0 reads footprint column 11.
  const int x0 = std::clamp(cx - half, 0, size - 1);
  const int y0 = std::clamp(cy - half, 0, size - 1);
  const int width = std::clamp(cx + half, 0, size) - x0;
  const int height = std::clamp(cy + half, 0, size) - y0;
  // The window clamped once more to the footprint: a hit far outside the canvas clamps the
  // window to its edge, beyond the footprint.
  const int xs = std::max(x0, cx - half), xe = std::min(x0 + width, cx - half + _brushSize);
  const int ys = std::max(y0, cy - half), ye = std::min(y0 + height, cy - half + _brushSize);
  for (int y = ys; y < ye; ++y) {
    // Offset by half - cx so that the footprint row can be indexed with the canvas x directly.
    const Color* foot = _brushColorArray.data() + static_cast<size_t>(y - cy + half) * _brushSize + (half - cx);
    const size_t row = static_cast<size_t>(y) * size;
    uint8_t* painted = _paintedIndex.data() + row;
    const Color* target = _targetColorArray.data() + row;
    Color* committed = _defaultColorArray.data() + row;
    for (int x = xs; x < xe; ++x) {
      // The flag lets each pixel blend once per layer. Without it, overlapping strokes would build
      // up a translucent layer (alpha 0.5 twice covers 0.75) and count the same pixel again.
      if (painted[x] || foot[x].a <= kFootprint || target[x].a < kNothing) continue;
      committed[x] = Color::Lerp(committed[x], target[x], target[x].a);
      painted[x] = 1;
      ++paintedCount_;
    }
  }
  if (width > 0 && height > 0) dirty_ = dirty_.Union({x0, y0, x0 + width, y0 + height});
  // A layer with nothing to paint is done at once (a quotient of 0 by 0 would never pass 0.9).
  if (_needPaintCount == 0) return 1;
  return static_cast<float>(paintedCount_) / static_cast<float>(_needPaintCount);
}

std::vector<Color> NailControl::ColorGetPixels(std::span<const Color> src, int size, int x, int y, int width,
                                               int height) {
  std::vector<Color> block;
  block.reserve(static_cast<size_t>(std::max(0, width)) * std::max(0, height));
  for (int j = 0; j < height; ++j) {
    // Nothing is bounds-checked, so the block must lie inside the source: with size 4, block (1,
    // 2) starts at index 1 + 2 * 4 = 9.
    for (int i = 0; i < width; ++i) block.push_back(src[static_cast<size_t>(x + i) + static_cast<size_t>(y + j) * size]);
  }
  return block;
}

void NailControl::ColorSetPixels(std::span<const Color> src, int size, int x, int y, int width, int height,
                                 std::span<Color> dst) {
  for (int j = 0; j < height; ++j) {
    // The source is packed at `width` per row while the destination steps by `size`; the block
    // must fit in both.
    for (int i = 0; i < width; ++i)
      dst[static_cast<size_t>(x + i) + static_cast<size_t>(y + j) * size] = src[i + static_cast<size_t>(j) * width];
  }
}

void NailControl::Compose(const Area& area, bool showHint) {
  uint8_t* bytes = _tex->Data().data();
  const float tag = _changeTag;
  for (int y = area.y0; y < area.y1; ++y) {
    const size_t row = static_cast<size_t>(y) * _size;
    for (int x = area.x0; x < area.x1; ++x) {
      const size_t i = row + x;
      Color c = _defaultColorArray[i];
      if (showHint && !_paintedIndex[i]) {
        const Color h = _useTargetColorArray[i];
        // The hint's strength is its own alpha times the pulse, so alpha 0.8 at phase 0.5 moves
        // the colour 0.4 of the way. Painted pixels skip this and show their committed colour.
        c = Color::Lerp(c, h, h.a * tag);
      }
      _useColorArray[i] = c;
      uint8_t* p = bytes + i * 4;
      p[0] = ToByte(c.r);
      p[1] = ToByte(c.g);
      p[2] = ToByte(c.b);
      p[3] = ToByte(c.a);
    }
  }
}

void NailControl::Uploaded(bool showHint) {
  dirty_ = {};
  hintShownLast_ = showHint;
  // Stored before the phase moves: the next frame compares the two to see that the hint must be
  // redrawn, and storing it afterwards would freeze the hint.
  tagLast_ = _changeTag;
  // The hint fades in over 1 s and out over 1 s, also while it is hidden.
  if (_isAdd) {
    _changeTag += engine::Time::DeltaTime();
    // Overshoot is dropped at the turn: phase 0.95 plus a 0.1 s frame gives 1, and the next frame
    // starts down from there.
    if (_changeTag >= 1) {
      _changeTag = 1;
      _isAdd = false;
    }
  } else {
    _changeTag -= engine::Time::DeltaTime();
    if (_changeTag <= 0) {
      _changeTag = 0;
      _isAdd = true;
    }
  }
}

void NailControl::BlendTextureChange() {
  if (!_tex) return;
  const bool showHint = _isShowBlend && _isShowBlend2;
  Area area = dirty_;
  // The hint's pixels change with the pulse while it shows, and once more when it goes.
  if ((showHint && (!hintShownLast_ || _changeTag != tagLast_)) || (!showHint && hintShownLast_))
    area = area.Union(hintArea_);
  // With nothing changed the upload is skipped, but Uploaded still runs so that the pulse keeps
  // time.
  if (!area.Empty()) {
    Compose(area, showHint);
    _tex->Apply();
  }
  Uploaded(showHint);
}

void NailControl::BlendTextureChangeWhole() {
  if (!_tex) return;
  const bool showHint = _isShowBlend && _isShowBlend2;
  for (size_t i = 0; i < _useColorArray.size(); ++i) {
    if (showHint && !_paintedIndex[i]) {
      // The blend must stay equal to the one in Compose, since this result is the reference for
      // it.
      _useColorArray[i] = Color::Lerp(_defaultColorArray[i], _useTargetColorArray[i],
                                      _useTargetColorArray[i].a * _changeTag);
    } else {
      _useColorArray[i] = _defaultColorArray[i];
    }
  }
  _tex->SetPixels(_useColorArray);
  _tex->Apply();
  Uploaded(showHint);
}

void NailControl::FrameUpdate() {
  if (NailShellControl) NailShellControl->FrameUpdate();
  if (_isCanPaint) BlendTextureChange();
}

// Sets only the temporary switch; the hint also needs the layer's own permission, and StartPaint
// turns this switch on again.
void NailControl::SetShowBlend(bool isShowBlend) { _isShowBlend2 = isShowBlend; }

void NailControl::EndPaint() {
  // After a successful StartPaint this does nothing, as the shell's flag was already set there.
  if (!_isCanPaint && NailShellControl) NailShellControl->_isPainting = true;
}
