#include "app/game_app.h"

#include <unistd.h>

#include <memory>

#include "content/scenes/live_scene.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"

namespace fs = std::filesystem;

namespace {

fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// The content folder: as given, else beside the executable (an installed game), else the build's.
fs::path FindContent(const fs::path& given) {
  if (!given.empty()) return given;
  std::error_code ec;
  for (const fs::path& candidate : {ExecutableDir() / "content", ExecutableDir().parent_path() / "content"}) {
    if (fs::is_directory(candidate, ec)) return candidate;
  }
  return NAIL_BUILD_CONTENT_DIR;
}

}  // namespace

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {}

int GameApp::Run() {
  if (!options_.headless) {
    engine::Log::Warning("Game: no window platform in this build yet; running headless");
    options_.headless = true;
  }
  engine::Application::SetContentPath(FindContent(options_.contentDir));
  engine::Resources::SetRoot(engine::Application::ContentPath());
  if (!options_.dataDir.empty()) engine::Application::SetDataPath(options_.dataDir);
  if (options_.seed) engine::Random::InitState(*options_.seed);
  engine::Log::Info("Game: content {}, data {}", engine::Application::ContentPath().string(),
                    engine::Application::DataPath().string());
  engine::Prefs::Open(engine::Application::DataPath());

  {
    engine::World world;
    content::BuildLiveScene();
    const double step = engine::Time::FixedDeltaTime();
    const double seconds = options_.seconds.value_or(5.0);
    world.RunFor(seconds);
    engine::Log::Info("Game: ran {} frames ({:.2f} s of game time at a {:.4f} s step)", engine::Time::FrameCount(),
                      engine::Time::TimeSinceStart(), step);
    world.Shutdown();
  }
  engine::Prefs::Close();
  return 0;
}
