/*
 * Ties an flock on a folder to one object's lifetime: the open descriptor is the hold, and a move
 * hands it on.
 */
#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FolderLock FolderLock::Take(const std::filesystem::path& dir) {
  FolderLock lock;
  // Close-on-exec: a browser or helper the game starts must not inherit the hold.
  lock.fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.fd_ < 0) {
    lock.reason_ = std::strerror(errno);
    return lock;
  }
  if (flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) {
    lock.state_ = State::Held;
    return lock;
  }
  // Saved before close, which may overwrite errno.
  const int error = errno;
  lock.state_ = error == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
  lock.reason_ = std::strerror(error);
  close(lock.fd_);
  lock.fd_ = -1;
  return lock;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);  // closing drops the lock
}

// The source is left with -1, so its destructor cannot close the descriptor that now belongs here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Unavailable)),
      reason_(std::move(other.reason_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Any folder held so far is released before the other's hold is taken over.
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::Unavailable);
    reason_ = std::move(other.reason_);
  }
  return *this;
}

}  // namespace engine
