#pragma once
// What the player is shown of the clippers' rules: one heart per health point beside the level
// counter while the clippers are out (the heart a point goes with shakes and dims), and on the
// failure screen the reason the finger was lost.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/ui/ui_fwd.h"

class HealthHearts : public engine::Behaviour {
 public:
  static constexpr int kHearts = 3;
  /// How long a lost heart shakes, seconds.
  static constexpr float kShakeTime = 0.6f;

  /// Left to right; heart i stands for the (i + 1)th health point (set by the scene).
  std::array<engine::Ref<engine::Image>, kHearts> hearts;

  /// The hearts show while the clippers are out in play.
  static bool Shown();
  /// Hearts lit for `hp` health points.
  static int Lit(int hp);

  void Update() override;

  /// Seconds of shake left on heart `i` (0: still).
  float ShakeLeft(int i) const { return shake_[i]; }

 private:
  int lit_ = kHearts;
  std::array<float, kHearts> shake_{};
};

/// The failure screen's line that says why the finger was lost; shown with the failure screen.
class FailReason : public engine::Behaviour {
 public:
  static constexpr const char* kClippersTouched = "The clippers touched the skin";
  engine::Ref<engine::Text> label;  // set by the scene
  void Update() override;
};
