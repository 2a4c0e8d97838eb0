#include "sdk/event_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/resources/json_text.h"
#include "engine/store/aside_name.h"

namespace sdk {
namespace fs = std::filesystem;
namespace {

// A descriptor rather than a stdio stream: after a failed write stdio keeps the rest of the line
// in its buffer and writes it behind whatever comes next, which would cut the file in two.
class File {
 public:
  File() = default;
  explicit File(int fd) : fd_(fd) {}
  File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  File& operator=(File&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~File() { reset(); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

struct State {
  std::vector<LoggedEvent> events;
  std::vector<std::string> secrets;
  File file;
  fs::path path;
  // Lines of this run not yet in the file: a full disk holds them back until it has room again.
  std::string heldBack;
  bool holding = false;  // a write failed, and the lines wait
};

State& S() {
  static State state;
  return state;
}

const engine::StaticReset kReset("sdk::EventLog", [] { S() = State{}; });

// Only the end of an existing log is read at start-up: the file grows with every run, and a
// damaged line from a killed run or a full disk can only be the last one.
constexpr std::streamoff kTailBytes = 64 * 1024;

struct TailCheck {
  size_t badLine = 0;             // 1-based, counted from the tail's first whole line; 0: none
  std::streamoff badStart = 0;    // where the bad line starts in the file
  bool badLineIsCut = false;      // the bad line is the last and has no line break: cut mid-write
  bool lastBreakMissing = false;  // the last line is a whole object, only its line break is missing
};

/// Looks for the first line of the tail that is not a JSON object.
TailCheck CheckTail(const fs::path& path) {
  TailCheck check;
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0) return check;
  const std::streamoff start = size > kTailBytes ? size - kTailBytes : 0;
  in.seekg(start);
  std::string tail(static_cast<size_t>(size - start), '\0');
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  size_t pos = 0;
  if (start > 0) pos = tail.find('\n') == std::string::npos ? tail.size() : tail.find('\n') + 1;
  size_t number = 0;
  while (pos < tail.size()) {
    ++number;
    size_t end = tail.find('\n', pos);
    const bool unterminated = end == std::string::npos;
    if (unterminated) end = tail.size();
    const std::string_view line(tail.data() + pos, end - pos);
    std::string error;
    const auto parsed = engine::ParseJsonText(line, error);
    if (!parsed || !parsed->is_object()) {
      check.badLine = number;
      check.badStart = start + static_cast<std::streamoff>(pos);
      check.badLineIsCut = unterminated;
      return check;
    }
    check.lastBreakMissing = unterminated;
    pos = end + 1;
  }
  return check;
}

// The stamp of a damaged log's name, on the game's clock like the events themselves.
std::string AsideStamp() {
  const engine::DateTime now = engine::Clock::Now();
  return fmt::format("{:04d}{:02d}{:02d}-{:02d}{:02d}{:02d}", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second());
}

/// Makes an existing log one that can be appended to, or says why not (empty when it can). A cut
/// last line is a fragment of one event and is dropped; damage anywhere else is no accident of
/// this log's writing, so the whole file is kept aside for whoever wants to look. A whole last
/// line without its line break gets one before the next line: `breakFirst`.
std::string MendTail(const fs::path& path, bool& breakFirst) {
  const TailCheck check = CheckTail(path);
  std::error_code ec;
  if (check.badLine && check.badLineIsCut) {
    const auto size = fs::file_size(path, ec);
    if (!ec) fs::resize_file(path, static_cast<uintmax_t>(check.badStart), ec);
    if (ec)
      return fmt::format("ends in a line cut off mid-write, which cannot be dropped ({})", ec.message());
    engine::Log::Warning(
        "Services: {} ended in a line cut off mid-write; dropped it ({} bytes), the lines before it are kept",
        path.string(), size - static_cast<uintmax_t>(check.badStart));
  } else if (check.badLine) {
    const fs::path aside = engine::FreeAsideName(path, AsideStamp());
    fs::rename(path, aside, ec);
    if (ec) {
      return fmt::format(
          "is damaged (line {} of its end is not a JSON object) and cannot be moved aside ({})",
          check.badLine, ec.message());
    }
    engine::Log::Warning(
        "Services: {} is damaged (line {} of its end is not a JSON object); kept as {}, a new log begins",
        path.string(), check.badLine, aside.string());
  }
  breakFirst = !check.badLine && check.lastBreakMissing;
  return {};
}

std::string Redacted(std::string_view text) {
  for (const std::string& secret : S().secrets) {
    if (text.find(secret) != std::string_view::npos) return "[redacted]";
  }
  return std::string(text);
}

// The events among the lines held back; a line break of its own before them is none.
size_t HeldEvents() {
  const std::string& held = S().heldBack;
  const auto breaks = static_cast<size_t>(std::count(held.begin(), held.end(), '\n'));
  return held.starts_with('\n') ? breaks - 1 : breaks;
}

void StopWriting(std::string_view why) {
  State& s = S();
  engine::Log::Error("Services: {} {}; this run's events are kept in memory only", s.path.string(), why);
  engine::Application::ReportFault();
  s.file.reset();
  s.heldBack.clear();
  s.holding = false;
}

/// Writes the lines held back, whole or not at all: a write cut short by a full disk is taken back,
/// so that the file never ends in half a line and the lines can follow once there is room.
bool WriteHeldBack() {
  State& s = S();
  if (!s.file || s.heldBack.empty()) return true;
  struct stat before {};
  if (::fstat(s.file.get(), &before) != 0) {
    StopWriting(fmt::format("cannot be written to ({})", std::strerror(errno)));
    return false;
  }
  size_t done = 0;
  int error = 0;
  while (done < s.heldBack.size()) {
    const ssize_t n = ::write(s.file.get(), s.heldBack.data() + done, s.heldBack.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
  }
  if (done == s.heldBack.size()) {
    if (s.holding) {
      engine::Log::Info("Services: {} has room again; the {} events held back are in it", s.path.string(),
                        HeldEvents());
    }
    s.heldBack.clear();
    s.holding = false;
    return true;
  }
  // The whole lines that went in stay; the cut one is taken back.
  size_t kept = 0;
  if (const size_t last = done > 0 ? s.heldBack.rfind('\n', done - 1) : std::string::npos;
      last != std::string::npos)
    kept = last + 1;
  if (done > kept && ::ftruncate(s.file.get(), before.st_size + static_cast<off_t>(kept)) != 0) {
    // The next run's start drops the cut line.
    StopWriting(fmt::format("could not be written to ({}), and the cut line could not be taken back ({})",
                            std::strerror(error), std::strerror(errno)));
    return false;
  }
  s.heldBack.erase(0, kept);
  if (!s.holding) {
    engine::Log::Warning(
        "Services: {} could not be written to ({}); this run's events are held back until it has room",
        s.path.string(), std::strerror(error));
    s.holding = true;
  }
  return false;
}

}  // namespace

void EventLog::Open(const fs::path& dir) {
  State& s = S();
  s.file.reset();
  s.heldBack.clear();
  s.holding = false;
  s.path = dir / kFileName;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (fs::is_directory(s.path, ec)) return StopWriting("is a folder, not a file");
  bool breakFirst = false;
  if (fs::exists(s.path, ec)) {
    if (const std::string why = MendTail(s.path, breakFirst); !why.empty()) return StopWriting(why);
  }
  s.file = File(::open(s.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (!s.file) return StopWriting(fmt::format("cannot be written ({})", std::strerror(errno)));
  // Written with the first event, whole or not at all like any line.
  if (breakFirst) s.heldBack.assign(1, '\n');
}

void EventLog::Close() {
  Flush();
  S().file.reset();
}

bool EventLog::Flush() {
  State& s = S();
  if (WriteHeldBack()) return true;
  if (!s.file) return false;  // already said, and reported
  if (HeldEvents() > 0) {
    engine::Log::Error(
        "Services: {} had no room for the last {} events of this run; they are kept in memory only",
        s.path.string(), HeldEvents());
    engine::Application::ReportFault();
  }
  s.heldBack.clear();
  s.holding = false;
  return false;
}

void EventLog::Append(std::string_view service, std::string_view event, const Params& params) {
  State& s = S();
  LoggedEvent e;
  e.time = engine::Clock::Now().Format();
  e.frame = engine::Time::FrameCount();
  e.service = Redacted(service);
  e.event = Redacted(event);
  for (const auto& [name, value] : params) e.params[Redacted(name)] = Redacted(value);
  if (s.file) {
    s.heldBack += ToLine(e) + "\n";
    WriteHeldBack();
  }
  s.events.push_back(std::move(e));
}

const std::vector<LoggedEvent>& EventLog::Events() { return S().events; }

std::vector<LoggedEvent> EventLog::Find(std::string_view service, std::string_view event) {
  std::vector<LoggedEvent> out;
  for (const LoggedEvent& e : S().events) {
    if (e.service == service && e.event == event) out.push_back(e);
  }
  return out;
}

bool EventLog::WritesToFile() { return static_cast<bool>(S().file); }

void EventLog::AddSecret(std::string secret) {
  // A short value would redact ordinary words; real keys are long.
  if (secret.size() >= 8) S().secrets.push_back(std::move(secret));
}

std::string EventLog::ToLine(const LoggedEvent& e) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [name, value] : e.params) params[name] = value;
  const nlohmann::ordered_json line = {
      {"time", e.time}, {"frame", e.frame}, {"service", e.service}, {"event", e.event}, {"params", params}};
  // Invalid UTF-8 in a parameter is replaced rather than throwing in the middle of play.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace sdk
