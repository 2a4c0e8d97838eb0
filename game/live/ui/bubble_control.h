#pragma once
// The step wheel's four bubbles: every frame each is sized and faded by how far the wheel's angle
// is from its step's notch (the front bubble largest and opaque), shown or hidden as the interface
// asks, and the third and fourth show the brush or the decal's diamond by the finger's steps.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/ui_fwd.h"

namespace engine {
class Sprite;
}

class BubbleControl : public engine::Behaviour {
 public:
  struct Shared {
    /// The current finger has a decal step (set by the level controller with each finger).
    bool isDea = false;
  };
  static Shared shared;
  static void ResetClassState();

  /// The bubbles of steps 1 to 4, set by the scene.
  engine::Ref<engine::Image> Bubble1, Bubble2, Bubble3, Bubble4;
  /// Bubble i has once faded in to its target: from then on it follows the wheel at once.
  bool B1 = false, B2 = false, B3 = false, B4 = false;
  /// Each bubble's target colour, from the wheel's angle this frame.
  engine::Color col1, col2, col3, col4;
  std::shared_ptr<engine::Sprite> _brush, _diamond;

  /// Loads the brush and diamond icons.
  void Start() override;
  /// Icons, then sizes and target colours from the wheel's angle, then the fades.
  void Update() override;

 private:
  void Icons();
  void Geometry();
  void Visibility();
};

inline BubbleControl::Shared BubbleControl::shared;
