#pragma once
// The game's command line: what each option means and the range it accepts, read whole, so that a
// run never starts on a value half understood ("200x300abc", "nan").
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/bot/plan.h"
#include "engine/core/clock.h"
#include "engine/platform/session.h"
#include "sdk/service_settings.h"

/// The local time a run starts at (--now): a moment, or a shift from the real time.
struct StartTime {
  std::optional<engine::DateTime> at;  // "yyyy-MM-dd HH:mm:ss"
  int64_t shiftSeconds = 0;            // "+90m", "-2d"
  /// Seconds to add to the real local time `realNow` to reach the time asked for.
  int64_t ShiftFrom(engine::DateTime realNow) const { return at ? *at - realNow : shiftSeconds; }
};

struct GameOptions {
  bool headless = false;
  /// Headless: draw every frame, not only those that are read (the photo, the screenshot).
  bool drawEveryFrame = false;
  std::filesystem::path dataDir;     // empty: the user's data folder
  std::filesystem::path contentDir;  // empty: found beside the executable
  std::optional<uint64_t> seed;
  /// Game time to run before quitting; none: until the window closes (headless: 5 s).
  std::optional<double> seconds;
  /// Where to write the last frame as a PNG when the run ends; empty: nowhere.
  std::filesystem::path screenshot;
  /// Pixel size of the headless screen, or of the window's drawing area.
  int width = 1080;
  int height = 1920;
  /// Whether --size was given; a window without it opens at kWindowWidth x kWindowHeight.
  bool sizeGiven = false;
  /// A name from the scene table (app/scene_table.h).
  std::string scene = "live";
  /// Where to write the session's input and what it depends on when the run ends; empty: nowhere.
  std::filesystem::path record;
  /// A recorded session to play back at the fixed step, headless, to its recorded end.
  std::filesystem::path replay;
  /// Whether the ad service asks for consent, over the service settings' own answer.
  std::optional<sdk::ConsentRegion> consentRegion;
  /// Local time at the start of the run; none: the machine's.
  std::optional<StartTime> now;
  /// Levels for the bot to play through the pointer, then quit; none: a player plays.
  std::optional<bot::Plan> autoplay;
};

/// The farthest --now may shift the clock either way: ten years.
inline constexpr int64_t kMaxClockShiftDays = 3650;

/// The process's exit status: a run that ended as asked (also when stopped by SIGINT, SIGTERM or
/// SIGHUP), a fault (logged in one line) that stopped it or that lost something of the player's
/// or the caller's while it played on, or a command line that was refused.
enum ExitStatus : int { kExitDone = 0, kExitFault = 1, kExitUsage = 2 };

/// A window's size when --size is not given: a phone's portrait screen at half its pixels, which
/// fits a desktop screen.
inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

/// The longest run --seconds may ask for: one day of game time, as long as a recording may run.
inline constexpr double kMaxRunSeconds = engine::kMaxSessionSeconds;

/// The outcome of reading the command line: the options to run with, or, when there is nothing to
/// run (help was asked for, or the line was refused), the exit status.
struct CommandLine {
  std::optional<GameOptions> options;
  int exitStatus = kExitDone;
};

/// Reads `argv` (argv[0] is the program). Help goes to `out`; a refused option goes to `err` as a
/// line naming it and what it accepts, and ends in kExitUsage.
CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
