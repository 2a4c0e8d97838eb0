#pragma once
// Whether the current touch is on the interface, so that the paint tool ignores presses meant
// for a button.
#include "game/shared/singleton.h"

class JudgeClickUI : public Singleton<JudgeClickUI> {
 public:
  /// False without a touch; true when the first touch is over an interface element that takes
  /// hits, as the event system last saw it or as a ray cast of every interface element at the
  /// touch's position finds it. Other touches are not looked at.
  bool IsClickUI() const;
};
