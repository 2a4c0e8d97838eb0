#pragma once
// The game as a process: where its data and content live, the platform and renderer, the scene,
// and the frame loop.
#include <string>

#include "app/options.h"

namespace engine {
class World;
struct SessionHeader;
}  // namespace engine

class GameApp {
 public:
  explicit GameApp(GameOptions options);
  /// Runs the game to its end; the process exit code.
  int Run();
  /// What identifies this build in a recording: a replay needs the build that recorded it.
  static std::string BuildVersion();

 private:
  /// Opens the window (falling back to headless without a display) and installs the renderer.
  void StartPlatform();
  void RunWindowLoop(engine::World& world);
  /// Lets the bot play the levels asked for, headless at the fixed step or in the window; the
  /// exit status (a stuck bot is a fault, in one line).
  int RunAutoplay(engine::World& world);
  /// A replay runs headless in the recorded scene, on the recorded screen, at the recorded step.
  void ApplyReplay(const engine::SessionHeader& header);
  /// The header of a recording starting now.
  engine::SessionHeader RecordingHeader() const;
  GameOptions options_;
};
