#pragma once
// The engine log: one stream of UTF-8 lines with a level. Lines are echoed to stderr and kept in
// memory so that tests can read what was logged. Writing is safe from any thread; Entries() is for
// the main thread. Never log a secret.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  /// Lines kept in memory, oldest first (the most recent kMaxKept lines).
  static const std::vector<LogEntry>& Entries();
  /// True when some kept line of at least `level` contains `text`.
  static bool Contains(std::string_view text, LogLevel level = LogLevel::Info);
  static int Count(LogLevel level);
  static void Clear();
  /// Whether lines are echoed to stderr (on by default; the test world turns it off unless
  /// NAIL_LOG=1 is set).
  static void SetEcho(bool echo);

  static constexpr size_t kMaxKept = 20000;
};

}  // namespace engine
