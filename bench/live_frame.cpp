// One drawn frame of the live game on the headless GPU (Mesa's software renderer where there is
// no GPU): the playing scene (finger 1 of level 1, the brush moving across the nail) at 540 x 960
// and 1080 x 1920, each beside an empty frame of the same size (a clear and the read-back only).
// CPU time is the whole process's, so the software renderer's worker threads count; each frame
// ends with a one-pixel read, which waits until the frame is drawn. The playing frame's counters:
// the interface's batches and overdraw (in screens), and per frame the texture uploads and the
// frames that started from the still layer (the resting hand kept drawn) or drew it again, and the
// renderers it holds. The finger's spring-back after a push by the clippers moves the current
// finger for a few seconds: the second playing benchmark keeps it moving.
// NAIL_BENCH_FULL_FRAMES=1 draws every frame in full, for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/interface_counts.h"
#include "bench/live_playing.h"
#include "bench/ratio_reporter.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"

namespace {

std::filesystem::path gContent;

void BM_LiveFrame_Empty(benchmark::State& state) {
  bench::PrepareHeadless(gContent, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  engine::World world;
  if (!engine::InstallHeadlessRenderer()) return state.SkipWithError("no GPU (EGL) on this machine");
  for (auto _ : state) {
    world.Step(engine::Time::FixedDeltaTime());
    bench::WaitUntilDrawn();
  }
}

// Painting: the stroke over the nail, and, with `springing`, the finger moving back to its rest
// in every frame as it does for a few seconds after the clippers pushed it.
void PlayingFrames(benchmark::State& state, bool springing) {
  bench::PrepareHeadless(gContent, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  engine::World world;
  if (!engine::InstallHeadlessRenderer()) return state.SkipWithError("no GPU (EGL) on this machine");
  engine::PointerDriver pointer(world);
  bench::LivePlaying playing(pointer);
  auto& gpu = static_cast<engine::GlRenderer&>(engine::Renderer::Current());
  if (const char* full = std::getenv("NAIL_BENCH_FULL_FRAMES"); full && std::string(full) == "1") {
    gpu.SetKeepsStillLayer(false);
  }
  const int64_t uploads = gpu.TextureUploads();
  const int64_t fromLayer = gpu.FramesFromStillLayer(), redraws = gpu.StillLayerRedraws();
  for (auto _ : state) {
    if (springing) playing.NudgeFinger();
    playing.StrokeFrame();
    bench::WaitUntilDrawn();
  }
  const auto perFrame = [&](int64_t count) { return static_cast<double>(count) / static_cast<double>(state.iterations()); };
  state.counters["uploads"] = perFrame(gpu.TextureUploads() - uploads);
  state.counters["still_layer"] = perFrame(gpu.FramesFromStillLayer() - fromLayer);
  state.counters["still_redraws"] = perFrame(gpu.StillLayerRedraws() - redraws);
  state.counters["still_renderers"] = static_cast<double>(gpu.StillLayerRenderers());
  const bench::InterfaceCounts ui = bench::CountInterface(engine::Screen::Width(), engine::Screen::Height());
  state.counters["ui_batches"] = ui.batches;
  state.counters["ui_screens"] = ui.screens;
  state.counters["ui_blended_batches"] = ui.blendedBatches;
  state.counters["ui_blended_screens"] = ui.blendedScreens;
}

void BM_LiveFrame_Playing(benchmark::State& state) { PlayingFrames(state, false); }
void BM_LiveFrame_PlayingFingerSprings(benchmark::State& state) { PlayingFrames(state, true); }

BENCHMARK(BM_LiveFrame_Empty)->Apply(bench::FrameSizes);
BENCHMARK(BM_LiveFrame_Playing)->Apply(bench::FrameSizes);
BENCHMARK(BM_LiveFrame_PlayingFingerSprings)->Apply(bench::FrameSizes);

}  // namespace

int main(int argc, char** argv) {
  gContent = bench::ContentDir(argv[0]);
  return bench::RunFrameBenchmarks(argc, argv, "BM_LiveFrame", "live frame");
}
