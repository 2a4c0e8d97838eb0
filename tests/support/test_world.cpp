/*
 * Sets up and tears down the engine state a test runs in, and steps its frames. The statics are
 * reset before the clock, seed, folders and store are put in place, and the world is built after
 * them. Stepping by time, by count or until a condition holds all goes through StepFrames.
 */
#include "tests/support/test_world.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/anim/anim_resources.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/render_resources.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"

namespace engine::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nailtest-XXXXXX").string();
  // mkdtemp fills in the X's in place, so the pattern holds the real path only after this call.
  if (!mkdtemp(pattern.data())) std::abort();
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld(TestWorldOptions options) {
  StaticReset::ResetAll();
  const char* verbose = std::getenv("NAIL_LOG");
  Log::SetEcho(verbose && *verbose == '1');
  clock_ = std::make_shared<ManualClock>(options.now);
  engine::Clock::SetSource(clock_);
  Random::InitState(options.seed);
  Application::SetDataPath(dir_.Path());
  if (const char* content = std::getenv("NAIL_CONTENT_DIR")) Resources::SetRoot(content);
  if (options.openStore) Prefs::Open(dir_.Path());
  RegisterRenderResourceKinds();
  RegisterAnimResourceKinds();
  world_ = std::make_unique<World>();
  pointer_ = std::make_unique<PointerDriver>(*world_);
  // Headless: input polls each frame, services record instead of acting, nothing is drawn.
  Platform::InitHeadless(1080, 1920);
}

TestWorld::~TestWorld() {
  // The driver refers to the world, so it goes first; the statics are reset once both are gone.
  pointer_.reset();
  world_.reset();
  StaticReset::ResetAll();
}

void TestWorld::Step(double seconds) {
  const double step = Time::FixedDeltaTime();
  // Rounding keeps a quotient just under a whole number from losing a frame: 2 s at 1/60 s gives
  // 120, not 119.
  const int frames = static_cast<int>(std::llround(seconds / step));
  StepFrames(frames);
}

bool TestWorld::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  // The limit is real time, since the manual clock says nothing about how long other threads have
  // worked.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void TestWorld::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(Time::FixedDeltaTime());
}

}  // namespace engine::testing
