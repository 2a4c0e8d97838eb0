#pragma once
// Starts the Adjust attribution service at the first frame; nothing is ever sent to it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class AdjustManager : public engine::Behaviour {
 public:
  static inline engine::Ref<AdjustManager> Instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ResetClassState() { Instance = {}; }
};
