// Opening asset packages beside reading the same bytes from disk, in the same run: all 98
// second-generation packages one after the other, and the two start-up packages; and the longest
// frame while the largest package opens on the loader's worker (frames otherwise idle); and one
// level package's open, first loads and repeated loads. Reads the
// packages of the build's content folder ($NAIL_CONTENT_DIR, else build/release/resources).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "bench/ratio_reporter.h"
#include "engine/core/world.h"
#include "engine/render/package_kinds.h"
#include "engine/resources/package_request.h"
#include "game/tables/level_assets.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetPackage;

fs::path Assets() {
  const char* dir = std::getenv("NAIL_CONTENT_DIR");
  return fs::path(dir && *dir ? dir : "build/release/resources") / "assets";
}

std::vector<fs::path> AllPackages() {
  std::vector<fs::path> files = {Assets() / "prefabs.u3d", Assets() / "sprites.u3d"};
  for (int n = 1; n <= frontend2::kNormalLevels; ++n)
    files.push_back(Assets() / (frontend2::LevelPackageName(1, n) + ".u3d"));
  for (int n = 1; n <= frontend2::kSpecialLevels; ++n)
    files.push_back(Assets() / (frontend2::LevelPackageName(2, n) + ".u3d"));
  return files;
}

const std::vector<fs::path> kStartup = {Assets() / "prefabs.u3d", Assets() / "sprites.u3d"};

void Register() {
  engine::RegisterRenderPackageKinds();
  // Templates are built by the content set-up, which the benchmark does not link: read them as text.
  for (const char* kind : {"template", "view", "handpart"})
    AssetPackage::RegisterKind<engine::TextAsset>(kind, AssetPackage::Kinds().at("text").decode);
}

void Open(benchmark::State& state, const std::vector<fs::path>& files) {
  Register();
  size_t bytes = 0;
  for (auto _ : state) {
    for (const fs::path& f : files) {
      std::string error;
      auto p = AssetPackage::Open(f, error);
      if (!p) state.SkipWithError(("cannot open " + f.string() + ": " + error).c_str());
      bytes += fs::file_size(f);
      benchmark::DoNotOptimize(p);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void ReadBytes(benchmark::State& state, const std::vector<fs::path>& files) {
  size_t bytes = 0;
  for (auto _ : state) {
    for (const fs::path& f : files) {
      std::vector<uint8_t> data;
      std::string error;
      if (!engine::ReadPackageFile(f, AssetPackage::kMaxFileBytes, data, error))
        state.SkipWithError(error.c_str());
      bytes += data.size();
      benchmark::DoNotOptimize(data.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_AllPackages_Open(benchmark::State& s) { Open(s, AllPackages()); }
void BM_AllPackages_ReadBytes(benchmark::State& s) { ReadBytes(s, AllPackages()); }
void BM_Startup_Open(benchmark::State& s) { Open(s, kStartup); }
void BM_Startup_ReadBytes(benchmark::State& s) { ReadBytes(s, kStartup); }

// What a level start pays on the main thread now that an open package keeps bytes, not pictures:
// every asset of one level package loaded with nothing holding it (each a decode), and loaded again
// while the first copies are held (a lookup). The open beside them is the worker's share.
const fs::path kLevel = Assets() / (frontend2::LevelPackageName(1, 1) + ".u3d");

std::shared_ptr<const AssetPackage> OpenLevel(benchmark::State& state) {
  Register();
  std::string error;
  auto p = AssetPackage::Open(kLevel, error);
  if (!p) state.SkipWithError(("cannot open " + kLevel.string() + ": " + error).c_str());
  return p;
}

std::vector<std::shared_ptr<engine::Asset>> LoadAll(const AssetPackage& p) {
  std::vector<std::shared_ptr<engine::Asset>> held;
  for (const std::string& name : p.Names()) held.push_back(p.Load<engine::Asset>(name));
  return held;
}

void BM_Level_Open(benchmark::State& state) {
  Register();
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(AssetPackage::Open(kLevel, error));
  }
}

void BM_Level_FirstLoad(benchmark::State& state) {
  auto p = OpenLevel(state);
  if (!p) return;
  for (auto _ : state) benchmark::DoNotOptimize(LoadAll(*p));
  state.counters["assets"] = static_cast<double>(p->Names().size());
  state.counters["held_kB"] = static_cast<double>(p->HeldBytes()) / 1024;
  state.counters["decoded_kB"] = static_cast<double>(p->DecodedBytes()) / 1024;
}

// One finger's start: its layers and brushes and the play view's preview, decoded in that frame.
void BM_Level_FingerStart(benchmark::State& state) {
  auto p = OpenLevel(state);
  if (!p) return;
  std::vector<std::string> names = {"preview1"};
  for (const std::string& n : p->Names())
    if (n.starts_with("nail1_") || n.starts_with("brush1_")) names.push_back(n);
  for (auto _ : state) {
    for (const std::string& n : names) benchmark::DoNotOptimize(p->Load<engine::Asset>(n));
  }
  state.counters["assets"] = static_cast<double>(names.size());
}

void BM_Level_RepeatedLoad(benchmark::State& state) {
  auto p = OpenLevel(state);
  if (!p) return;
  const auto held = LoadAll(*p);
  for (auto _ : state) benchmark::DoNotOptimize(LoadAll(*p));
}

// Frames at 60 per second of real time while "sprites.u3d" (the largest) opens on the worker; the
// longest frame and the open's length in frames are the counters.
void BM_FrameWhileOpening(benchmark::State& state) {
  Register();
  engine::World world;
  double longest = 0, frames = 0;
  for (auto _ : state) {
    auto request = AssetPackage::OpenAsync(Assets() / "sprites.u3d");
    auto next = std::chrono::steady_clock::now();
    while (!request->IsDone()) {
      const auto start = std::chrono::steady_clock::now();
      world.Step(1.0f / 60);
      const auto end = std::chrono::steady_clock::now();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(end - start).count());
      ++frames;
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    if (!request->Package()) state.SkipWithError("sprites.u3d did not open");
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames_per_open"] = frames / static_cast<double>(state.iterations());
}

BENCHMARK(BM_AllPackages_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllPackages_ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level_FirstLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level_FingerStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level_RepeatedLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWhileOpening)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter({{"_Open", "_ReadBytes", "open / read the bytes"}});
  return bench::RunWith(argc, argv, reporter);
}
