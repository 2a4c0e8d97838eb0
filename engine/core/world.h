#pragma once
// The world runs frames over one scene. A frame: poll input; hand pointer events to the interface;
// move bodies; start new behaviours; Update; resume sequences whose wait is over; advance tweens,
// animators and particles; delayed calls; LateUpdate; draw; resume end-of-frame waits; remove
// destroyed objects; advance the headless sound clock. The systems' places are FrameSystem's.
#include <memory>

#include "engine/core/scene.h"

namespace engine {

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
