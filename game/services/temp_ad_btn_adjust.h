#pragma once
// A rewarded-advertisement button that takes presses, and breathes, only while an advertisement
// is ready (always in debug mode), so the player never presses for an advertisement that cannot
// show; a press while it is switched off tells the player so on screen. Checked late in every
// frame, after the advertising front's updates.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}
class UIBreathEffect;

class TempAdBtnAdjust : public engine::Behaviour {
 public:
  /// Found on its own object at its first frame; either may be absent.
  engine::Ref<engine::Button> _btn;
  engine::Ref<UIBreathEffect> _effect;

  void Start() override;
  void LateUpdate() override;

 private:
  bool ready_ = true;  // as last seen; the button takes presses until the first check
};
