/*
 * Starts the social service at creation, or only activates it when it is already running.
 */
#include "game/services/facebook_manager.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "sdk/services.h"

namespace {
const engine::StaticReset kReset("FacebookManager", [] { FacebookManager::ResetClassState(); });
}

void FacebookManager::Awake() {
  sdk::Social& social = sdk::Services::GetSocial();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  social.Init(
      [] {
        // Captures nothing and writes only static state, so it works even if the component is gone
        // when the service answers.
        sdk::Social& s = sdk::Services::GetSocial();
        if (s.IsInitialized()) {
          engine::Log::Info("Success fb");
          s.ActivateApp();
          shared.IsInitSuccess = true;
        } else {
          engine::Log::Info("Failed to Initialize the Facebook SDK");
        }
      },
      [](bool) {});
}
