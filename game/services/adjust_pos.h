#pragma once
// The top and bottom groups of a second-generation view, moved once to the edges of the fitted
// canvas (AdjustScreenControl, which must have run by then), with an extra inset on tall screens
// so that they clear the rounded corners and the camera cut-out. Each acts one frame after its
// first frame; a missing group is skipped.
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class TopViewAdjustPos : public engine::Behaviour {
 public:
  /// Inset of the top group on screens taller than 1:2.
  static constexpr float kTallInset = 90;
  engine::Ref<engine::Transform> ContentTrans;

  void Start() override { StartCoroutine(AdjustNextFrame()); }

 private:
  engine::Coroutine AdjustNextFrame();
};

class BottomAdjustPos : public engine::Behaviour {
 public:
  /// Inset of the bottom groups on screens of 1:2 and taller.
  static constexpr float kTallInset = 75;
  engine::Ref<engine::Transform> LeftBottomTrans, MiddleBottomTrans, RightBottomTrans, RightBottomTrans2;

  void Start() override { StartCoroutine(AdjustNextFrame()); }

 private:
  engine::Coroutine AdjustNextFrame();
};
