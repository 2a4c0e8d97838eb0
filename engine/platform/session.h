#pragma once
// A recorded session: everything a run's outcome depends on besides the build itself, so that
// replaying it ends in the same state (the same stored settings, event log and photos).
//
// What decides a run: the scene it was built from (the front end), the seed of the random
// source, the local time it started at (the clock then moves with game time, one second per
// second of unscaled time, so time stamps repeat), the screen's size, the fixed step, and every
// input event with the frame that polled it. The file:
//
//   nailgame-session 1
//   version nailgame 1a2b3c4d5e6f7081      the build that recorded it (a replay needs the same)
//   scene frontend2                        the scene it played, by the game's name for it
//   seed 42
//   start 2026-06-01 12:00:00 3600         local start time, and local minus UTC in seconds
//   size 540 960
//   step 0.016666666666666666
//   played window                          window or headless: whether a person could press
//                                          what only a person presses (an ad's close button)
//   setting Setting_RelaxedTools 1         a stored switch as it stood when the session began
//                                          (any number of these lines, each key once; files
//                                          without them began with every switch at its default)
//   # frame event arguments
//   12 down 270 480                        an input event as input scripts write it
//   14 up 270 480
//   frames 600                             how many frames the session ran
//   check 9f3a55e01c2b7d44                 FNV-1a 64 of every byte above this line
//
// Frames count from 0, the first frame after the session began; an event listed at frame f is
// handed to Input before frame f's poll, exactly where the recorder saw it polled.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/platform/input.h"

namespace engine {

/// The longest session a recording may hold: one day of game time (its frames times its step), the
/// bound of a run's --seconds. A replay runs every frame the file declares, so a re-signed file
/// could otherwise keep the game busy for weeks.
inline constexpr double kMaxSessionSeconds = 86400;
/// The range of a recording's fixed step in seconds. The game records its own step (1/60 s); a
/// smaller one would bring a day of game time back to any number of frames, and one that a float
/// cannot hold would be no step at all.
inline constexpr double kMinSessionStep = 0.001;
inline constexpr double kMaxSessionStep = 1;

struct SessionEvent {
  int64_t frame = 0;
  InputEvent event;
};

struct SessionHeader {
  std::string version;
  std::string scene;  // one word
  uint64_t seed = 0;
  DateTime start;
  int64_t utcOffsetSeconds = 0;
  int width = 0;
  int height = 0;
  double step = 1.0 / 60;
  /// Played in a window. A headless run's advertisement closes by itself at its end, a window's
  /// waits for its close button, so a replay must keep to the rule of the run it repeats.
  bool window = false;
  /// The stored switches the session began with that a fresh store would not hold, by key: the
  /// game names which it records and applies them before a replay builds its scene. Flips
  /// during the session are input like any other.
  std::vector<std::pair<std::string, int>> settings;
};

struct SessionFile {
  SessionHeader header;
  std::vector<SessionEvent> events;
  int64_t frames = 0;

  /// The file's text, its check line included.
  std::string Format() const;
  /// Reads a session from `text`: none, with `error` set to the reason in words ("it is cut
  /// short", "line 9: bad frame", "its check sum does not match: it was changed or damaged"),
  /// when the text is not a whole, unchanged session file, or one that runs longer than
  /// kMaxSessionSeconds or steps outside kMinSessionStep to kMaxSessionStep. The reason quotes
  /// at most a short excerpt of the file.
  static std::optional<SessionFile> Parse(std::string_view text, std::string& error);
};

class Session {
 public:
  /// Begins a session now: seeds the random source, sets the clock to the header's start moving
  /// with game time, and counts frames from the next one. The screen size and step are the
  /// caller's to apply (the platform starts later).
  static void Begin(const SessionHeader& header);
  /// Begins recording every event Input polls from the next frame on.
  static void StartRecording(const SessionHeader& header);
  /// Begins replaying `file`'s events; Begin's effects included.
  static void StartReplay(const SessionFile& file);
  /// Frames run since the session began.
  static int64_t FramesRun();
  static bool IsRecording();
  static bool IsReplaying();
  /// Replaying a session that was played in a window.
  static bool ReplaysAWindow();
  /// Writes the recording as it stands (its frame count is FramesRun); false after one error line.
  static bool SaveRecording(const std::filesystem::path& file);
  /// Reads a recording to replay; none after one error line naming the file and why, also when
  /// it was recorded by another build than `version`.
  static std::optional<SessionFile> Load(const std::filesystem::path& file, const std::string& version);

  /// The input phase's calls: the replay's due events before the poll, the recorder after it.
  static void Feed();
  static void Capture();
};

/// FNV-1a 64 of `bytes`, continuing from `hash` (its offset basis by default): the check line of a
/// session file and the executable's fingerprint.
uint64_t Fnv1a64(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325ull);

/// The identity of the running executable: FNV-1a 64 of its bytes as 16 hex digits ("unknown"
/// when it cannot be read). Two builds that could play differently differ here.
std::string ExecutableFingerprint();

}  // namespace engine
