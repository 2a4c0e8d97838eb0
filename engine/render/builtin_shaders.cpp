#include "engine/render/builtin_shaders.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// Rounds as std::lround would for 0..255, without the library call (this runs per channel).
uint8_t ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

// std::floor without the library call that baseline x86-64 makes of it.
int FloorToInt(float f) {
  const int i = static_cast<int>(f);
  return f < static_cast<float>(i) ? i - 1 : i;
}

void Store(uint8_t* p, Color c) {
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Color Load(const uint8_t* p) { return Color::FromBytes(p[0], p[1], p[2], p[3]); }

// Texture2D::GetPixelBilinear on the raw bytes, without a call and four colour conversions per
// texel: blits sample once or twice per pixel. Same texel-centre convention and wrap modes.
class Sampler {
 public:
  explicit Sampler(const Texture2D& t)
      : data_(t.Data().data()), w_(t.Width()), h_(t.Height()), repeat_(t.Wrap() == WrapMode::Repeat) {}

  /// Two neighbouring texels along one axis and the weight of the second: byte offsets into a
  /// row for u, row numbers for v.
  struct Tap {
    int a = 0, b = 0;
    float t = 0;
  };
  Tap TapU(float u) const {
    const float f = u * w_ - 0.5f;
    const int i = FloorToInt(f);
    return {Index(i, w_) * 4, Index(i + 1, w_) * 4, f - static_cast<float>(i)};
  }
  Tap TapV(float v) const {
    const float f = v * h_ - 0.5f;
    const int i = FloorToInt(f);
    return {Index(i, h_), Index(i + 1, h_), f - static_cast<float>(i)};
  }
  const uint8_t* Row(int y) const { return data_ + static_cast<size_t>(y) * w_ * 4; }

  Color Sample(float u, float v) const {
    const float fx = u * w_ - 0.5f, fy = v * h_ - 0.5f;
    const int x0 = FloorToInt(fx), y0 = FloorToInt(fy);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const int xa = Index(x0, w_), xb = Index(x0 + 1, w_);
    const uint8_t* rowA = data_ + static_cast<size_t>(Index(y0, h_)) * w_ * 4;
    const uint8_t* rowB = data_ + static_cast<size_t>(Index(y0 + 1, h_)) * w_ * 4;
    float out[4];
    for (int c = 0; c < 4; ++c) {
      const float bottom = rowA[xa * 4 + c] + (rowA[xb * 4 + c] - rowA[xa * 4 + c]) * tx;
      const float top = rowB[xa * 4 + c] + (rowB[xb * 4 + c] - rowB[xa * 4 + c]) * tx;
      out[c] = (bottom + (top - bottom) * ty) * (1.0f / 255.0f);
    }
    return {out[0], out[1], out[2], out[3]};
  }

 private:
  int Index(int i, int n) const {
    if (repeat_) {
      const int m = i % n;
      return m < 0 ? m + n : m;
    }
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
  }

  const uint8_t* data_;
  int w_, h_;
  bool repeat_;
};

// "Reset": the unpainted nail. Every pixel becomes _MainTex (sampled at the pixel's own texture
// coordinate) times _Color; without _MainTex, plain _Color. It overwrites, never blends, so one
// pass leaves the same pixels as any number of passes.
//
// A wipe is ten passes into each of five targets, and a textured pass costs a bilinear sample per
// pixel, so the last textured result is kept and copied while texture (id and applied version),
// tint and size are the same. Like the GPU, a blit sees a texture's pixels as last applied.
struct ResetCache {
  uint64_t texture = 0, version = 0;
  int width = 0, height = 0;
  Color tint = Color::Clear();
  std::vector<uint8_t> pixels;
};

ResetCache& TheResetCache() {
  static ResetCache cache;
  return cache;
}

const StaticReset kResetCacheReset("ResetShaderCache", [] { TheResetCache() = ResetCache{}; });

void ResetBlit(const Material& m, Texture2D& target) {
  const Color tint = m.GetColor("_Color", Color::White());
  const auto main = m.GetTexture("_MainTex");
  const int w = target.Width(), h = target.Height();
  uint8_t* data = target.Data().data();
  if (!main) {
    uint8_t texel[4];
    Store(texel, tint);
    // One row by texel, the others by copying it: close to the speed of a memory fill.
    for (int x = 0; x < w; ++x) std::memcpy(data + x * 4, texel, 4);
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 1; y < h; ++y) std::memcpy(data + y * row, data, row);
    return;
  }
  ResetCache& cache = TheResetCache();
  if (cache.texture == main->InstanceId() && cache.version == main->Version() && cache.width == w &&
      cache.height == h && cache.tint == tint) {
    std::memcpy(data, cache.pixels.data(), cache.pixels.size());
    return;
  }
  // The target's pixels form a regular grid, so each column's texels and weight are found once.
  const Sampler sampler(*main);
  std::vector<Sampler::Tap> columns(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) columns[x] = sampler.TapU((x + 0.5f) / w);
  const float scale[4] = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f};
  for (int y = 0; y < h; ++y) {
    const Sampler::Tap row = sampler.TapV((y + 0.5f) / h);
    const uint8_t* rowA = sampler.Row(row.a);
    const uint8_t* rowB = sampler.Row(row.b);
    uint8_t* p = data + static_cast<size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x, p += 4) {
      const Sampler::Tap& col = columns[x];
      for (int c = 0; c < 4; ++c) {
        const float bottom = rowA[col.a + c] + (rowA[col.b + c] - rowA[col.a + c]) * col.t;
        const float top = rowB[col.a + c] + (rowB[col.b + c] - rowB[col.a + c]) * col.t;
        p[c] = ToByte((bottom + (top - bottom) * row.t) * scale[c]);
      }
    }
  }
  cache = {main->InstanceId(), main->Version(), w, h, tint, {target.Data().begin(), target.Data().end()}};
}

// Whether sampling `stamp` beyond its edges can give coverage: a repeating stamp, or a clamped one
// whose border texels are not all transparent (they then extend over the whole target). A
// whole-nail stamp is made that way: opaque to its edges.
bool StampReachesBeyondEdges(const Texture2D& stamp) {
  if (stamp.Wrap() == WrapMode::Repeat) return true;
  const int w = stamp.Width(), h = stamp.Height();
  const auto data = stamp.Data();
  auto alpha = [&](int x, int y) { return data[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
  for (int x = 0; x < w; ++x) {
    if (alpha(x, 0) || alpha(x, h - 1)) return true;
  }
  for (int y = 0; y < h; ++y) {
    if (alpha(0, y) || alpha(w - 1, y)) return true;
  }
  return false;
}

// "Brush": stamps a design through a stamp texture, over what the target holds.
//   _BGTex    the design, placed by the target's own texture coordinates (so it lines up with the
//             nail); absent: plain _Color
//   _Color    tints the design (default white)
//   _BrushTex the stamp; its alpha is the coverage; absent: a square of full coverage
//   _UV       xy: centre of the stamp in the target's texture coordinates
//   _Size     the stamp spans 1 / _Size of the target in each direction (3.5: about 29 %, 5.5:
//             about 18 %, 0.5: twice the target, so a decal at the centre covers the nail)
// Each pixel p inside the stamp: k = coverage x design alpha; p.rgb = lerp(p.rgb, design.rgb, k),
// p.a = k + p.a x (1 - k). Pixels outside the stamp, or with k = 0, keep their bytes.
struct BrushPass {
  float size = 1;
  Vec2 centre{0.5f, 0.5f};
  Color tint = Color::White();
  std::shared_ptr<Texture2D> design, stamp;
  int x0 = 0, x1 = -1, y0 = 0, y1 = -1;  // pixels the stamp can reach, inclusive
};

// The stamp's parameters and the pixels it can reach; false (after a warning) for a size that
// stamps nothing.
bool PrepareBrush(const Material& m, const Texture2D& target, BrushPass& pass) {
  pass.size = m.GetFloat("_Size", 1.0f);
  if (!(pass.size > 0.0f) || !std::isfinite(pass.size)) {
    Log::Warning("Brush: material '{}' has _Size {}; nothing stamped", m.Path(), pass.size);
    return false;
  }
  const Vec4 uvVec = m.GetVector("_UV", Vec4{0.5f, 0.5f, 0, 0});
  pass.centre = {uvVec.x, uvVec.y};
  pass.tint = m.GetColor("_Color", Color::White());
  pass.design = m.GetTexture("_BGTex");
  pass.stamp = m.GetTexture("_BrushTex");
  const int w = target.Width(), h = target.Height();
  pass.x0 = 0, pass.x1 = w - 1, pass.y0 = 0, pass.y1 = h - 1;
  if (!pass.stamp || !StampReachesBeyondEdges(*pass.stamp)) {
    // Pixel centres (i + 0.5) / n inside [centre - 0.5 / size, centre + 0.5 / size].
    const float half = 0.5f / pass.size;
    auto lo = [](float c, float half, int n) { return static_cast<int>(std::ceil((c - half) * n - 0.5f)); };
    auto hi = [](float c, float half, int n) { return static_cast<int>(std::floor((c + half) * n - 0.5f)); };
    pass.x0 = std::max(pass.x0, lo(pass.centre.x, half, w));
    pass.x1 = std::min(pass.x1, hi(pass.centre.x, half, w));
    pass.y0 = std::max(pass.y0, lo(pass.centre.y, half, h));
    pass.y1 = std::min(pass.y1, hi(pass.centre.y, half, h));
  }
  return true;
}

// The blend of one pixel, shared by both versions so that they store the same bytes.
void BlendInto(uint8_t* p, Color src, float k) {
  const Color dst = Load(p);
  Store(p, {dst.r + (src.r - dst.r) * k, dst.g + (src.g - dst.g) * k, dst.b + (src.b - dst.b) * k,
            k + dst.a * (1.0f - k)});
}

}  // namespace

void BrushBlitStraightforward(const Material& m, Texture2D& target) {
  BrushPass pass;
  if (!PrepareBrush(m, target, pass)) return;
  const int w = target.Width(), h = target.Height();
  uint8_t* data = target.Data().data();
  std::optional<Sampler> designSampler, stampSampler;
  if (pass.design) designSampler.emplace(*pass.design);
  if (pass.stamp) stampSampler.emplace(*pass.stamp);
  for (int y = pass.y0; y <= pass.y1; ++y) {
    const float v = (y + 0.5f) / h;
    const float sv = (v - pass.centre.y) * pass.size + 0.5f;
    uint8_t* p = data + (static_cast<size_t>(y) * w + pass.x0) * 4;
    for (int x = pass.x0; x <= pass.x1; ++x, p += 4) {
      const float u = (x + 0.5f) / w;
      const float coverage =
          stampSampler ? stampSampler->Sample((u - pass.centre.x) * pass.size + 0.5f, sv).a : 1.0f;
      if (coverage <= 0.0f) continue;
      const Color src = (designSampler ? designSampler->Sample(u, v) : Color::White()) * pass.tint;
      const float k = math::Clamp01(coverage * src.a);
      if (k <= 0.0f) continue;
      BlendInto(p, src, k);
    }
  }
}

namespace {

// The same arithmetic as BrushBlitStraightforward, step for step, so the bytes are the same; what
// changes is where it happens. The target's pixels form a regular grid, so every column's texels
// and weights (of the stamp and of the design) are found once per stamp instead of once per
// pixel, every row's likewise, and the stamp is sampled for its alpha alone.
struct Column {
  Sampler::Tap stamp, design;
};

// The coverage at one pixel: the bilinear stamp alpha, as Sampler::Sample computes it.
inline float Coverage(const uint8_t* rowA, const uint8_t* rowB, const Sampler::Tap& col, float ty) {
  const float bottom = rowA[col.a + 3] + (rowA[col.b + 3] - rowA[col.a + 3]) * col.t;
  const float top = rowB[col.a + 3] + (rowB[col.b + 3] - rowB[col.a + 3]) * col.t;
  return (bottom + (top - bottom) * ty) * (1.0f / 255.0f);
}

inline Color DesignAt(const uint8_t* rowA, const uint8_t* rowB, const Sampler::Tap& col, float ty) {
  float out[4];
  for (int c = 0; c < 4; ++c) {
    const float bottom = rowA[col.a + c] + (rowA[col.b + c] - rowA[col.a + c]) * col.t;
    const float top = rowB[col.a + c] + (rowB[col.b + c] - rowB[col.a + c]) * col.t;
    out[c] = (bottom + (top - bottom) * ty) * (1.0f / 255.0f);
  }
  return {out[0], out[1], out[2], out[3]};
}

#if defined(__SSE2__)
// The design sample and the blend with the four channels side by side: each lane does exactly the
// scalar steps of Sampler::Sample, Load, the blend and Store (SSE2 arithmetic is the same IEEE
// single precision, and min(max(v, 0), 1) is ordered as math::Clamp01 orders it).
inline __m128i Widen(const uint8_t* p) {
  int32_t word;
  std::memcpy(&word, p, 4);
  const __m128i zero = _mm_setzero_si128();
  return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
}

// a + (b - a) * t over four channels, the difference taken in integers as in the scalar code.
inline __m128 LerpBytes(__m128i a, __m128i b, __m128 t) {
  return _mm_add_ps(_mm_cvtepi32_ps(a), _mm_mul_ps(_mm_cvtepi32_ps(_mm_sub_epi32(b, a)), t));
}

class Lanes {
 public:
  Lanes(const uint8_t* rowA, const uint8_t* rowB, float ty)
      : rowA_(rowA), rowB_(rowB), ty_(_mm_set1_ps(ty)), exactRow_(ty == 0.0f) {}

  void Stamp(uint8_t* pixel, const Sampler::Tap& col, float coverage, __m128 tint) const {
    __m128 texel;
    if (exactRow_ && col.t == 0.0f) {
      // On a texel centre both weights are 0, and a + (b - a) x 0 is exactly a: a design of the
      // target's own size (the nail pictures) is read straight.
      texel = _mm_cvtepi32_ps(Widen(rowA_ + col.a));
    } else {
      const __m128 t = _mm_set1_ps(col.t);
      const __m128 bottom = LerpBytes(Widen(rowA_ + col.a), Widen(rowA_ + col.b), t);
      const __m128 top = LerpBytes(Widen(rowB_ + col.a), Widen(rowB_ + col.b), t);
      texel = _mm_add_ps(bottom, _mm_mul_ps(_mm_sub_ps(top, bottom), ty_));
    }
    const __m128 src = _mm_mul_ps(_mm_mul_ps(texel, _mm_set1_ps(1.0f / 255.0f)), tint);
    const float k =
        math::Clamp01(coverage * _mm_cvtss_f32(_mm_shuffle_ps(src, src, _MM_SHUFFLE(3, 3, 3, 3))));
    if (k <= 0.0f) return;
    const __m128 kv = _mm_set1_ps(k);
    const __m128 dst = _mm_div_ps(_mm_cvtepi32_ps(Widen(pixel)), _mm_set1_ps(255.0f));
    const __m128 colour = _mm_add_ps(dst, _mm_mul_ps(_mm_sub_ps(src, dst), kv));
    const __m128 alpha = _mm_add_ps(kv, _mm_mul_ps(dst, _mm_sub_ps(_mm_set1_ps(1.0f), kv)));
    const __m128 alphaLane = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1));
    const __m128 blended = _mm_or_ps(_mm_andnot_ps(alphaLane, colour), _mm_and_ps(alphaLane, alpha));
    const __m128 clamped = _mm_min_ps(_mm_set1_ps(1.0f), _mm_max_ps(_mm_setzero_ps(), blended));
    const __m128i bytes =
        _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), bytes);
    const int32_t word = _mm_cvtsi128_si32(packed);
    std::memcpy(pixel, &word, 4);
  }

 private:
  const uint8_t* rowA_;
  const uint8_t* rowB_;
  __m128 ty_;
  bool exactRow_;
};
#endif

void BrushBlit(const Material& m, Texture2D& target) {
  BrushPass pass;
  if (!PrepareBrush(m, target, pass) || pass.x1 < pass.x0 || pass.y1 < pass.y0) return;
  const int w = target.Width(), h = target.Height();
  uint8_t* data = target.Data().data();
  std::optional<Sampler> design, stamp;
  if (pass.design) design.emplace(*pass.design);
  if (pass.stamp) stamp.emplace(*pass.stamp);
  std::vector<Column> columns(static_cast<size_t>(pass.x1 - pass.x0 + 1));
#if defined(__SSE2__)
  const __m128 tint = _mm_setr_ps(pass.tint.r, pass.tint.g, pass.tint.b, pass.tint.a);
#endif
  for (int x = pass.x0; x <= pass.x1; ++x) {
    const float u = (x + 0.5f) / w;
    Column& c = columns[x - pass.x0];
    if (stamp) c.stamp = stamp->TapU((u - pass.centre.x) * pass.size + 0.5f);
    if (design) c.design = design->TapU(u);
  }
  for (int y = pass.y0; y <= pass.y1; ++y) {
    const float v = (y + 0.5f) / h;
    Sampler::Tap stampRow, designRow;
    const uint8_t *stampA = nullptr, *stampB = nullptr, *designA = nullptr, *designB = nullptr;
    if (stamp) {
      stampRow = stamp->TapV((v - pass.centre.y) * pass.size + 0.5f);
      stampA = stamp->Row(stampRow.a);
      stampB = stamp->Row(stampRow.b);
    }
    if (design) {
      designRow = design->TapV(v);
      designA = design->Row(designRow.a);
      designB = design->Row(designRow.b);
    }
    uint8_t* p = data + (static_cast<size_t>(y) * w + pass.x0) * 4;
#if defined(__SSE2__)
    if (design) {
      const Lanes row(designA, designB, designRow.t);
      for (const Column& col : columns) {
        uint8_t* pixel = p;
        p += 4;
        const float coverage = stamp ? Coverage(stampA, stampB, col.stamp, stampRow.t) : 1.0f;
        if (coverage > 0.0f) row.Stamp(pixel, col.design, coverage, tint);
      }
      continue;
    }
#endif
    for (const Column& col : columns) {
      uint8_t* pixel = p;
      p += 4;
      const float coverage = stamp ? Coverage(stampA, stampB, col.stamp, stampRow.t) : 1.0f;
      if (coverage <= 0.0f) continue;
      const Color src =
          (design ? DesignAt(designA, designB, col.design, designRow.t) : Color::White()) * pass.tint;
      const float k = math::Clamp01(coverage * src.a);
      if (k <= 0.0f) continue;
      BlendInto(pixel, src, k);
    }
  }
}

ShaderDesc Drawing(bool lit, bool transparent) {
  ShaderDesc d;
  d.lit = lit;
  d.transparent = transparent;
  d.colors = {{"_Color", Color::White()}, {"_EmissionColor", Color::Black()}};
  return d;
}

ShaderDesc Blitting(BlitFunction blit) {
  ShaderDesc d;
  d.blit = std::move(blit);
  d.lit = false;
  d.colors = {{"_Color", Color::White()}};
  return d;
}

}  // namespace

void RegisterBuiltinShaders() {
  Shaders::Register("Standard", Drawing(true, false));
  Shaders::Register("Standard/Transparent", Drawing(true, true));
  Shaders::Register("Unlit", Drawing(false, false));
  Shaders::Register("Unlit/Transparent", Drawing(false, true));
  Shaders::Register("Reset", Blitting(ResetBlit));
  ShaderDesc brush = Blitting(BrushBlit);
  brush.floats = {{"_Size", 1.0f}};
  brush.vectors = {{"_UV", Vec4{0.5f, 0.5f, 0, 0}}};
  Shaders::Register("Brush", std::move(brush));
}

}  // namespace engine
