#pragma once
// A folder held by one process at a time, as desktop programs hold their profile folder: an
// advisory lock on the folder itself (flock), so that no lock file is left behind and the system
// drops the lock however the holder ends, a kill included.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class State {
    Held,           // this object holds the folder
    HeldElsewhere,  // another process (or another FolderLock in this one) holds it
    Unavailable,    // the folder cannot be locked here (missing, or a file system without locks)
  };

  FolderLock() = default;
  /// Tries to hold `dir` without waiting.
  static FolderLock Take(const std::filesystem::path& dir);

  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State GetState() const { return state_; }
  /// Why the lock is not held, in the system's words; empty when it is.
  const std::string& Reason() const { return reason_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string reason_;
};

}  // namespace engine
