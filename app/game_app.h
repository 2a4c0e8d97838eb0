#pragma once
// The game as a process: where its data and content live, the platform and renderer, the scene,
// and the frame loop.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class World;
}

struct GameOptions {
  bool headless = false;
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
  /// A name from the scene table (app/scene_table.h).
  std::string scene = "live";
};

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
