#pragma once
// Places the camera it sits on.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

class CameraControl : public engine::Behaviour {
 public:
  /// Set by Init.
  static inline engine::Ref<CameraControl> Instance;

  void Init();
  /// Puts the camera at world position `pos`.
  void SetPos(engine::Vec3 pos);

  void OnDestroy() override;
  static void ResetClassState();
};
