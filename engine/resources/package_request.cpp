#include "engine/resources/package_request.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/frame_systems.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// One open: what the main thread hands over, and what the worker leaves for it.
struct Job {
  std::shared_ptr<PackageRequest> request;
  std::filesystem::path file;
  std::shared_ptr<std::atomic<float>> progress;
  AssetPackage::KindTable kinds;
  std::shared_ptr<const AssetPackage> package;
  std::string error;
  bool finished = false;  // guarded by the loader's mutex
};

// Share of the progress that reading the file stands for; decoding the entries takes the rest.
constexpr float kReadShare = 0.1f;
// Progress stays below 1 until the main thread has delivered the request.
constexpr float kWorkerCeiling = 0.99f;

void Work(Job& job) {
  std::vector<uint8_t> bytes;
  if (!ReadPackageFile(job.file, AssetPackage::kMaxFileBytes, bytes, job.error)) return;
  job.progress->store(kReadShare, std::memory_order_relaxed);
  job.package = AssetPackage::Read(bytes, job.kinds, job.error, [&](float f) {
    job.progress->store(kReadShare + (kWorkerCeiling - kReadShare) * f, std::memory_order_relaxed);
  });
  if (job.package) job.error = job.package->NamedFor(job.file);
  if (!job.error.empty()) job.package = nullptr;
}

class Loader {
 public:
  ~Loader() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  void Push(std::shared_ptr<Job> job) {
    {
      std::lock_guard lock(mutex_);
      if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
      queue_.push_back(job);
      order_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  // The finished jobs at the front of the asking order: one that finished early waits for those
  // asked before it, so that completions arrive in the order of the requests.
  std::vector<std::shared_ptr<Job>> TakeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Job>> out;
    while (!order_.empty() && order_.front()->finished) {
      out.push_back(std::move(order_.front()));
      order_.pop_front();
    }
    return out;
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }

  // Drops the requests not yet delivered (a test world starting over), after the worker is idle.
  void Forget() {
    WaitIdle();
    std::lock_guard lock(mutex_);
    order_.clear();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      std::shared_ptr<Job> job = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      lock.unlock();
      Work(*job);
      lock.lock();
      job->finished = true;
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::deque<std::shared_ptr<Job>> order_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread worker_;
};

Loader& TheLoader() {
  static Loader loader;
  return loader;
}

const StaticReset kReset("PackageLoader", [] {
  // The frame systems are reset beside this; the next open sets the delivery again.
  TheLoader().Forget();
});

}  // namespace

std::shared_ptr<PackageRequest> PackageLoader::Open(std::filesystem::path file) {
  auto request = std::make_shared<PackageRequest>(file);
  Loader& loader = TheLoader();
  FrameSystems::Set(FrameSystem::Requests, [] { DeliverCompleted(); });
  auto job = std::make_shared<Job>();
  job->request = request;
  job->file = std::move(file);
  job->progress = request->progress_;
  job->kinds = AssetPackage::Kinds();
  loader.Push(std::move(job));
  return request;
}

int PackageLoader::DeliverCompleted() {
  int count = 0;
  for (const auto& job : TheLoader().TakeFinished()) {
    PackageRequest& r = *job->request;
    r.package_ = std::move(job->package);
    r.error_ = std::move(job->error);
    if (!r.package_) {
      if (r.error_.empty()) r.error_ = "unknown fault";
      Log::Error("Packages: cannot open {}: {}", r.file_.string(), r.error_);
    }
    r.done_ = true;
    ++count;
  }
  return count;
}

void PackageLoader::WaitIdle() { TheLoader().WaitIdle(); }

std::shared_ptr<PackageRequest> AssetPackage::OpenAsync(const std::filesystem::path& file) {
  return PackageLoader::Open(file);
}

}  // namespace engine
