// One drawn frame of the second generation on the headless GPU (Mesa's software renderer where
// there is no GPU), beside the live game's (bench/live_frame.cpp): the home screen as the player
// first sees it, and the playing scene (finger 1 of level 1, brush 1 moving across the nail, the
// play view over it), at 540 x 960 and 1080 x 1920, each beside an empty frame of the same size.
// CPU time is the whole process's, so the software renderer's worker threads count; each frame
// ends with a one-pixel read, which waits until the frame is drawn. "_NotDrawn" runs the same
// frames with the drawing left out: the game's own share of the frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ratio_reporter.h"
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

void Home(benchmark::State& state, bool drawn) {
  Prepare(state);
  engine::World world;
  if (!engine::InstallHeadlessRenderer()) return state.SkipWithError("no GPU (EGL) on this machine");
  engine::PointerDriver pointer(world);
  bench::SecondPlaying home(pointer, false);
  if (!home.Reached()) return state.SkipWithError("the home screen did not come");
  engine::Renderer::Current().SetDrawOnDemand(!drawn);
  for (auto _ : state) {
    pointer.StepFrame();
    if (drawn) bench::WaitUntilDrawn();
  }
}

void BM_SecondFrame_Home(benchmark::State& state) { Home(state, true); }
void BM_SecondFrame_Home_NotDrawn(benchmark::State& state) { Home(state, false); }

void Playing(benchmark::State& state, bool drawn) {
  Prepare(state);
  engine::World world;
  if (!engine::InstallHeadlessRenderer()) return state.SkipWithError("no GPU (EGL) on this machine");
  engine::PointerDriver pointer(world);
  bench::SecondPlaying playing(pointer, true);
  if (!playing.Reached()) return state.SkipWithError("the bot did not get to painting");
  engine::Renderer::Current().SetDrawOnDemand(!drawn);
  for (auto _ : state) {
    playing.StrokeFrame();
    if (drawn) bench::WaitUntilDrawn();
  }
}

void BM_SecondFrame_Playing(benchmark::State& state) { Playing(state, true); }
void BM_SecondFrame_Playing_NotDrawn(benchmark::State& state) { Playing(state, false); }

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({540, 960})->Args({1080, 1920})->ArgNames({"w", "h"});
  b->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_SecondFrame_Empty)->Apply(Sizes);
BENCHMARK(BM_SecondFrame_Home)->Apply(Sizes);
BENCHMARK(BM_SecondFrame_Home_NotDrawn)->Apply(Sizes);
BENCHMARK(BM_SecondFrame_Playing)->Apply(Sizes);
BENCHMARK(BM_SecondFrame_Playing_NotDrawn)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  gContent = bench::ContentDir(argv[0]);
  std::vector<bench::NamedRatio> ratios;
  for (const std::string size : {"w:540/h:960", "w:1080/h:1920"}) {
    const std::string suffix = "/" + size + "/process_time/real_time";
    ratios.push_back({"BM_SecondFrame_Playing" + suffix, "BM_SecondFrame_Empty" + suffix,
                      "second frame " + size + ": playing / empty"});
  }
  bench::RatioReporter reporter({}, std::move(ratios));
  return bench::RunWith(argc, argv, reporter);
}
