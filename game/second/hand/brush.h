#pragma once
// One brush: a ray from the camera through its tip paints the nail it meets, hides the hint while
// touching, and pulses the haptics faster the faster it moves.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class MeshRenderer;
class Texture2D;
class Transform;
}  // namespace engine

class Brush : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> TriggerPosTrans;
  /// The footprint this brush paints with.
  std::shared_ptr<engine::Texture2D> BrushTex;
  engine::Ref<engine::MeshRenderer> HeadMr;
  engine::Ref<engine::GameObject> NormalHeadObj;
  engine::Ref<engine::GameObject> BrushHeadObj;
  float _lastVibrateTime = 0;
  float _lastNoBlendTime = 0;

  /// Seconds off the nail before the hint comes back while the brush is still held.
  static constexpr float kHintBack = 0.5f;

  /// Shows the brush; the head takes the colour of "brush" + fingerIndex + "_" + index's pixel
  /// (0, 0) from the current level package (unchanged when missing).
  void Show(int index, int fingerIndex);
  void Hide();
  /// One frame of painting.
  void Update() override;
};
