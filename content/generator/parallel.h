#pragma once
// Runs independent jobs on a few threads. Each job's result depends only on its own inputs, so the
// output is the same whatever the number of threads or the order jobs finish in.
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace contentgen {

/// Calls job(i) for i in [0, count) on up to `threads` threads (0: the machine's count, at most 16)
/// and returns when all are done.
inline void RunParallel(size_t count, const std::function<void(size_t)>& job, unsigned threads = 0) {
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  threads = static_cast<unsigned>(std::min<size_t>(threads, std::max<size_t>(count, 1)));
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) job(i);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
}

}  // namespace contentgen
