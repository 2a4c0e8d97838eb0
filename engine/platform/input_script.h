#pragma once
// Timed pointer and key events read from a text file and replayed by frame time, and the recorder
// that writes a session's input in the same form (`--record` / `--replay`, the bot's scripts).
//
// The format, one event per line; blank lines and lines starting with '#' are skipped:
//
//   # seconds  event    arguments
//   0.500      down     540 300      pointer pressed at (540, 300) px from the lower-left
//   0.517      move     548 310      pointer moved
//   0.600      up       548 310      pointer released
//   1.000      keydown  Z            key pressed (names as in engine::Key: A, Alpha1, Space, ...)
//   1.050      keyup    Z
//
// Times are seconds of unscaled frame time since playback began, never decreasing. Unscaled,
// because scaled time stands still while the time scale is 0 (an advertisement covering the
// game), and presses made then would otherwise bunch up into one frame on replay. An event plays
// in the first frame whose time has reached it, before that frame's input is polled.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/input.h"

namespace engine {

struct ScriptEvent {
  double time = 0;  // seconds since playback began
  InputEvent event;
};

/// One event as a script line writes it after the time: "down 540 300", "keyup Z".
std::string FormatInputEvent(const InputEvent& event);
/// Reads `tokens` (the event's name and its arguments) into `out`; the reason when they are not
/// an event, empty when they are.
std::string ParseInputEvent(const std::vector<std::string_view>& tokens, InputEvent& out);
/// The words of `line`, split at spaces and tabs.
std::vector<std::string_view> ScriptTokens(std::string_view line);
/// Hands `event` to Input as its source would.
void DeliverInputEvent(const InputEvent& event);

/// "A", "Alpha1", "Space" ... for a key; "None" for Key::None.
std::string_view KeyName(Key key);
/// The key with this name (case-sensitive, as KeyName writes it); none when unknown.
std::optional<Key> KeyFromName(std::string_view name);

class InputScript {
 public:
  /// Parses script text. On a malformed line, logs an error naming `sourceName` and the line
  /// number and returns the events before it; the rest of the text is ignored.
  static std::vector<ScriptEvent> Parse(std::string_view text, std::string_view sourceName = "input script");
  /// Reads and parses a file; an unreadable file logs an error and yields no events.
  static std::vector<ScriptEvent> Load(const std::filesystem::path& file);
  /// The text form of `events`, which Parse reads back to the same numbers.
  static std::string Format(const std::vector<ScriptEvent>& events);

  /// Starts replaying `events` from now; replaces a playback in progress.
  static void Play(std::vector<ScriptEvent> events);
  static void Stop();
  /// True while events remain to be played.
  static bool IsPlaying();
  /// Hands every event that is due to Input (the platform's input phase calls this before Poll).
  static void Feed();

  /// Starts writing down every event that Input polls from now on (replay events included).
  static void StartRecording();
  /// Appends the events of the poll that just ran (the platform calls this after Poll).
  static void Capture();
  static bool IsRecording();
  /// The events recorded so far; recording goes on.
  static const std::vector<ScriptEvent>& Recorded();
  /// Writes the recording to `file`; false (after logging why) when it cannot be written.
  static bool SaveRecording(const std::filesystem::path& file);
};

}  // namespace engine
