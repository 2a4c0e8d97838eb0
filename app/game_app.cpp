#include "app/game_app.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/bot/live/autoplay.h"
#include "app/bot/second/autoplay2.h"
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
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/pointer_driver.h"
#include "engine/platform/session.h"
#include "engine/platform/stop_signals.h"
#include "engine/render/file_target.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/store/log_excerpt.h"
#include "engine/store/prefs.h"
#include "game/shared/stored_keys.h"
#include "game/shared/stored_settings.h"
#include "sdk/event_log.h"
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

// The process's resident memory in MiB from /proc (0 where there is none): the bot logs it per
// level, so that a run shows whether memory stays flat.
long ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kb;
      break;
    }
    status.ignore(4096, '\n');
  }
  return kb / 1024;
}

// The stored switches a recording carries: choices of the player's that change how play answers
// the same input, and that the fresh store a replay starts from would not hold. Each is written
// as it stood when the recording began; a flip during the session is a press like any other.
constexpr const StoredInt* kCarriedSwitches[] = {&stored::kSettingRelaxedTools};

const StoredInt* CarriedSwitch(std::string_view key) {
  for (const StoredInt* s : kCarriedSwitches) {
    if (s->key == key) return s;
  }
  return nullptr;
}

// Why a replay cannot take the switches its file names (empty when it can): a key no recording
// carries or a value no switch holds would start the replay on a store its recording never had.
std::string RefusedSwitches(const engine::SessionHeader& header) {
  for (const auto& [key, value] : header.settings) {
    const StoredInt* s = CarriedSwitch(key);
    if (!s) return fmt::format("it sets \"{}\", which no recording carries", engine::LogExcerpt(key, 80));
    if (value != 0 && value != 1) return fmt::format("it sets \"{}\" to {}, not 0 or 1", key, value);
  }
  return {};
}

}  // namespace

std::string GameApp::BuildVersion() { return "nailgame " + engine::ExecutableFingerprint(); }

void GameApp::ApplyReplay(const engine::SessionHeader& header) {
  if (!options_.headless) engine::Log::Info("Game: a replay runs headless");
  if (options_.scene != header.scene)
    engine::Log::Info("Game: the replay plays the scene \"{}\" it was recorded on", header.scene);
  options_.scene = header.scene;
  options_.headless = true;
  options_.width = header.width;
  options_.height = header.height;
  engine::Time::SetFixedDeltaTime(static_cast<float>(header.step));
}

engine::SessionHeader GameApp::RecordingHeader() const {
  engine::SessionHeader header;
  header.version = BuildVersion();
  header.scene = options_.scene;
  // Without --seed the random source starts from its own default, seed 0.
  header.seed = options_.seed.value_or(0);
  header.start = engine::Clock::Now();
  header.utcOffsetSeconds = header.start - engine::Clock::UtcNow();
  header.width = engine::Screen::Width();
  header.height = engine::Screen::Height();
  header.step = engine::Time::FixedDeltaTime();
  header.window = !engine::Platform::IsHeadless();
  for (const StoredInt* s : kCarriedSwitches)
    header.settings.emplace_back(std::string(s->key), StoredSettings::Get(*s) == 1 ? 1 : 0);
  return header;
}

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {}

void GameApp::StartPlatform() {
  if (!options_.headless && !HasDisplay()) {
    engine::Log::Warning("Game: no display; running headless");
    options_.headless = true;
  }
  if (!options_.headless) {
    engine::WindowDesc desc;
    desc.beforeCreate = engine::GlRenderer::ConfigureSdlGlAttributes;
    // The interface scales to whatever size the window gets, and follows it when resized.
    desc.width = options_.sizeGiven ? options_.width : kWindowWidth;
    desc.height = options_.sizeGiven ? options_.height : kWindowHeight;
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
  // Nobody looks at a headless frame unless the game reads it back.
  engine::Renderer::Current().SetDrawOnDemand(!options_.drawEveryFrame);
}

int GameApp::Run() {
  // A replay that cannot be played is refused before anything of the player's is touched; one
  // that can plays the scene it was recorded on, whichever the command line named.
  std::optional<engine::SessionFile> replay;
  if (!options_.replay.empty()) {
    replay = engine::Session::Load(options_.replay, BuildVersion());
    if (!replay) return kExitFault;
    if (!FindSceneChoice(replay->header.scene)) {
      engine::Log::Error("Replay: refused {}: it plays the scene \"{}\", which this build does not have",
                         options_.replay.string(), engine::LogExcerpt(replay->header.scene, 80));
      return kExitFault;
    }
    if (const std::string why = RefusedSwitches(replay->header); !why.empty()) {
      engine::Log::Error("Replay: refused {}: {}", options_.replay.string(), why);
      return kExitFault;
    }
    // A recording holds the input, not the stored progress it began on: it began on a new store,
    // and only a new store plays it to the same end. Anything already in the folder (progress,
    // an event log, photos, another run's files) would lead the replay elsewhere, and the replay
    // would write over the player's own.
    const fs::path data = options_.dataDir.empty() ? engine::Application::DataPath() : options_.dataDir;
    if (std::error_code ec; fs::exists(data, ec) && !(fs::is_directory(data, ec) && fs::is_empty(data, ec))) {
      engine::Log::Error(
          "Replay: refused {}: the data folder {} is not empty; a replay starts from an empty data folder, "
          "as its recording did (give --data-dir a new or empty folder)",
          options_.replay.string(), data.string());
      return kExitFault;
    }
    ApplyReplay(replay->header);
    if (options_.autoplay) {
      engine::Log::Info("Game: a replay plays the recorded input; the bot does not play");
      options_.autoplay.reset();
    }
  }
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
    // Before the scene is built: its set-up already draws random numbers and reads the clock.
    if (replay) {
      engine::Session::StartReplay(*replay);
      // The switches as the recording began with them, before anything of the scene reads them.
      for (const auto& [key, value] : replay->header.settings) {
        // Written only where it differs, so a replay of the default writes nothing a fresh store lacks.
        const StoredInt& s = *CarriedSwitch(key);
        if ((StoredSettings::Get(s) == 1 ? 1 : 0) != value) StoredSettings::Set(s, value);
      }
    } else if (!options_.record.empty()) {
      engine::Session::StartRecording(RecordingHeader());
    }
    scene->build();
    if (replay) {
      const float step = engine::Time::FixedDeltaTime();
      for (int64_t i = 0; i < replay->frames && !engine::Application::QuitRequested(); ++i) world.Step(step);
      engine::Log::Info("Game: replayed {} of {} frames from {}", engine::Session::FramesRun(),
                        replay->frames, options_.replay.string());
    } else if (options_.autoplay) {
      status = RunAutoplay(world);
    } else if (options_.headless) {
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
    if (!options_.record.empty() && !replay && !engine::Session::SaveRecording(options_.record)) {
      status = kExitFault;
    }
    // The events a full disk held back get their last chance.
    sdk::EventLog::Flush();
  }
  // The GL context goes before the window it was made on.
  engine::Renderer::Install(nullptr);
  engine::Platform::Shutdown();
  engine::Prefs::Close();
  // Last, so that the quit's own writes count too: a start-up that could not go on, and whatever
  // lost the player's progress, a photo or events while the run played on, said so in its line.
  if (engine::Application::FaultReported()) status = kExitFault;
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
    // A recorded session steps by the fixed step, as its replay will; the clock still paces it.
    const float real = clock.Tick();
    world.Step(engine::Session::IsRecording() ? engine::Time::FixedDeltaTime() : real);
    // Esc is the desktop's way out; the quit that follows is the same as closing the window, so
    // the store checkpoints and progress stays.
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
      engine::Log::Info("Game: Esc pressed, quitting");
      engine::Application::Quit();
    }
    if (limit > 0 && engine::Time::UnscaledTime() >= limit) break;
  }
}

int GameApp::RunAutoplay(engine::World& world) {
  engine::PointerDriver pointer(world);
  // The one line per level is the run's output; the log says the rest.
  auto print = [](const std::string& line, int level) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
    engine::Log::Info("Bot: level {} done; resident memory {} MB", level, ResidentMegabytes());
  };
  std::unique_ptr<bot::PointerBot> player;
  int played = 0;
  if (options_.scene == kSecondGenerationScene) {
    player = std::make_unique<bot::Autoplay2>(pointer, *options_.autoplay, [&](const bot::LevelReport2& report) {
      ++played;
      print(bot::FormatReport(report), report.level);
    });
  } else {
    player = std::make_unique<bot::Autoplay>(pointer, *options_.autoplay, [&](const bot::LevelReport& report) {
      ++played;
      print(bot::FormatReport(report), report.level);
    });
  }
  // A window shows the bot's play at the frame clock's pace, stepping by the fixed step so that
  // the run is the same as a headless one.
  std::optional<engine::FrameClock> clock;
  if (!options_.headless) clock.emplace();
  const double limit = options_.seconds.value_or(0);
  while (!engine::Application::QuitRequested() && player->Tick()) {
    if (clock) clock->Tick();
    world.Step(engine::Time::FixedDeltaTime());
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
      engine::Log::Info("Game: Esc pressed, quitting");
      engine::Application::Quit();
    }
    if (limit > 0 && engine::Time::UnscaledTime() >= limit) break;
  }
  // In the log, so that stdout stays one line per level for its readers; also when the run
  // stopped short: the levels it finished still count.
  engine::Log::Info("Bot: {}", bot::FormatSummary(player->RunClipping()));
  if (!player->Failure().empty()) {
    engine::Log::Error("{}", player->Failure());
    return kExitFault;
  }
  engine::Log::Info("Bot: played {} levels in {:.1f} s of game time", played, engine::Time::UnscaledTime());
  return kExitDone;
}
