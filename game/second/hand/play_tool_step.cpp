/*
 * Runs a wheel of step bubbles: Init places the used ones on a circle and shows step 0, and each
 * ShowNext turns the whole wheel by one spacing while ConfirmBubble resizes and fades the bubbles
 * around the new step. OnClickNext first tells the hand what to begin, then turns the wheel. The
 * position in _useImgList is the step number that scale and alpha are worked out from.
 */
#include "game/second/hand/play_tool_step.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/second/hand/hand_control.h"

void PlayToolStep::Init(int totalStep) {
  _useImgList.clear();
  for (size_t i = 0; i < BubbleImgArray.size(); ++i) {
    if (!BubbleImgArray[i]) continue;
    const bool used = static_cast<int>(i) < totalStep;
    BubbleImgArray[i]->GetGameObject()->SetActive(used);
    if (used) _useImgList.push_back(BubbleImgArray[i]);
  }
  for (size_t j = 0; j < _useImgList.size(); ++j) {
    // The angle counts from the bottom: bubble 0 sits at (0, -235), and bubble 1 stands 34 degrees
    // further round until a turn of -34 brings it to the bottom.
    const float theta = static_cast<float>(j) * _Angle * engine::math::kDeg2Rad;
    _useImgList[j]->GetTransform()->SetLocalPosition(
        engine::Vec3{std::sin(theta) * kRadius, -std::cos(theta) * kRadius, 0});
  }
  // A turn still running from before would go on writing the rotation over the reset below.
  engine::Tween::KillTweensOf(GetTransform());
  GetTransform()->SetLocalEulerAngles(engine::Vec3{0, 0, 0});
  _step = 0;
  _totalStep = totalStep;
  if (NextStepBtnObj) NextStepBtnObj->SetActive(false);
  ConfirmBubble();
}

void PlayToolStep::OnClickNext() {
  if (HandControl::Instance) {
    // _step is read before ShowNext raises it, so only the click that leaves step 0 starts the
    // brush.
    if (_step == 0) {
      HandControl::Instance->StartBrush();
    } else {
      HandControl::Instance->BrushNextTex();
    }
  }
  ShowNext();
}

void PlayToolStep::ShowNext() {
  _step += 1;
  engine::Tween::LocalRotate(GetTransform(), engine::Vec3{0, 0, -_Angle * _step}, _ChangeTime,
                             engine::RotateMode::Shortest);
  ConfirmBubble();
  if (NextStepBtnObj) NextStepBtnObj->SetActive(false);
}

void PlayToolStep::ShowNextStepBtn() {
  if (NextStepBtnObj) NextStepBtnObj->SetActive(true);
}

void PlayToolStep::ConfirmBubble() {
  for (size_t j = 0; j < _useImgList.size(); ++j) {
    if (!_useImgList[j]) continue;
    engine::Tween::Scale(_useImgList[j]->GetTransform(), GetScale(static_cast<int>(j)), _ChangeTime);
    engine::Tween::Fade(_useImgList[j].Get(), GetAlpha(static_cast<int>(j)), _ChangeTime);
  }
}

// The current step gets 1 and a direct neighbour on either side 0.75; GetAlpha gives that
// neighbour 0.7.
float PlayToolStep::GetScale(int index) const { return 1 - 0.25f * static_cast<float>(std::abs(_step - index)); }
float PlayToolStep::GetAlpha(int index) const { return 1 - 0.3f * static_cast<float>(std::abs(_step - index)); }
