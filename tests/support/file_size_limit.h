#pragma once
// A full disk in a test, without mounting anything.
#include <signal.h>
#include <sys/resource.h>

namespace engine::testing {

/// A full disk, made real for root too: while the object lives, writes past `bytes` into any file
/// fail (and SIGXFSZ is ignored, so the failure comes back as an error).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved_;
    tight.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit saved_ {};
  sighandler_t oldHandler_ = SIG_DFL;
};

}  // namespace engine::testing
