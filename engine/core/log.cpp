#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/statics.h"

namespace engine {
namespace {

struct LogState {
  // Tools write from worker threads (the content generator); the game itself logs on one thread.
  std::mutex mutex;
  std::vector<LogEntry> entries;
  bool echo = true;
  int counts[3] = {0, 0, 0};
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

const StaticReset kReset("Log", [] {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.entries.clear();
  s.counts[0] = s.counts[1] = s.counts[2] = 0;
});

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.echo) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (s.entries.size() >= kMaxKept) {
    // Drop the oldest half at once so that a long run pays for the move rarely.
    s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxKept / 2);
  }
  s.entries.push_back({level, std::string(text)});
  s.counts[static_cast<int>(level)]++;
}

const std::vector<LogEntry>& Log::Entries() { return State().entries; }

bool Log::Contains(std::string_view text, LogLevel level) {
  std::lock_guard lock(State().mutex);
  for (const auto& e : State().entries) {
    if (e.level >= level && e.text.find(text) != std::string::npos) return true;
  }
  return false;
}

int Log::Count(LogLevel level) {
  std::lock_guard lock(State().mutex);
  return State().counts[static_cast<int>(level)];
}

void Log::Clear() { kReset.Run(); }

void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
