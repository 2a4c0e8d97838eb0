/*
 * Paints on a grid of float colours stored premultiplied by alpha, through a movable frame that
 * maps pixels to drawing units. The shape and paint calls find the pixels to visit with
 * PixelRange, evaluate their functions at each pixel's point and blend with Over, which takes
 * straight colours. Composite, Blit and Paste combine whole canvases and work on premultiplied
 * values directly. ToBytes converts back to straight alpha for WritePng.
 */
#include "content/generator/canvas.h"

#include <cmath>

#include "engine/render/texture2d.h"

namespace contentgen {

// The starting pixel size makes the canvas one unit wide and one tall, whatever its pixel counts.
Canvas::Canvas(int w, int h)
    : width_(std::max(w, 1)),
      height_(std::max(h, 1)),
      pixel_{1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)},
      px_(static_cast<size_t>(width_) * height_, Color::Clear()) {}

void Canvas::SetFrame(Vec2 origin, Vec2 pixel) {
  origin_ = origin;
  pixel_ = pixel;
}

void Canvas::SetFrameRect(Vec2 lo, Vec2 hi) {
  SetFrame(lo, (hi - lo) / Vec2{static_cast<float>(width_), static_cast<float>(height_)});
}

void Canvas::Fill(Color c) {
  const Color p{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
  std::fill(px_.begin(), px_.end(), p);
}

// `s` is straight and the stored pixel premultiplied, so only `s` is multiplied by alpha: white at
// half coverage over clear stores 0.5 in all four channels. The index is not checked.
void Canvas::Over(size_t i, Color s, float coverage) {
  const float a = std::clamp(s.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Color& d = px_[i];
  const float k = 1.0f - a;
  d = {s.r * a + d.r * k, s.g * a + d.g * k, s.b * a + d.b * k, a + d.a * k};
}

// The ranges include both ends, and come out empty (x1 < x0) for a box far off the canvas.
void Canvas::PixelRange(Bounds b, int& x0, int& y0, int& x1, int& y1) const {
  // Pixels whose centres may lie within one pixel of the box.
  auto toPixel = [&](float v, float o, float s) { return (v - o) / s - 0.5f; };
  float fx0 = toPixel(b.min.x, origin_.x, pixel_.x), fx1 = toPixel(b.max.x, origin_.x, pixel_.x);
  float fy0 = toPixel(b.min.y, origin_.y, pixel_.y), fy1 = toPixel(b.max.y, origin_.y, pixel_.y);
  // A negative pixel size flips an axis and with it the order of the ends.
  if (fx0 > fx1) std::swap(fx0, fx1);
  if (fy0 > fy1) std::swap(fy0, fy1);
  auto clampi = [](float v, int hi) {
    // Clamping while still a float keeps huge bounds from overflowing the int. The limits lie
    // outside the canvas on purpose: at width 100 a box far to the right gives x0 = 101 and x1 =
    // 99, hence no pixels.
    return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(hi) + 1));
  };
  x0 = std::max(clampi(std::floor(fx0) - 1, width_), 0);
  x1 = std::min(clampi(std::ceil(fx1) + 1, width_), width_ - 1);
  y0 = std::max(clampi(std::floor(fy0) - 1, height_), 0);
  y1 = std::min(clampi(std::ceil(fy1) + 1, height_), height_ - 1);
}

// There is no shape to limit the paint, so it also reaches the margin that PixelRange adds around
// `bounds`.
void Canvas::Paint(const std::function<Color(Vec2)>& paint, Bounds bounds, float opacity) {
  int x0, y0, x1, y1;
  PixelRange(bounds, x0, y0, x1, y1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      Over(static_cast<size_t>(y) * width_ + x, paint(PointAt(x, y)), opacity);
    }
  }
}

void Canvas::FillShape(const Sdf& shape, Color c, Bounds bounds) {
  const float px = PixelSize();
  int x0, y0, x1, y1;
  PixelRange(bounds, x0, y0, x1, y1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Distances are in frame units; dividing by px makes the edge one pixel wide. At d = px / 4
      // the coverage is 0.25.
      const float cov = sdf::Coverage(shape(PointAt(x, y)), px);
      if (cov > 0) Over(static_cast<size_t>(y) * width_ + x, c, cov);
    }
  }
}

void Canvas::FillShapeWith(const Sdf& shape, const std::function<Color(Vec2)>& paint, Bounds bounds) {
  const float px = PixelSize();
  int x0, y0, x1, y1;
  PixelRange(bounds, x0, y0, x1, y1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec2 p = PointAt(x, y);
      const float cov = sdf::Coverage(shape(p), px);
      if (cov > 0) Over(static_cast<size_t>(y) * width_ + x, paint(p), cov);
    }
  }
}

void Canvas::Composite(const Canvas& top, float opacity) {
  // Pixels are paired by index, so both canvases need the same width for their rows to line up.
  const size_t n = std::min(px_.size(), top.px_.size());
  for (size_t i = 0; i < n; ++i) {
    const Color s = top.px_[i] * opacity;
    const float k = 1.0f - s.a;
    Color& d = px_[i];
    d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
  }
}

// Visits the whole canvas, since what lies outside the shape has to be cut away.
void Canvas::Mask(const Sdf& shape) {
  const float px = PixelSize();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      px_[static_cast<size_t>(y) * width_ + x] =
          px_[static_cast<size_t>(y) * width_ + x] * sdf::Coverage(shape(PointAt(x, y)), px);
    }
  }
}

void Canvas::Recolor(const std::function<Color(Color)>& f) {
  for (Color& p : px_) {
    // Skipping empty pixels avoids a division by zero, and means `f` cannot colour them. It
    // receives and returns straight colours, and may change alpha.
    if (p.a <= 0) continue;
    const Color s = f(Color{p.r / p.a, p.g / p.a, p.b / p.a, p.a});
    p = {s.r * s.a, s.g * s.a, s.b * s.a, s.a};
  }
}

Color Canvas::At(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return px_[static_cast<size_t>(y) * width_ + x];
}

Color Canvas::Sample(float u, float v) const {
  // Pixel centres sit at halves: at width 4, u = 0.5 gives fx = 1.5, an even mix of columns 1 and
  // 2. At u = 0, fx is -0.5 and At repeats the edge column for the index -1.
  const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
  const float tx = fx - x, ty = fy - y;
  const Color a = At(x, y) * (1 - tx) + At(x + 1, y) * tx;
  const Color b = At(x, y + 1) * (1 - tx) + At(x + 1, y + 1) * tx;
  return a * (1 - ty) + b * ty;
}

void Canvas::Blit(const Canvas& src, int x0, int y0, int w, int h) {
  for (int y = std::max(y0, 0); y < std::min(y0 + h, height_); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x0 + w, width_); ++x) {
      // Samples at the centre of each target pixel: 4 columns drawn into 2 start at u = 0.25, the
      // mean of columns 0 and 1.
      const Color s = src.Sample((x - x0 + 0.5f) / w, (y - y0 + 0.5f) / h);
      const float k = 1.0f - s.a;
      Color& d = px_[static_cast<size_t>(y) * width_ + x];
      d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
    }
  }
}

// Replaces pixels without blending, so transparent parts of `src` erase what was there.
void Canvas::Paste(const Canvas& src, int x0, int y0) {
  for (int y = std::max(y0, 0); y < std::min(y0 + src.height_, height_); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x0 + src.width_, width_); ++x) {
      px_[static_cast<size_t>(y) * width_ + x] = src.px_[static_cast<size_t>(y - y0) * src.width_ + (x - x0)];
    }
  }
}

std::vector<uint8_t> Canvas::ToBytes() const {
  const size_t n = px_.size();
  std::vector<uint8_t> out(n * 4, 0);
  std::vector<uint8_t> known(n, 0);
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  bool anyTransparent = false;
  for (size_t i = 0; i < n; ++i) {
    const Color& c = px_[i];
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    // Alpha that would round to byte 0 counts as transparent, which also keeps 1 / a bounded.
    if (a * 255.0f >= 0.5f) {
      const float inv = 1.0f / a;
      uint8_t* o = &out[i * 4];
      o[0] = byte(c.r * inv);
      o[1] = byte(c.g * inv);
      o[2] = byte(c.b * inv);
      o[3] = byte(a);
      known[i] = 1;
    } else {
      anyTransparent = true;
    }
  }
  if (!anyTransparent) return out;
  // Transparent pixels take the colour of their nearest drawn neighbour (alpha stays 0), so that a
  // filtered texture fades an edge into its own colour rather than into black. The search starts
  // from the drawn pixels next to a transparent one.
  const int w = width_, h = height_;
  std::vector<uint32_t> queue;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      if (known[i] && ((x > 0 && !known[i - 1]) || (x + 1 < w && !known[i + 1]) || (y > 0 && !known[i - w]) ||
                       (y + 1 < h && !known[i + w]))) {
        queue.push_back(static_cast<uint32_t>(i));
      }
    }
  }
  // All starting pixels are queued first, so colour spreads outwards in rings, counted in steps to
  // the four neighbours. If nothing was drawn the queue is empty and the bytes stay zero.
  for (size_t head = 0; head < queue.size(); ++head) {
    const size_t i = queue[head];
    const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
    // At the borders these indices wrap or land in another row, so `inside` must be tested before
    // they are used.
    const size_t next[4] = {i - 1, i + 1, i - w, i + w};
    const bool inside[4] = {x > 0, x + 1 < w, y > 0, y + 1 < h};
    for (int k = 0; k < 4; ++k) {
      if (!inside[k] || known[next[k]]) continue;
      // Marking on queueing, not on removal, stops a pixel from being queued twice.
      known[next[k]] = 1;
      std::copy_n(&out[i * 4], 3, &out[next[k] * 4]);
      queue.push_back(static_cast<uint32_t>(next[k]));
    }
  }
  return out;
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
  engine::Texture2D texture(width_, height_);
  // PNG holds straight alpha, so the premultiplied pixels have to pass through ToBytes first.
  std::vector<uint8_t> bytes = ToBytes();
  std::copy(bytes.begin(), bytes.end(), texture.Data().begin());
  return texture.WritePng(file);
}

}  // namespace contentgen
