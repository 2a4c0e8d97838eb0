#include "app/game_app.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/scene_table.h"
#include "content/templates/models.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/platform.h"
#include "engine/platform/stop_signals.h"
#include "engine/render/file_target.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "sdk/services.h"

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
  for (const fs::path& candidate :
       {ExecutableDir() / "resources", ExecutableDir().parent_path() / "resources"}) {
    if (fs::is_directory(candidate, ec)) return candidate;
  }
  return NAIL_BUILD_CONTENT_DIR;
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

}  // namespace

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {}

void GameApp::StartPlatform() {
  if (!options_.headless && !HasDisplay()) {
    engine::Log::Warning("Game: no display; running headless");
    options_.headless = true;
  }
  if (!options_.headless) {
    engine::WindowDesc desc;
    desc.beforeCreate = engine::GlRenderer::ConfigureSdlGlAttributes;
    // A portrait window that fits a desktop screen; the interface scales to whatever it gets.
    desc.width = options_.width / 2;
    desc.height = options_.height / 2;
    if (engine::Platform::InitWindow(desc) &&
        engine::InstallWindowRenderer(engine::Platform::GetSdlWindow())) {
      engine::Audio::OpenDevice();
      return;
    }
    engine::Log::Warning("Game: the window could not be opened; running headless");
    engine::Renderer::Install(nullptr);
    engine::Platform::Shutdown();
    options_.headless = true;
  }
  engine::Platform::InitHeadless(options_.width, options_.height);
  engine::InstallHeadlessRenderer();
}

int GameApp::Run() {
  const SceneChoice* scene = FindSceneChoice(options_.scene);
  if (!scene) {
    engine::Log::Error("Game: no scene called \"{}\"", options_.scene);
    return kExitUsage;
  }
  // First of all, so that a stop asked for during start-up is a clean quit too; gone again however
  // the run ends, so that a process that runs the game more than once starts each afresh.
  engine::StopSignals::Install();
  struct Uninstall {
    ~Uninstall() { engine::StopSignals::Uninstall(); }
  } uninstall;
  engine::Application::SetContentPath(FindContent(options_.contentDir));
  // A folder that cannot serve the game stops the run here, before its absence is reported once
  // per resource and the game plays on blank.
  constexpr std::string_view kRequired[] = {"Config/Nail"};
  if (!engine::Resources::OpenRoot(engine::Application::ContentPath(), kRequired)) return kExitFault;
  // Refused before the run rather than after it, where it would throw the run away.
  if (!options_.screenshot.empty() && !engine::AcceptsFileTarget(options_.screenshot, "Game"))
    return kExitFault;
  if (options_.consentRegion) sdk::Services::SetConsentRegionOverride(*options_.consentRegion);
  content::RegisterContentKinds();
  if (!options_.dataDir.empty()) engine::Application::SetDataPath(options_.dataDir);
  if (options_.seed) engine::Random::InitState(*options_.seed);
  if (options_.now) {
    const int64_t shift = options_.now->ShiftFrom(engine::SystemClock().LocalNow());
    engine::Clock::SetSource(std::make_shared<engine::ShiftedClock>(shift));
    engine::Log::Info("Game: the clock starts at {}", engine::Clock::Now().Format());
  }
  engine::Log::Info("Game: content {}, data {}", engine::Application::ContentPath().string(),
                    engine::Application::DataPath().string());
  engine::Prefs::Open(engine::Application::DataPath());
  StartPlatform();

  int status = kExitDone;
  {
    engine::World world;
    scene->build();
    if (options_.headless) {
      world.RunFor(options_.seconds.value_or(5.0));
      engine::Log::Info("Game: ran {} frames ({:.2f} s of game time)", engine::Time::FrameCount(),
                        engine::Time::TimeSinceStart());
    } else {
      RunWindowLoop(world);
    }
    if (!options_.screenshot.empty()) {
      if (engine::SaveScreenshot(options_.screenshot)) {
        engine::Log::Info("Game: wrote {}", options_.screenshot.string());
      } else {
        status = kExitFault;
      }
    }
    world.Shutdown();
  }
  // The GL context goes before the window it was made on.
  engine::Renderer::Install(nullptr);
  engine::Platform::Shutdown();
  engine::Prefs::Close();
  return status;
}

void GameApp::RunWindowLoop(engine::World& world) {
  // Real time drives the window; --seconds still bounds a run (a timed demo).
  engine::FrameClock clock;
  const double limit = options_.seconds.value_or(0);
  while (!engine::Application::QuitRequested()) {
    if (engine::Application::IsPaused()) {
      // Minimised: no frames, only events, until the window comes back; then time starts anew,
      // so the first frame back is not one long step.
      engine::Platform::WaitEvents(100);
      clock.Reset();
      continue;
    }
    world.Step(clock.Tick());
    if (limit > 0 && engine::Time::UnscaledTime() >= limit) break;
  }
}
