// The human-hand bot over every level of both front ends: the game itself (app/nailgame beside
// this program's folder) runs headless with `--autoplay all --human --seed 1` on a fresh data
// folder, with the relaxed tools off and on, and the summary line of its log becomes the
// counters: the share of fingers finished without a failure, the levels finished, the health
// points lost. The time is the whole sweep's, wall clock. A sweep that stops short (a finger
// failed at every try) still reports what it finished; the per-level lines are kept in the data
// folder's levels.txt.
//
//   build/release/bench/bench_human_sweep --benchmark_filter='/1/0'   (the live game, relaxed off)
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path gGame;

struct Summary {
  bool read = false;
  double firstTime = 0;  // %
  int fingers = 0, healthLost = 0, levels = 0;
};

Summary ReadSummary(const std::string& log) {
  static const std::regex kLine(
      R"(summary: fingers finished first time ([0-9.]+ %|none) \((\d+) of (\d+)\), health lost (\d+), levels finished (\d+))");
  std::smatch m;
  if (!std::regex_search(log, m, kLine)) return {};
  return {true, m[1] == "none" ? 0 : std::stod(m[1]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
}

// Runs the sweep; the game's log (where the summary is) read back whole.
std::string Sweep(int frontend, bool relaxed, const fs::path& data) {
  std::error_code ec;
  fs::remove_all(data, ec);
  fs::create_directories(data, ec);
  // Built by appending: GCC 12 warns falsely of overlapping copies on a chain of operator+.
  std::string command = "'";
  command += gGame.string();
  command += "' --headless --autoplay all --human --seed 1 --frontend ";
  command += std::to_string(frontend);
  if (relaxed) command += " --relaxed-tools";
  command += " --data-dir '";
  command += data.string();
  command += "' 2>&1 >'";
  command += (data / "levels.txt").string();
  command += "'";
  std::string log;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return log;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) log.append(buffer.data(), n);
  pclose(pipe);
  return log;
}

void BM_HumanSweep(benchmark::State& state) {
  if (!fs::exists(gGame)) return state.SkipWithError(("no game at " + gGame.string()).c_str());
  const int frontend = static_cast<int>(state.range(0));
  const bool relaxed = state.range(1) != 0;
  std::string name = "human_sweep_";
  name += std::to_string(frontend);
  if (relaxed) name += "_relaxed";
  const fs::path data = fs::temp_directory_path() / name;
  Summary summary;
  for (auto _ : state) summary = ReadSummary(Sweep(frontend, relaxed, data));
  if (!summary.read) return state.SkipWithError("the game logged no summary line");
  state.counters["first_time_pct"] = summary.firstTime;
  state.counters["fingers"] = summary.fingers;
  state.counters["levels"] = summary.levels;
  state.counters["health_lost"] = summary.healthLost;
}

// Front end 1 or 2, relaxed tools off or on; one sweep each, it is long.
BENCHMARK(BM_HumanSweep)
    ->ArgNames({"frontend", "relaxed"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  gGame = fs::absolute(fs::path(argv[0])).parent_path().parent_path() / "app" / "nailgame";
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
