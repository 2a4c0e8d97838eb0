#pragma once
// The outline hint: the material "OutNail" (its main texture is the layer's target design) fades
// in and out as a grey overlay on the nail, rising for Data::TIPTIMER seconds to Data::RATE
// opacity and falling as long again, while isRun is set.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

class NailTip : public engine::Behaviour {
 public:
  struct Shared {
    /// The pulse runs.
    bool isRun = false;
    /// Pulse phase, seconds, between 0 and about Data::TIPTIMER.
    float tipTimer = 0;
    /// The material "OutNail"; set by the level controller at every level load.
    std::shared_ptr<engine::Material> outNailMat;
  };
  static Shared shared;

  /// The pulse is rising (false: falling).
  bool isTiping = true;

  /// Hides the hint at once ("_Color" alpha 0) and stops the pulse; tipTimer keeps its value.
  static void Clear();
  /// The pulse runs on from where it stands (a layer after the first begins).
  static void Run();
  /// The pulse starts again from nothing: hidden, phase 0, running.
  static void RunFromStart();
  /// The level's "OutNail" material, which the pulse tints.
  static void UseMaterial(std::shared_ptr<engine::Material> material);

  void Update() override;

  static void ResetClassState();
};

inline NailTip::Shared NailTip::shared;
