#pragma once
// The world runs frames over one scene. A frame: poll input; start new behaviours; Update; resume
// sequences whose wait is over; advance tweens, animators and delayed calls; LateUpdate; draw;
// resume end-of-frame waits; remove destroyed objects.
#include <functional>
#include <memory>

#include "engine/core/scene.h"

namespace engine {

/// Points in the frame where engine systems above the core (input, physics, tweens, animators,
/// drawing) do their work.
enum class FramePhase {
  Input,    // before anything else: platform events, pointer and keys
  Physics,  // before Update: bodies move
  Animate,  // after sequences resume: tweens, animators, particles (before delayed calls)
  Draw,     // after LateUpdate
  EndFrame  // after destroyed objects are removed
};

class FrameHooks {
 public:
  /// Runs `hook` at `phase` in every frame, in registration order; returns an id for Remove.
  static int Add(FramePhase phase, std::function<void()> hook);
  static void Remove(int id);
  static void Run(FramePhase phase);
};

class World {
 public:
  /// Creates the scene. Pause notifications from the application reach its behaviours.
  World();
  /// Sends quit (if not sent yet) and destroys the scene.
  ~World();

  Scene& GetScene() { return *scene_; }
  /// Runs one frame that lasted `unscaledSeconds` of real time.
  void Step(float unscaledSeconds);
  /// Runs frames at the fixed step until `seconds` of unscaled time have passed (at least one).
  void RunFor(double seconds);
  /// Tells behaviours and application listeners (the store) that the application quits. Once.
  void Shutdown();

 private:
  std::unique_ptr<Scene> scene_;
  int pauseListener_ = 0;
  bool shutDown_ = false;
};

}  // namespace engine
