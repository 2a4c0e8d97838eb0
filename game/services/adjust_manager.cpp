/*
 * Records the live manager at creation and, at its first frame, configures and starts the
 * attribution service with the app token from the service settings.
 */
#include "game/services/adjust_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "sdk/services.h"

namespace {
const engine::StaticReset kReset("AdjustManager", [] { AdjustManager::ResetClassState(); });
}

void AdjustManager::Awake() { Instance = this; }

void AdjustManager::Start() {
  sdk::AttributionConfig config;
  config.key = sdk::Services::Settings().adjustAppToken;
  config.environment = "production";
  config.allowSuppressLogLevel = true;
  config.logLevel = "Info";
  config.sendInBackground = true;
  // The service's own object, as its SDK expects one; the stand-in needs no component on it.
  if (!engine::GameObject::Find("Adjust")) engine::GameObject::Create("Adjust");
  // Configure comes before Start so that the service starts with the token and log settings in
  // place.
  sdk::Attribution& adjust = sdk::Services::Adjust();
  adjust.Configure(config);
  adjust.Start();
}

void AdjustManager::OnDestroy() {
  // Leaves Instance alone when another manager has since taken it over.
  if (Instance.Get() == this) Instance = nullptr;
}
