// The second hand's nail canvas at its declared 512 x 512 with a 64-pixel footprint: a stroke
// with its running count beside the stroke plus the whole-canvas recount, and one frame's compose
// and upload (after a stroke with the brush touching, and while the hint pulses, on a design of a
// few colours and on one whose every pixel has its own) beside the
// whole-canvas compose and a 4 MiB memory copy, the size of the float canvas. The canvas's own
// stroke and compose, on plain arrays with no nail, world or texture around them, show what the
// nail adds.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/nail_canvas.h"
#include "game/second/hand/nail_control.h"

namespace {

using engine::Color;
constexpr int kSize = 512, kFootprint = 64;

struct Canvas {
  engine::World world;
  NailControl* nail = nullptr;
  std::vector<Color> layer;
  std::mt19937 rng{3};
  std::uniform_real_distribution<float> u{0.05f, 0.95f};

  // `ownColours`: every pixel of the layer a colour of its own (the worst case for the hint's
  // pairs); otherwise a design of a few colours in stretches, as the levels' art is.
  explicit Canvas(bool hint, bool ownColours = false) : layer(kSize * kSize, Color{0.8f, 0.2f, 0.4f, 1}) {
    for (size_t i = 0; i < layer.size(); ++i) {
      if (ownColours) {
        layer[i] = Color{u(rng), u(rng), u(rng), 1};
      } else if ((i / 37) % 3 == 1) {
        layer[i] = Color{0.1f, 0.6f, 0.3f, 1};
      }
    }
    nail = engine::GameObject::Create("Nail")->AddComponent<NailControl>();
    nail->Init(kSize);
    auto foot = std::make_shared<engine::Texture2D>(kFootprint, kFootprint);
    foot->Fill(Color::White());
    nail->StartPaint(layer, foot, hint);
    nail->BlendTextureChangeWhole();
  }
  engine::Vec2 Spot() { return {u(rng), u(rng)}; }
};

void BM_Stroke_RunningCount(benchmark::State& state) {
  Canvas c(false);
  for (auto _ : state) benchmark::DoNotOptimize(c.nail->BrushTex(c.Spot()));
}
BENCHMARK(BM_Stroke_RunningCount);

void BM_Stroke_WholeRecount(benchmark::State& state) {
  Canvas c(false);
  for (auto _ : state) {
    c.nail->BrushTex(c.Spot());
    benchmark::DoNotOptimize(static_cast<float>(c.nail->CalculatePainted()) / c.nail->_canvas.NeedPaintCount());
  }
}
BENCHMARK(BM_Stroke_WholeRecount);

void BM_Frame_TouchingStroke(benchmark::State& state) {
  Canvas c(true);
  c.nail->SetShowBlend(false);
  for (auto _ : state) {
    state.PauseTiming();
    c.nail->BrushTex(c.Spot());
    state.ResumeTiming();
    c.nail->BlendTextureChange();
  }
}
BENCHMARK(BM_Frame_TouchingStroke);

void BM_Frame_HintPulse(benchmark::State& state) {
  Canvas c(true);
  for (auto _ : state) {
    c.nail->_canvas.AdvancePulse(0.016f);  // the frame clock stands still here: move the pulse by hand
    c.nail->BlendTextureChange();
  }
}
BENCHMARK(BM_Frame_HintPulse);

void BM_Frame_HintPulseOwnColours(benchmark::State& state) {
  Canvas c(true, true);
  for (auto _ : state) {
    c.nail->_canvas.AdvancePulse(0.016f);
    c.nail->BlendTextureChange();
  }
}
BENCHMARK(BM_Frame_HintPulseOwnColours);

void BM_Frame_WholeCanvas(benchmark::State& state) {
  Canvas c(true);
  for (auto _ : state) c.nail->BlendTextureChangeWhole();
}
BENCHMARK(BM_Frame_WholeCanvas);

// The canvas alone: a layer of the same design under a full mask, strokes and composes into a
// byte array of its own.
struct PlainCanvas {
  NailCanvas canvas;
  std::vector<Color> layer, mask, foot;
  std::vector<uint8_t> bytes;
  std::mt19937 rng{3};
  std::uniform_real_distribution<float> u{0.05f, 0.95f};

  PlainCanvas()
      : layer(kSize * kSize, Color{0.8f, 0.2f, 0.4f, 1}),
        mask(kSize * kSize, Color::White()),
        foot(kFootprint * kFootprint, Color::White()),
        bytes(static_cast<size_t>(kSize) * kSize * 4) {
    for (size_t i = 0; i < layer.size(); ++i)
      if ((i / 37) % 3 == 1) layer[i] = Color{0.1f, 0.6f, 0.3f, 1};
    canvas.Reset(kSize, std::vector<Color>(layer.size(), NailControl::_defaultColor));
    canvas.BeginLayer(layer, mask, {foot, kFootprint});
    canvas.Compose(bytes, false);
  }
  engine::Vec2 Spot() { return {u(rng), u(rng)}; }
};

void BM_Canvas_Stroke(benchmark::State& state) {
  PlainCanvas c;
  for (auto _ : state) {
    c.canvas.Stroke(c.Spot());
    benchmark::DoNotOptimize(c.canvas.Coverage());
  }
}
BENCHMARK(BM_Canvas_Stroke);

void BM_Canvas_ComposeAfterStroke(benchmark::State& state) {
  PlainCanvas c;
  for (auto _ : state) {
    state.PauseTiming();
    c.canvas.Stroke(c.Spot());
    state.ResumeTiming();
    benchmark::DoNotOptimize(c.canvas.Compose(c.bytes, false));
  }
}
BENCHMARK(BM_Canvas_ComposeAfterStroke);

void BM_Canvas_ComposeHintPulse(benchmark::State& state) {
  PlainCanvas c;
  for (auto _ : state) {
    c.canvas.AdvancePulse(0.016f);
    benchmark::DoNotOptimize(c.canvas.Compose(c.bytes, true));
  }
}
BENCHMARK(BM_Canvas_ComposeHintPulse);

void BM_Frame_Copy4MiB(benchmark::State& state) {
  std::vector<uint8_t> from(static_cast<size_t>(kSize) * kSize * sizeof(Color), 0x5a), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Frame_Copy4MiB);

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter(
      {}, {{"BM_Stroke_WholeRecount", "BM_Stroke_RunningCount", "stroke: whole recount / running count"},
           {"BM_Frame_TouchingStroke", "BM_Frame_Copy4MiB", "frame after a stroke / 4 MiB copy"},
           {"BM_Frame_HintPulse", "BM_Frame_Copy4MiB", "frame while the hint pulses / 4 MiB copy"},
           {"BM_Frame_HintPulseOwnColours", "BM_Frame_Copy4MiB",
            "frame while the hint pulses, every pixel its own colour / 4 MiB copy"},
           {"BM_Frame_WholeCanvas", "BM_Frame_Copy4MiB", "whole-canvas frame / 4 MiB copy"},
           {"BM_Stroke_RunningCount", "BM_Canvas_Stroke", "stroke: through the nail / the canvas alone"},
           {"BM_Frame_HintPulse", "BM_Canvas_ComposeHintPulse",
            "frame while the hint pulses: the nail with its upload / the canvas alone"}});
  return bench::RunWith(argc, argv, reporter);
}
