#pragma once
// Opening an asset package without stopping the frame loop. The file is read and every entry
// decoded on the loader's one worker thread, one package after another in the order asked; the
// main thread only hands over the path and, at the end of a frame (the `Requests` frame place, after
// destroyed objects are removed), takes over what the worker finished. So a request turns done
// between two frames, never in the middle of one, and a timed sequence waiting on it
// (`co_await *request`) resumes in the next frame's sequence step, on the main thread.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/resources/asset_package.h"

namespace engine {

class PackageRequest final : public AsyncRequest {
 public:
  explicit PackageRequest(std::filesystem::path file)
      : file_(std::move(file)), progress_(std::make_shared<std::atomic<float>>(0.0f)) {}

  /// True from the end of the frame in which the worker finished (opened or refused).
  bool IsDone() const override { return done_; }
  /// 0 when asked, rising while the worker reads and decodes, 1 once done (also after a failure).
  float Progress() const { return done_ ? 1.0f : progress_->load(std::memory_order_relaxed); }
  /// The opened package once done; null before that and when the open failed.
  const std::shared_ptr<const AssetPackage>& Package() const { return package_; }
  const std::filesystem::path& File() const { return file_; }
  /// Why the open failed (empty when it did not, or is not done).
  const std::string& Error() const { return error_; }

 private:
  friend class PackageLoader;
  std::filesystem::path file_;
  // Written by the worker, read by the main thread.
  std::shared_ptr<std::atomic<float>> progress_;
  bool done_ = false;
  std::shared_ptr<const AssetPackage> package_;
  std::string error_;
};

class PackageLoader {
 public:
  /// Queues the file for the worker; the request completes at a later frame's end. Main thread.
  static std::shared_ptr<PackageRequest> Open(std::filesystem::path file);
  /// Completes the requests the worker has finished, in the order they were asked, logging one
  /// error line for each package that could not be opened. Main thread; every frame runs it at
  /// its end, and code without a frame loop (tools) may call it. Returns how many completed.
  static int DeliverCompleted();
  /// Blocks until the worker has nothing queued or running (nothing is delivered by this).
  static void WaitIdle();
};

}  // namespace engine
