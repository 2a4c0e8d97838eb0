#pragma once
// The game as a process: where its data and content live, the platform and renderer, the scene,
// and the frame loop.
#include "app/options.h"

namespace engine {
class World;
}

class GameApp {
 public:
  explicit GameApp(GameOptions options);
  /// Runs the game to its end; the process exit code.
  int Run();

 private:
  /// Opens the window (falling back to headless without a display) and installs the renderer.
  void StartPlatform();
  void RunWindowLoop(engine::World& world);
  GameOptions options_;
};
