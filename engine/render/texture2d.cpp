/*
 * Keeps RGBA8 pixels in one byte array, bottom row first, and reads, writes, samples and copies
 * them there. Pixel x, y starts at byte (y * width + x) * 4. Colours become bytes through ToByte
 * on the way in. Pixel writes, block writes and fills leave the version alone, so a caller ends a
 * run of them with Apply, while resizing and assignment raise it themselves.
 */
#include "engine/render/texture2d.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

std::atomic<uint64_t> nextInstanceId{1};

// Clamping comes first because a byte cannot hold the excess: 1.5 would give 383 or so and wrap to
// a dark value. 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// The remainder of a negative index is negative in C++, so Repeat adds n: with n = 4, -1 stays -1
// and then becomes 3. Clamp turns the same -1 into 0.
int WrapIndex(int i, int n, WrapMode mode) {
  if (mode == WrapMode::Repeat) {
    int m = i % n;
    return m < 0 ? m + n : m;
  }
  return std::clamp(i, 0, n - 1);
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      instanceId_(nextInstanceId++),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

// The version is not copied but starts at 1; the fresh id already sets the copy apart.
Texture2D::Texture2D(const Texture2D& other)
    : Asset(other),
      width_(other.width_),
      height_(other.height_),
      instanceId_(nextInstanceId++),
      pixels_(other.pixels_),
      filter_(other.filter_),
      wrap_(other.wrap_) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
  if (this == &other) return *this;
  Asset::operator=(other);
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  filter_ = other.filter_;
  wrap_ = other.wrap_;
  // The id stays the same, so the raised version is what tells the renderer that its upload is out
  // of date.
  ++version_;
  return *this;
}

Texture2D::~Texture2D() = default;

// Old pixels are dropped, not rescaled, and spans taken from Data() before the call may no longer
// be used.
void Texture2D::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  ++version_;
}

Color Texture2D::GetPixel(int x, int y) const {
  x = WrapIndex(x, width_, wrap_);
  y = WrapIndex(y, height_, wrap_);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color c) {
  // Unlike reads, writes outside the texture are dropped, whatever the wrap mode.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Texel centres sit at (i + 0.5) / size, as a GPU samples them.
  const float fx = u * width_ - 0.5f;
  const float fy = v * height_ - 0.5f;
  // floor, not a plain cast, keeps the weights within 0 to 1 left of the first centre: at width 4,
  // u = 0 gives fx = -0.5, x0 = -1 and tx = 0.5, and GetPixel then clamps or wraps the -1.
  const float x0f = std::floor(fx);
  const float y0f = std::floor(fy);
  const float tx = fx - x0f;
  const float ty = fy - y0f;
  const int x0 = static_cast<int>(x0f);
  const int y0 = static_cast<int>(y0f);
  const Color c00 = GetPixel(x0, y0);
  const Color c10 = GetPixel(x0 + 1, y0);
  const Color c01 = GetPixel(x0, y0 + 1);
  const Color c11 = GetPixel(x0 + 1, y0 + 1);
  const Color bottom = c00 + (c10 - c00) * tx;
  const Color top = c01 + (c11 - c01) * tx;
  return bottom + (top - bottom) * ty;
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  std::vector<Color> out;
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) {
    Log::Error("Texture2D: GetPixels block {}x{} at ({}, {}) lies outside the {}x{} texture", w, h, x, y,
               width_, height_);
    return out;
  }
  out.reserve(static_cast<size_t>(w) * h);
  for (int j = 0; j < h; ++j) {
    const uint8_t* p = &pixels_[(static_cast<size_t>(y + j) * width_ + x) * 4];
    for (int i = 0; i < w; ++i, p += 4) out.push_back(Color::FromBytes(p[0], p[1], p[2], p[3]));
  }
  return out;
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
  // Everything is checked before the first write, so a refused block leaves the texture unchanged.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_ ||
      colors.size() != static_cast<size_t>(w) * h) {
    Log::Error("Texture2D: SetPixels block {}x{} at ({}, {}) with {} colours does not fit the {}x{} texture",
               w, h, x, y, colors.size(), width_, height_);
    return;
  }
  size_t k = 0;
  for (int j = 0; j < h; ++j) {
    uint8_t* p = &pixels_[(static_cast<size_t>(y + j) * width_ + x) * 4];
    for (int i = 0; i < w; ++i, p += 4) {
      const Color& c = colors[k++];
      p[0] = ToByte(c.r);
      p[1] = ToByte(c.g);
      p[2] = ToByte(c.b);
      p[3] = ToByte(c.a);
    }
  }
}

void Texture2D::Fill(Color c) {
  const uint8_t texel[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], texel, 4);
}

bool Texture2D::ReadPixels(Rect source, int destX, int destY) {
  Renderer& renderer = Renderer::Current();
  const int frameW = renderer.FrameWidth();
  const int frameH = renderer.FrameHeight();
  if (frameW <= 0 || frameH <= 0) {
    Log::Error("Texture2D: ReadPixels found no drawn frame (drawing is off)");
    return false;
  }
  // Source and destination are clipped together so that each copied pixel keeps its offset.
  int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  int dx = destX, dy = destY;
  const int origW = w, origH = h;
  // Moves both starts by the larger shortfall: s = -5, d = 2, size = 10 becomes s = 0, d = 7, size
  // = 5.
  auto clipLow = [](int& s, int& d, int& size) {
    int cut = std::max({0, -s, -d});
    s += cut;
    d += cut;
    size -= cut;
  };
  clipLow(sx, dx, w);
  clipLow(sy, dy, h);
  // The upper limits need the starts already moved, so this follows both clipLow calls. With no
  // overlap the result is zero or negative, and the call succeeds without copying.
  w = std::min({w, frameW - sx, width_ - dx});
  h = std::min({h, frameH - sy, height_ - dy});
  if (w != origW || h != origH) {
    Log::Warning(
        "Texture2D: ReadPixels rectangle {}x{} at ({}, {}) reaches outside the {}x{} frame or the {}x{} "
        "texture; only the overlap is copied",
        origW, origH, source.x, source.y, frameW, frameH, width_, height_);
  }
  if (w <= 0 || h <= 0) return true;
  std::vector<uint8_t> rows;
  if (!renderer.ReadFramePixels(sx, sy, w, h, rows)) return false;
  // rows is packed at w pixels a row, the texture at width_, so each row is copied on its own.
  for (int j = 0; j < h; ++j) {
    std::memcpy(&pixels_[(static_cast<size_t>(dy + j) * width_ + dx) * 4],
                &rows[static_cast<size_t>(j) * w * 4], static_cast<size_t>(w) * 4);
  }
  return true;
}

RenderTexture::RenderTexture(int width, int height, Color clearColor)
    : Texture2D(width, height), clearColor_(clearColor) {
  Fill(clearColor_);
}

void RenderTexture::Clear() {
  Fill(clearColor_);
  Apply();
}

void RenderTexture::Reinitialize(int width, int height) {
  Resize(width, height);
  Fill(clearColor_);
}

}  // namespace engine
