#pragma once
// The step wheel on the play view: one bubble per step of the finger on an arc, the current
// step's turned to the bottom at full size, and the next-step button.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

class PlayToolStep : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> NextStepBtnObj;
  std::vector<engine::Ref<engine::Image>> BubbleImgArray;
  std::vector<engine::Ref<engine::Image>> _useImgList;
  static constexpr float _Angle = 34;
  static constexpr float _ChangeTime = 0.2f;
  static constexpr float kRadius = 235;
  int _step = 0;
  int _totalStep = 0;

  /// Lays the wheel out for `totalStep` steps (at most the bubbles there are) at step 0.
  void Init(int totalStep);
  /// The next-step button: clipping ends, or the next layer starts; then the wheel turns.
  void OnClickNext();
  /// One step on: the wheel turns to -34 x step degrees (0.2 s), bubbles resize, button hides.
  void ShowNext();
  void ShowNextStepBtn();
  void ConfirmBubble();
  float GetScale(int index) const;
  float GetAlpha(int index) const;
};
