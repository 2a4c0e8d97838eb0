/*
 * Passes events on to the two analytics services and counts playing time against the local clock.
 * The social service is used only once FacebookManager's shared flag is set, while AppsFlyer gets
 * its events regardless. OnlineTimeClock supplies the order the timer needs: Init first, then
 * FrameUpdate each frame.
 */
#include "game/services/stats_manager.h"

#include "engine/core/clock.h"
#include "engine/core/statics.h"
#include "game/services/apps_flyer_manager.h"
#include "game/services/facebook_manager.h"
#include "sdk/services.h"

namespace {
const engine::StaticReset kReset("StatsManager", [] { Singleton<StatsManager>::ResetInstance(); });
}

// Whole seconds scaled to ticks, so the value moves in steps of 10,000,000 and a minute is 60 of
// them.
int64_t StatsManager::NowTicks() { return engine::Clock::Now().Seconds() * 10'000'000; }

// Left at 0, the start time would make the first FrameUpdate send "OnlineTime" at once.
void StatsManager::Init() { _lastSendTime = NowTicks(); }

void StatsManager::LogEvent(const std::string& eventName) {
  if (FacebookManager::shared.IsInitSuccess) sdk::Services::GetSocial().LogAppEvent(eventName, std::nullopt, {});
  LogEventAppsFlyer(eventName);
}

void StatsManager::LogEventAppsFlyer(const std::string& eventName, const std::optional<Params>& dic) {
  const Params params = dic.value_or(Params{});
  // Without the start-up component in the scene the event still goes to the same service.
  if (AppsFlyerManager::Instance) {
    AppsFlyerManager::Instance->LogEvent(eventName, params);
  } else {
    sdk::Services::AppsFlyer().LogEvent(eventName, params);
  }
}

void StatsManager::LogEventFacebook(const std::string& eventName, const Params& dic) {
  if (FacebookManager::shared.IsInitSuccess) sdk::Services::GetSocial().LogAppEvent(eventName, std::nullopt, dic);
}

void StatsManager::LogEventFacebookLevel(const std::string& level) {
  if (FacebookManager::shared.IsInitSuccess) {
    sdk::Services::GetSocial().LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", level}});
  }
}

void StatsManager::FrameUpdate() {
  const int64_t now = NowTicks();
  if (now - _lastSendTime >= _AMinute) {
    LogEvent("OnlineTime");
    // Restarts from now, so a five-minute gap between frames sends one event, not five.
    _lastSendTime = now;
  }
}

void OnlineTimeClock::Awake() { StatsManager::Instance().Init(); }

void OnlineTimeClock::Update() { StatsManager::Instance().FrameUpdate(); }
