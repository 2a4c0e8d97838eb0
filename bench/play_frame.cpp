// One frame of the playing scene's components without drawing: the live scene on finger 1 of
// level 1 with the brush on the nail and the touch moving (painting, the level controller's judge
// and the interface's logic all run), beside a frame of an empty world (the frame's own cost:
// input poll, phases, hooks).
#include <benchmark/benchmark.h>

#include "bench/live_playing.h"
#include "bench/ratio_reporter.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

std::filesystem::path gContent;

void BM_Frame_Empty(benchmark::State& state) {
  bench::PrepareHeadless(gContent, 1080, 1920);
  engine::World world;
  for (auto _ : state) world.Step(engine::Time::FixedDeltaTime());
}
BENCHMARK(BM_Frame_Empty);

void BM_Frame_Playing(benchmark::State& state) {
  bench::PrepareHeadless(gContent, 1080, 1920);
  engine::World world;
  engine::PointerDriver pointer(world);
  bench::LivePlaying playing(pointer);
  for (auto _ : state) playing.StrokeFrame();
  state.counters["painted_cells"] = static_cast<double>(Paint::MarkedCells());
}
BENCHMARK(BM_Frame_Playing);

}  // namespace

int main(int argc, char** argv) {
  gContent = bench::ContentDir(argv[0]);
  bench::RatioReporter reporter({}, {{"BM_Frame_Playing", "BM_Frame_Empty", "frame: playing / empty"}});
  return bench::RunWith(argc, argv, reporter);
}
