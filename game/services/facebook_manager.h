#pragma once
// Starts the social service where the advertising front does not (the second-generation scene):
// at creation, unless it is already initialised, and reports the app's activation.
#include "engine/core/behaviour.h"

class FacebookManager : public engine::Behaviour {
 public:
  /// The social service reported a successful start to this component; gates the social events of
  /// StatsManager.
  static inline bool IsInitSuccess = false;

  void Awake() override;
  static void ResetClassState() { IsInitSuccess = false; }
};
