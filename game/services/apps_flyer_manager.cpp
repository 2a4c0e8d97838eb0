/*
 * Hands the attribution service its settings and starts it when the component starts, then passes
 * in-app events straight on to that service; the static Instance lets other code reach the
 * component.
 */
#include "game/services/apps_flyer_manager.h"

#include "engine/core/statics.h"
#include "sdk/services.h"

namespace {
const engine::StaticReset kReset("AppsFlyerManager", [] { AppsFlyerManager::ResetClassState(); });
}

void AppsFlyerManager::Awake() { Instance = this; }

void AppsFlyerManager::Start() { StartAttribution(); }

void AppsFlyerManager::StartAttribution() {
  const sdk::ServiceSettings& settings = sdk::Services::Settings();
  sdk::Attribution& appsFlyer = sdk::Services::AppsFlyer();
  appsFlyer.Configure({.key = settings.appsFlyerDevKey,
                       .appId = settings.appId,
                       .callbackObject = settings.appsFlyerCallbackObject});
  appsFlyer.Start();
}

void AppsFlyerManager::OnDestroy() {
  // A later component may have taken over Instance in its Awake, and destroying this one must not
  // clear that.
  if (Instance.Get() == this) Instance = nullptr;
}

void AppsFlyerManager::LogEvent(const std::string& eventName) { LogEvent(eventName, _dic); }

void AppsFlyerManager::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& dic) {
  sdk::Services::AppsFlyer().LogEvent(eventName, dic);
}
