// One drawn frame of the second generation on the headless GPU (Mesa's software renderer where
// there is no GPU), beside the live game's (bench/live_frame.cpp): the home screen as the player
// first sees it, and the playing scene (finger 1 of level 1, brush 1 moving across the nail, the
// play view over it), at 540 x 960 and 1080 x 1920, each beside an empty frame of the same size.
// CPU time is the whole process's, so the software renderer's worker threads count; each frame
// ends with a one-pixel read, which waits until the frame is drawn. "_NotDrawn" runs the same
// frames with the drawing left out: the game's own share of the frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/second_playing.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"

namespace {

std::filesystem::path gContent;

void Prepare(benchmark::State& state) {
  bench::PrepareHeadless(gContent, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  engine::Application::SetContentPath(gContent);
}

void BM_SecondFrame_Empty(benchmark::State& state) {
  Prepare(state);
  engine::World world;
  if (!engine::InstallHeadlessRenderer()) return state.SkipWithError("no GPU (EGL) on this machine");
  for (auto _ : state) {
    world.Step(engine::Time::FixedDeltaTime());
    bench::WaitUntilDrawn();
  }
}

// The home screen (`painting` false) or brush 1 stroking over finger 1's nail, drawn or not.
void Frames(benchmark::State& state, bool painting, bool drawn) {
  Prepare(state);
  engine::World world;
  if (!engine::InstallHeadlessRenderer()) return state.SkipWithError("no GPU (EGL) on this machine");
  engine::PointerDriver pointer(world);
  bench::SecondPlaying scene(pointer, painting);
  if (!scene.Reached()) return state.SkipWithError(painting ? "the bot did not get to painting" : "no home screen");
  engine::Renderer::Current().SetDrawOnDemand(!drawn);
  for (auto _ : state) {
    if (painting) {
      scene.StrokeFrame();
    } else {
      pointer.StepFrame();
    }
    if (drawn) bench::WaitUntilDrawn();
  }
}

void BM_SecondFrame_Home(benchmark::State& state) { Frames(state, false, true); }
void BM_SecondFrame_Home_NotDrawn(benchmark::State& state) { Frames(state, false, false); }
void BM_SecondFrame_Playing(benchmark::State& state) { Frames(state, true, true); }
void BM_SecondFrame_Playing_NotDrawn(benchmark::State& state) { Frames(state, true, false); }

BENCHMARK(BM_SecondFrame_Empty)->Apply(bench::FrameSizes);
BENCHMARK(BM_SecondFrame_Home)->Apply(bench::FrameSizes);
BENCHMARK(BM_SecondFrame_Home_NotDrawn)->Apply(bench::FrameSizes);
BENCHMARK(BM_SecondFrame_Playing)->Apply(bench::FrameSizes);
BENCHMARK(BM_SecondFrame_Playing_NotDrawn)->Apply(bench::FrameSizes);

}  // namespace

int main(int argc, char** argv) {
  gContent = bench::ContentDir(argv[0]);
  return bench::RunFrameBenchmarks(argc, argv, "BM_SecondFrame", "second frame");
}
