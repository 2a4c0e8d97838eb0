/*
 * Drives one scene through its frames, interleaving the scene's own steps with the registered
 * frame systems in a fixed order. Time advances first, so the whole frame sees the same delta.
 */
#include "engine/core/world.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/frame_systems.h"
#include "engine/core/time.h"

namespace engine {

World::World() : scene_(std::make_unique<Scene>()) {
  pauseListener_ =
      Application::AddPauseListener([this](bool paused) { scene_->SendApplicationPause(paused); });
}

World::~World() {
  Shutdown();
  // The listener uses scene_, so it is removed before the scene is destroyed.
  Application::RemoveListener(pauseListener_);
  scene_.reset();
}

void World::Step(float unscaledSeconds) {
  Time::BeginFrame(unscaledSeconds);
  FrameSystems::Run(FrameSystem::PlatformInput);
  FrameSystems::Run(FrameSystem::PointerEvents);
  FrameSystems::Run(FrameSystem::Bodies);
  scene_->StartBehaviours();
  scene_->UpdateBehaviours();
  scene_->ResumeSequences();
  FrameSystems::Run(FrameSystem::Tweens);
  FrameSystems::Run(FrameSystem::Animators);
  FrameSystems::Run(FrameSystem::Particles);
  scene_->RunInvokes();
  scene_->LateUpdateBehaviours();
  FrameSystems::Run(FrameSystem::Renderer);
  scene_->ResumeEndOfFrame();
  scene_->RemoveDestroyed();
  FrameSystems::Run(FrameSystem::Requests);
  FrameSystems::Run(FrameSystem::SoundClock);
}

void World::RunFor(double seconds) {
  const double step = Time::FixedDeltaTime();
  // 2 s at a 1/60 s step gives 120 frames, and 0 s still gives one. The 1e-9 keeps a rounding
  // excess from adding a frame.
  const int64_t frames = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(seconds / step - 1e-9)));
  for (int64_t i = 0; i < frames && !Application::QuitRequested(); ++i) Step(static_cast<float>(step));
}

void World::Shutdown() {
  if (shutDown_) return;
  // Set before the notifications, so a Shutdown call made from a quit handler returns at once.
  shutDown_ = true;
  scene_->SendApplicationQuit();
  Application::NotifyQuit();
}

}  // namespace engine
