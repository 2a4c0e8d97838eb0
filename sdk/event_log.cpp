#include "sdk/event_log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/resources/json_text.h"

namespace sdk {
namespace fs = std::filesystem;
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

struct State {
  std::vector<LoggedEvent> events;
  std::vector<std::string> secrets;
  std::unique_ptr<std::FILE, FileCloser> file;
  fs::path path;
};

State& S() {
  static State state;
  return state;
}

const engine::StaticReset kReset("sdk::EventLog", [] { S() = State{}; });

// Only the end of an existing log is read at start-up: the file grows with every run, and a
// damaged line from a killed run can only be the last one.
constexpr std::streamoff kTailBytes = 64 * 1024;

/// The 1-based number (counted from the tail's first whole line) of the first line that is not a
/// JSON object; 0 when every whole line of the tail is one. A missing last line break counts as
/// damage: that line was cut off mid-write.
size_t FirstBadLine(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0) return 0;
  const std::streamoff start = size > kTailBytes ? size - kTailBytes : 0;
  in.seekg(start);
  std::string tail(static_cast<size_t>(size - start), '\0');
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  size_t pos = 0;
  if (start > 0) pos = tail.find('\n') == std::string::npos ? tail.size() : tail.find('\n') + 1;
  size_t number = 0;
  while (pos < tail.size()) {
    ++number;
    const size_t end = tail.find('\n', pos);
    if (end == std::string::npos) return number;
    const std::string_view line(tail.data() + pos, end - pos);
    std::string error;
    const auto parsed = engine::ParseJsonText(line, error);
    if (!parsed || !parsed->is_object()) return number;
    pos = end + 1;
  }
  return 0;
}

std::string Redacted(std::string_view text) {
  for (const std::string& secret : S().secrets) {
    if (text.find(secret) != std::string_view::npos) return "[redacted]";
  }
  return std::string(text);
}

void StopWriting(std::string_view why) {
  engine::Log::Error("Services: {} {}; this run's events are kept in memory only", S().path.string(), why);
  S().file.reset();
}

}  // namespace

void EventLog::Open(const fs::path& dir) {
  State& s = S();
  s.file.reset();
  s.path = dir / kFileName;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (fs::is_directory(s.path, ec)) return StopWriting("is a folder, not a file");
  if (fs::exists(s.path, ec)) {
    if (const size_t bad = FirstBadLine(s.path)) {
      return StopWriting(
          fmt::format("is damaged (line {} of its end is not a JSON object) and is left as it is", bad));
    }
  }
  s.file.reset(std::fopen(s.path.c_str(), "ab"));
  if (!s.file) StopWriting("cannot be written");
}

void EventLog::Close() { S().file.reset(); }

void EventLog::Append(std::string_view service, std::string_view event, const Params& params) {
  State& s = S();
  LoggedEvent e;
  e.time = engine::Clock::Now().Format();
  e.frame = engine::Time::FrameCount();
  e.service = Redacted(service);
  e.event = Redacted(event);
  for (const auto& [name, value] : params) e.params[Redacted(name)] = Redacted(value);
  if (s.file) {
    const std::string line = ToLine(e) + "\n";
    if (std::fwrite(line.data(), 1, line.size(), s.file.get()) != line.size() ||
        std::fflush(s.file.get()) != 0) {
      StopWriting("could not be written to");
    }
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

bool EventLog::WritesToFile() { return S().file != nullptr; }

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
