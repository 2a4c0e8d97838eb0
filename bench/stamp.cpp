// One brush stamp at size 3.5 on a 256 x 256 target, as play stamps on every frame the brush
// touches the nail: the registered blit beside the straightforward one it must match byte for byte,
// and beside a plain copy of the bytes the stamp covers (the floor for touching that memory).
// Each reports its time per covered pixel.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

constexpr int kSide = 256;
constexpr float kSize = 3.5f;

// The polish stamp: round, soft-rimmed, transparent at its border; and a design with detail.
// The nail pictures are as large as the target; the other size shows the general sampling path.
struct Stamp {
  explicit Stamp(int designSide = kSide) {
    constexpr int n = 128;
    auto stamp = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        const float r = std::hypot((x + 0.5f) / n - 0.5f, (y + 0.5f) / n - 0.5f);
        stamp->SetPixel(x, y, {1, 1, 1, math::Clamp01((0.45f - r) * 8)});
      }
    }
    auto design = std::make_shared<Texture2D>(designSide, designSide);
    uint32_t s = 7;
    for (uint8_t& b : design->Data()) b = static_cast<uint8_t>((s = s * 1664525u + 1013904223u) >> 24);
    brush.SetTexture("_BrushTex", stamp);
    brush.SetTexture("_BGTex", design);
    brush.SetFloat("_Size", kSize);
    brush.SetVector("_UV", {0.43f, 0.57f, 0, 0});
  }
  Material brush{"Brush"};
  RenderTexture target{kSide, kSide, Color::White()};
};

// Pixels whose centres lie in the stamp's square.
int CoveredSide() { return static_cast<int>(std::floor(kSide / kSize)); }

void PerCoveredPixel(benchmark::State& state) {
  const double covered = static_cast<double>(CoveredSide()) * CoveredSide();
  state.counters["per_px"] = benchmark::Counter(
      covered, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Stamp_Straightforward(benchmark::State& state) {
  Stamp s;
  for (auto _ : state) {
    BrushBlitStraightforward(s.brush, s.target);
    benchmark::DoNotOptimize(s.target.Data().data());
  }
  PerCoveredPixel(state);
}
BENCHMARK(BM_Stamp_Straightforward);

void Blit(benchmark::State& state, int designSide) {
  Stamp s(designSide);
  for (auto _ : state) {
    Graphics::Blit(s.brush, s.target);
    benchmark::DoNotOptimize(s.target.Data().data());
  }
  PerCoveredPixel(state);
}

void BM_Stamp_Blit(benchmark::State& state) { Blit(state, kSide); }
BENCHMARK(BM_Stamp_Blit);

void BM_Stamp_BlitOtherDesignSize(benchmark::State& state) { Blit(state, 200); }
BENCHMARK(BM_Stamp_BlitOtherDesignSize);

void BM_Stamp_CopyOfTheCoveredBytes(benchmark::State& state) {
  std::vector<uint8_t> from(static_cast<size_t>(kSide) * kSide * 4, 0x5a), to(from.size());
  const size_t row = static_cast<size_t>(CoveredSide()) * 4, stride = static_cast<size_t>(kSide) * 4;
  for (auto _ : state) {
    for (int y = 0; y < CoveredSide(); ++y)
      std::memcpy(to.data() + y * stride, from.data() + y * stride, row);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  PerCoveredPixel(state);
}
BENCHMARK(BM_Stamp_CopyOfTheCoveredBytes);

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  bench::RatioReporter reporter(
      {}, {{"BM_Stamp_Straightforward", "BM_Stamp_Blit", "stamp: straightforward / blit"},
           {"BM_Stamp_Blit", "BM_Stamp_CopyOfTheCoveredBytes", "stamp: blit / byte copy"}});
  return bench::RunWith(argc, argv, reporter);
}
