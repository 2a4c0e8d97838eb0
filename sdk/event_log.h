#pragma once
// Everything the outside services would send off the device, one JSON object a line, appended to
// events.jsonl in the data folder: {"time", "frame", "service", "event", "params"}. A run can then
// be read afterwards (which events, in which order, consent before the first load). The log never
// stops play: a cut last line is dropped and other damage is kept aside, and logging goes on; a
// full disk holds the lines back until it has room. Events that never reach the file are a fault
// (one error line); they stay in memory. Values registered as secret (service keys) are never
// written.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/params.h"

namespace sdk {

struct LoggedEvent {
  std::string time;  // local clock, "yyyy-MM-dd HH:mm:ss"
  int64_t frame = 0;
  std::string service;
  std::string event;
  Params params;
};

class EventLog {
 public:
  static constexpr const char* kFileName = "events.jsonl";

  /// Appends to `<dir>/events.jsonl` from now on, creating the folder and the file when needed.
  /// An existing file's last line cut off mid-write is dropped (a warning); a file damaged
  /// otherwise is renamed to events.jsonl.damaged-YYYYMMDD-HHMMSS and a new one begins (a
  /// warning). Where no file can be written, the run's events stay in memory (an error, a fault).
  static void Open(const std::filesystem::path& dir);
  /// Flush, then stops writing; the events of this run stay readable.
  static void Close();
  /// Writes the lines a full disk held back; where it still has no room, one error line and a
  /// fault, and those events stay in memory only. False then. The end of a run calls it.
  static bool Flush();
  /// Records one outgoing call: written at once (a crash loses nothing before it) when the file
  /// is usable, always kept in memory. A write the disk has no room for is taken back whole, and
  /// it and the lines after it are written as soon as there is room (a warning when they start
  /// to wait). A secret in the event or its parameters becomes "[redacted]".
  static void Append(std::string_view service, std::string_view event, const Params& params = {});
  /// This run's events, oldest first.
  static const std::vector<LoggedEvent>& Events();
  /// Events of one service and name, in order (tests, the bot).
  static std::vector<LoggedEvent> Find(std::string_view service, std::string_view event);
  /// True while events reach the file.
  static bool WritesToFile();
  /// A value (a key, a token) that must never reach the file; empty or short values are ignored.
  static void AddSecret(std::string secret);
  /// The JSON line of one event, without the line break.
  static std::string ToLine(const LoggedEvent& event);
};

}  // namespace sdk
