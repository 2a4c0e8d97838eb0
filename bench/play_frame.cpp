// One frame of the playing scene's components without drawing: the live scene on finger 1 of
// level 1 with the brush on the nail and the touch moving (painting, the level controller's judge
// and the interface's logic all run), beside a frame of an empty world (the frame's own cost:
// input poll, phases, hooks).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/ratio_reporter.h"
#include "content/scenes/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/platform/pointer_driver.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "game/flow/game_manger.h"
#include "game/painting/paint.h"
#include "game/state/data.h"
#include "game/ui/ui_control.h"

namespace {

// The build's resources: NAIL_CONTENT_DIR, or "resources" beside the build's bench folder.
std::filesystem::path ContentDir(const char* argv0) {
  if (const char* dir = std::getenv("NAIL_CONTENT_DIR")) return dir;
  return std::filesystem::absolute(argv0).parent_path().parent_path() / "resources";
}

std::filesystem::path gContent;

void Prepare() {
  engine::StaticReset::ResetAll();
  engine::Log::SetEcho(false);
  engine::Resources::SetRoot(gContent);
  engine::Platform::InitHeadless(1080, 1920);
  engine::Screen::SetSize(1080, 1920);
}

void BM_Frame_Empty(benchmark::State& state) {
  Prepare();
  engine::World world;
  for (auto _ : state) world.Step(engine::Time::FixedDeltaTime());
}
BENCHMARK(BM_Frame_Empty);

void BM_Frame_Playing(benchmark::State& state) {
  Prepare();
  content::RegisterContentKinds();
  engine::World world;
  content::BuildLiveScene();
  engine::PointerDriver pointer(world);
  pointer.StepFrame();
  UIControl::UIState = UIControl::UIWanna = "InGame";
  GameManger::Instance->LoadNextLevel(Data::LEVEL);
  pointer.Step(2.0);
  // Clipped: the nail bare and the brush in hand, held where the tool is so that it does not jump.
  engine::GameObject::Find("NailShell1")->SetActive(false);
  Paint::Instance->C2B();
  const engine::Vec3 anchor =
      engine::Camera::Main()->WorldToScreenPoint(Paint::Instance->mousePoint->Position());
  pointer.Press({anchor.x, anchor.y});
  pointer.StepFrame();
  // A short stroke to and fro across the nail.
  float x = 0, dx = 2;
  for (auto _ : state) {
    if (x > 40 || x < -40) dx = -dx;
    x += dx;
    pointer.MoveTo({anchor.x + x, anchor.y + x * 0.5f});
    pointer.StepFrame();
  }
  state.counters["painted_cells"] = static_cast<double>(Paint::MarkedCells());
}
BENCHMARK(BM_Frame_Playing);

}  // namespace

int main(int argc, char** argv) {
  gContent = ContentDir(argv[0]);
  bench::RatioReporter reporter({}, {{"BM_Frame_Playing", "BM_Frame_Empty", "frame: playing / empty"}});
  return bench::RunWith(argc, argv, reporter);
}
