#include "engine/core/world.h"

#include <cmath>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Hook {
  int id;
  FramePhase phase;
  std::function<void()> run;
};

struct HookState {
  std::vector<Hook> hooks;
  int nextId = 1;
};

HookState& Hooks() {
  static HookState state;
  return state;
}

const StaticReset kReset("FrameHooks", [] { Hooks() = HookState{}; });

}  // namespace

int FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
  auto& s = Hooks();
  s.hooks.push_back({s.nextId, phase, std::move(hook)});
  return s.nextId++;
}

void FrameHooks::Remove(int id) { std::erase_if(Hooks().hooks, [id](const Hook& h) { return h.id == id; }); }

void FrameHooks::Run(FramePhase phase) {
  // By index: a hook may add hooks (they run from the next frame) or remove itself.
  auto& hooks = Hooks().hooks;
  const size_t count = hooks.size();
  for (size_t i = 0; i < count && i < hooks.size(); ++i) {
    if (hooks[i].phase != phase) continue;
    auto run = hooks[i].run;
    run();
  }
}

World::World() : scene_(std::make_unique<Scene>()) {
  pauseListener_ = Application::AddPauseListener([this](bool paused) { scene_->SendApplicationPause(paused); });
}

World::~World() {
  Shutdown();
  Application::RemoveListener(pauseListener_);
  scene_.reset();
}

void World::Step(float unscaledSeconds) {
  Time::BeginFrame(unscaledSeconds);
  FrameHooks::Run(FramePhase::Input);
  FrameHooks::Run(FramePhase::Physics);
  scene_->StartBehaviours();
  scene_->UpdateBehaviours();
  scene_->ResumeSequences();
  FrameHooks::Run(FramePhase::Animate);
  scene_->RunInvokes();
  scene_->LateUpdateBehaviours();
  FrameHooks::Run(FramePhase::Draw);
  scene_->ResumeEndOfFrame();
  scene_->RemoveDestroyed();
  FrameHooks::Run(FramePhase::EndFrame);
}

void World::RunFor(double seconds) {
  const double step = Time::FixedDeltaTime();
  const int64_t frames = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(seconds / step - 1e-9)));
  for (int64_t i = 0; i < frames && !Application::QuitRequested(); ++i) Step(static_cast<float>(step));
}

void World::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  scene_->SendApplicationQuit();
  Application::NotifyQuit();
}

}  // namespace engine
