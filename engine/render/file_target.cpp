#include "engine/render/file_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

std::string RefusedFileTarget(const fs::path& file) {
  if (!file.has_filename()) return "it names no file";
  struct stat st;
  // lstat: a link is judged as itself, not by what it points at.
  if (::lstat(file.c_str(), &st) != 0) {
    return errno == ENOENT ? "" : std::string("it cannot be examined: ") + std::strerror(errno);
  }
  if (S_ISREG(st.st_mode)) return "";
  if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device";
  if (S_ISFIFO(st.st_mode)) return "it is a FIFO";
  if (S_ISSOCK(st.st_mode)) return "it is a socket";
  return "it is not a regular file";
}

std::string RefusedFolderWithin(const fs::path& file, const fs::path& root) {
  const fs::path rel = file.lexically_normal().lexically_relative(root.lexically_normal());
  if (rel.empty() || *rel.begin() == ".." || rel.is_absolute()) {
    return "it lies outside " + root.string();
  }
  fs::path folder = root;
  for (auto part = rel.begin(); part != rel.end() && std::next(part) != rel.end(); ++part) {
    folder /= *part;
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0) {
      if (errno == ENOENT) return "";  // made as a folder by the write
      return folder.string() + " cannot be examined: " + std::strerror(errno);
    }
    if (S_ISLNK(st.st_mode)) return folder.string() + " is a symbolic link, and " + root.string() +
                                    " is the only place written";
    if (!S_ISDIR(st.st_mode)) return folder.string() + " is not a folder";
  }
  return "";
}

bool AcceptsFileTarget(const fs::path& file, const char* subsystem) {
  const std::string why = RefusedFileTarget(file);
  if (why.empty()) return true;
  Log::Error("{}: will not write {}: {}; only a regular file or a new name is written", subsystem,
             file.string(), why);
  return false;
}

namespace {

// A fresh file beside `file`: O_EXCL and O_NOFOLLOW so that nothing already there, a planted link
// above all, is written through. -1 with errno set when none can be made.
int CreateBeside(const fs::path& file, fs::path& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = file;
    temp += fmt::format(".{}-{}.part", ::getpid(), attempt);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileWhole(const fs::path& file, std::span<const uint8_t> bytes, const char* subsystem,
                    const fs::path& within) {
  const auto inside = [&] {
    const std::string why = within.empty() ? "" : RefusedFolderWithin(file, within);
    if (!why.empty()) Log::Error("{}: will not write {}: {}", subsystem, file.string(), why);
    return why.empty();
  };
  if (!inside() || !AcceptsFileTarget(file, subsystem)) return false;
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // Judged again once the folders exist: one may have been put in place as a link meanwhile.
  if (!inside()) return false;
  fs::path temp;
  const int fd = CreateBeside(file, temp);
  if (fd < 0) {
    Log::Error("{}: cannot write {}: {}", subsystem, file.string(), std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, bytes);
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    Log::Error("{}: cannot write {}: {}", subsystem, file.string(),
               std::strerror(written ? errno : writeErrno));
    fs::remove(temp, ec);
    return false;
  }
  // Judged again just before the rename: something may have been put there while we wrote.
  if (!AcceptsFileTarget(file, subsystem)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, file, ec);
  if (ec) {
    Log::Error("{}: cannot write {}: {}", subsystem, file.string(), ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
