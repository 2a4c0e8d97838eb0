#pragma once
// Starts the social service where the advertising front does not (the second-generation scene):
// at creation, unless it is already initialised, and reports the app's activation.
#include "engine/core/behaviour.h"

class FacebookManager : public engine::Behaviour {
 public:
  /// IsInitSuccess: the social service reported a successful start to this component; gates the social events of
  /// StatsManager.
  struct Shared {
    bool IsInitSuccess = false;
  };
  static Shared shared;

  void Awake() override;
  static void ResetClassState() { shared = {}; }
};

// Defined here, past the class: the initialisers of Shared are complete only there.
inline FacebookManager::Shared FacebookManager::shared;
