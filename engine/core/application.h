#pragma once
// The application as a whole: where its files live, the frame rate it aims for, and the pause and
// quit notifications that subsystems (the store above all) listen to.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Application {
 public:
  using PauseListener = std::function<void(bool paused)>;
  using QuitListener = std::function<void()>;

  /// Folder for the player's data (the stored settings). Defaults to $XDG_DATA_HOME/nailgame, else
  /// ~/.local/share/nailgame; `--data-dir` replaces it. Created on demand by its users.
  static std::filesystem::path DataPath();
  static void SetDataPath(std::filesystem::path path);
  /// Read-only folder of content shipped with the game (the build's content folder).
  static std::filesystem::path ContentPath();
  static void SetContentPath(std::filesystem::path path);

  /// Frames per second the window loop aims for; -1 means the platform's default.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  /// Listeners are called in registration order; the returned id removes one again.
  static int AddPauseListener(PauseListener listener);
  static int AddQuitListener(QuitListener listener);
  static void RemoveListener(int id);

  /// Called by the platform when the application is paused (minimised) or resumes.
  static void NotifyPause(bool paused);
  /// Called once when the application quits cleanly, before the scene goes.
  static void NotifyQuit();
  static bool IsPaused();

  /// Asks the main loop to end after the current frame.
  static void Quit();
  static bool QuitRequested();
  /// A fault the caller has already reported in one error line, one that loses something the
  /// player or the caller keeps (progress not saved, a photo or an event not written): the run
  /// plays on and ends with the fault's exit status. Every such loss reports here, so that the
  /// exit status follows one rule.
  static void ReportFault();
  /// ReportFault and Quit, for a start-up that cannot go on.
  static void QuitForFault();
  /// Whether a fault was reported.
  static bool FaultReported();
};

}  // namespace engine
