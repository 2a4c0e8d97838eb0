// The cost of one set into a 100-key settings store, beside the plain way of keeping settings:
// rewriting the whole key=value text file and renaming it over the old one, once without and once
// with an fsync before the rename. Each set is timed on its own, so that the median and the tail
// (an occasional automatic checkpoint, a slow sync) both show; the ratios are printed at the end.
//
// The files go to $NAIL_BENCH_DIR, else the system's temporary folder; it should be a real disk (a
// tmpfs makes fsync free).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/store/settings_store.h"

namespace {

namespace fs = std::filesystem;
constexpr int kKeys = 100;

struct Figures {
  double medianUs = 0, p99Us = 0;
};
std::map<std::string, Figures>& Results() {
  static std::map<std::string, Figures> results;
  return results;
}

class BenchDir {
 public:
  BenchDir() {
    const char* base = std::getenv("NAIL_BENCH_DIR");
    std::string pattern =
        (((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "nailbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~BenchDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

std::string Key(int i) { return "Key" + std::to_string(i % kKeys); }

// Times `set(i)` once per iteration and reports the median, 99th and 99.9th percentile in µs.
template <class Set>
void TimeEachSet(benchmark::State& state, const char* name, Set set) {
  std::vector<double> us;
  int i = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    set(i++);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(us.begin(), us.end());
  auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
  Figures f{at(0.5), at(0.99)};
  state.counters["median_us"] = f.medianUs;
  state.counters["p99_us"] = f.p99Us;
  state.counters["p999_us"] = at(0.999);
  state.counters["max_us"] = us.back();
  Results()[name] = f;
}

void BM_SettingsStoreSet(benchmark::State& state) {
  BenchDir dir;
  auto store = std::move(engine::SettingsStore::Open(dir.Path() / "settings.db").store);
  if (!store) return state.SkipWithError("cannot open the store");
  for (int i = 0; i < kKeys; ++i) store->SetInt(Key(i), i);
  TimeEachSet(state, "store", [&](int i) {
    if (!store->SetInt(Key(i), i)) state.SkipWithError("set failed");
  });
}
BENCHMARK(BM_SettingsStoreSet)->MinTime(1.0);

// The baseline: the whole file written anew under a temporary name and renamed over the old one.
void RewriteTextFile(benchmark::State& state, bool sync) {
  BenchDir dir;
  const fs::path file = dir.Path() / "settings.txt", temp = dir.Path() / "settings.txt.tmp";
  std::map<std::string, int> values;
  for (int i = 0; i < kKeys; ++i) values[Key(i)] = i;
  std::string text;
  TimeEachSet(state, sync ? "text+fsync" : "text", [&](int i) {
    values[Key(i)] = i;
    text.clear();
    for (const auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (sync) ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok && rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) state.SkipWithError("text file write failed");
  });
}

void BM_TextFileRewrite(benchmark::State& state) { RewriteTextFile(state, false); }
void BM_TextFileRewriteFsync(benchmark::State& state) { RewriteTextFile(state, true); }
BENCHMARK(BM_TextFileRewrite)->MinTime(1.0);
BENCHMARK(BM_TextFileRewriteFsync)->MinTime(1.0);

void PrintRatios() {
  auto& r = Results();
  if (!r.count("store")) return;
  const Figures s = r["store"];
  std::printf("\nOne set into a %d-key store: median %.1f us, p99 %.1f us\n", kKeys, s.medianUs, s.p99Us);
  for (const char* baseline : {"text", "text+fsync"}) {
    if (!r.count(baseline)) continue;
    const Figures b = r[baseline];
    std::printf("  rewrite %-10s median %8.1f us (%6.2fx the store), p99 %8.1f us (%6.2fx)\n", baseline,
                b.medianUs, b.medianUs / s.medianUs, b.p99Us, b.p99Us / s.p99Us);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  return 0;
}
