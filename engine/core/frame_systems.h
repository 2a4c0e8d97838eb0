#pragma once
// Engine systems above the core (input, pointer events, bodies, tweens, animators, particles,
// drawing, background requests, the headless sound clock) each own one fixed place in the frame. The places are listed
// here, in the order World::Step runs them, so that a frame runs its systems the same way whichever
// was used first; a recorded session replays only if that holds.
#include <cstddef>

namespace engine {

/// The engine systems with per-frame work, in frame order. The comments name the steps of the
/// scene that World::Step runs between them.
enum class FrameSystem {
  PlatformInput,  // window events, input scripts, then keys and pointer are polled
  PointerEvents,  // event systems turn the pointer into presses and clicks (before Update)
  Bodies,         // rigid bodies fall
  // start new behaviours; Update; resume timed sequences
  Tweens,
  Animators,  // after tweens: an enabled animator holds its pose over a tweened value
  Particles,  // after animators: emitters start from this frame's pose
  // delayed calls; LateUpdate
  Renderer,
  // end-of-frame waits; removal of destroyed objects
  Requests,    // finished background requests (asset packages) are handed over between frames
  SoundClock,  // headless sound advances with the frame's unscaled time
};
inline constexpr size_t kFrameSystemCount = static_cast<size_t>(FrameSystem::SoundClock) + 1;

class FrameSystems {
 public:
  /// A system's work for one frame; a plain function, so that a place holds no object to outlive.
  using Work = void (*)();

  /// Gives `system` its per-frame work, replacing what it had; setting the same work again is
  /// harmless, so systems set it whenever they are used. It runs at the system's place from the
  /// next time the frame reaches that place (this frame, if it has not passed yet).
  static void Set(FrameSystem system, Work work);
  /// Takes the work away; the place is skipped until it is set again.
  static void Clear(FrameSystem system);
  /// The work set for `system`, null when none.
  static Work Get(FrameSystem system);
  /// Runs the work of `system`, if any (World::Step calls it at the system's place).
  static void Run(FrameSystem system);
};

}  // namespace engine
