#pragma once
// Removes the shell pieces that the clippers cut off: they lie under "NailParent" once clipped.
#include "engine/core/behaviour.h"

class ClearObj : public engine::Behaviour {
 public:
  /// Destroys every active object tagged "NailShell" whose parent is "NailParent" (at the end of
  /// the frame); pieces still on a nail stay.
  static void Clear();
};
