#pragma once
// The game as a process: where its data and content live, the scene, and the frame loop.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct GameOptions {
  bool headless = false;
  std::filesystem::path dataDir;     // empty: the user's data folder
  std::filesystem::path contentDir;  // empty: found beside the executable
  std::optional<uint64_t> seed;
  std::optional<double> seconds;  // game time to run before quitting; none: until the window closes
};

class GameApp {
 public:
  explicit GameApp(GameOptions options);
  /// Runs the game to its end; the process exit code.
  int Run();

 private:
  GameOptions options_;
};
