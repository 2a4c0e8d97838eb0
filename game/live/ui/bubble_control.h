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
  /// The polish in the bottle on the polish step's bubble, and the shine over it (set by the
  /// scene; either may be missing): tinted the polish colour of the level being played.
  engine::Ref<engine::Image> BottlePolish, BottleShine;
  /// The bottle's colour when the level has no polish picture: the bubble's own pink.
  static constexpr engine::Color kDefaultPolish{1.0f, 0.361f, 0.576f, 1};
  /// The polish colour of level `level`: the middle of its polish picture (the one the tool's
  /// bottle shows), kDefaultPolish where the configuration or the picture has none.
  static engine::Color PolishColour(int level);

  /// Loads the brush and diamond icons.
  void Start() override;
  /// Icons, then sizes and target colours from the wheel's angle, then the fades.
  void Update() override;

 private:
  void Icons();
  void Geometry();
  void Visibility();
  /// Tints the bottle for the level played and fades it with its bubble.
  void Bottle();
  // The level whose colour the bottle shows, and that colour.
  int bottleLevel_ = -1;
  engine::Color bottleColour_ = kDefaultPolish;
};

inline BubbleControl::Shared BubbleControl::shared;
