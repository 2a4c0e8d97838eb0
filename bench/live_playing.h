#pragma once
// The live scene brought to finger 1 of level 1 with the shell clipped and the brush held on the
// nail, for benchmarks of a playing frame; StrokeFrame then moves the touch to and fro across the
// nail, one frame per call, so painting, the judge and the interface all work as in play.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "content/live/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/platform/platform.h"
#include "engine/platform/pointer_driver.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"

namespace bench {

/// The build's resources: NAIL_CONTENT_DIR, or "resources" beside the build's bench folder.
inline std::filesystem::path ContentDir(const char* argv0) {
  if (const char* dir = std::getenv("NAIL_CONTENT_DIR")) return dir;
  return std::filesystem::absolute(argv0).parent_path().parent_path() / "resources";
}

/// A fresh engine on the headless platform with a `width` x `height` screen and `content` as the
/// resource root.
inline void PrepareHeadless(const std::filesystem::path& content, int width, int height) {
  engine::StaticReset::ResetAll();
  engine::Log::SetEcho(false);
  engine::Resources::SetRoot(content);
  engine::Platform::InitHeadless(width, height);
  engine::Screen::SetSize(width, height);
}

/// Waits until the frame is drawn: a one-pixel read back, which a GPU can only answer once the
/// frame is done.
inline void WaitUntilDrawn() {
  std::vector<uint8_t> px;
  engine::Renderer::Current().ReadFramePixels(0, 0, 1, 1, px);
  benchmark::DoNotOptimize(px.data());
}

/// The next touch of a short stroke to and fro across `anchor` (80 pixels along a slant), which
/// `x` and `dx` carry from frame to frame.
inline engine::Vec2 NextStroke(engine::Vec2 anchor, float& x, float& dx) {
  if (x > 40 || x < -40) dx = -dx;
  x += dx;
  return {anchor.x + x, anchor.y + x * 0.5f};
}

/// The sizes a frame benchmark runs at, timed as the process's CPU over real time.
inline void FrameSizes(benchmark::internal::Benchmark* b) {
  b->Args({540, 960})->Args({1080, 1920})->ArgNames({"w", "h"});
  b->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// Runs the frame benchmarks, reporting `prefix`_Playing over `prefix`_Empty at each size as
/// `title` + size.
inline int RunFrameBenchmarks(int argc, char** argv, const std::string& prefix, const std::string& title) {
  std::vector<NamedRatio> ratios;
  for (const std::string size : {"w:540/h:960", "w:1080/h:1920"}) {
    const std::string suffix = "/" + size + "/process_time/real_time";
    ratios.push_back({prefix + "_Playing" + suffix, prefix + "_Empty" + suffix, title + " " + size + ": playing / empty"});
  }
  RatioReporter reporter({}, std::move(ratios));
  return RunWith(argc, argv, reporter);
}

class LivePlaying {
 public:
  /// Builds the live scene in the world `pointer` drives and brings it to painting.
  explicit LivePlaying(engine::PointerDriver& pointer) : pointer_(pointer) {
    // A player past the first day, back on the same day: no reward panel covers the menu.
    engine::Prefs::SetInt("DailyCount", 2);
    content::RegisterContentKinds();
    content::BuildLiveScene();
    // As a player gets there: the logo fades out, the menu comes in, the start button is tapped
    // and play comes in. Setting the screen state directly would leave the logo drawn over play.
    StepUntil([] { return UIControl::shared.UIState == UIControl::Screen::MainMenu && Data::shared.isMenu == 1; });
    Tap(engine::GameObject::Find("UIText_StartBtn"));
    StepUntil([] { return UIControl::shared.UIState == UIControl::Screen::InGame; });
    pointer_.Step(2.0);  // the play screen's entry
    // Clipped: the nail bare and the brush in hand, held where the tool is so that it does not jump.
    engine::GameObject::Find("NailShell1")->SetActive(false);
    Paint::Instance->C2B();
    const engine::Vec3 anchor =
        engine::Camera::Main()->WorldToScreenPoint(Paint::Instance->mousePoint->Position());
    anchor_ = {anchor.x, anchor.y};
    pointer_.Press(anchor_);
    pointer_.StepFrame();
  }

  /// One frame of a short stroke to and fro across the nail.
  void StrokeFrame() {
    pointer_.MoveTo(NextStroke(anchor_, x_, dx_));
    pointer_.StepFrame();
  }

  /// Puts the finger a little off its rest, as the clippers leave it when they touch the skin,
  /// so that it springs back (moves) in the next frame.
  void NudgeFinger() {
    if (engine::Transform* finger = Paint::Instance->finger.Get()) {
      nudge_ = -nudge_;
      finger->SetPosition(Paint::Instance->InitPosition + engine::Vec3{nudge_, 0, nudge_});
    }
  }

 private:
  /// Frames until `done` (at most ten seconds of them).
  template <class Done>
  void StepUntil(Done done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) pointer_.StepFrame();
  }

  /// A tap on the middle of the interface element `element`.
  void Tap(const engine::GameObject* element) {
    if (!element) return;
    engine::Vec2 corners[4];
    engine::RectTransform::Of(element->GetTransform())->GetScreenCorners(corners);
    const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    pointer_.MoveTo(centre);
    pointer_.Press(centre);
    pointer_.StepFrame();
    pointer_.Release();
    pointer_.StepFrame();
  }

  engine::PointerDriver& pointer_;
  engine::Vec2 anchor_{0, 0};
  float x_ = 0, dx_ = 2;
  float nudge_ = 0.02f;
};

}  // namespace bench
