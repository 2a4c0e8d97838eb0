/*
 * Plays an ad-mediation service without a network, as a small state machine over initialized_,
 * loading_, ready_ and showing_. The order is SetSdkKey, InitializeSdk, LoadRewardedAd, then
 * ShowRewardedAd once a load has succeeded; a call out of turn is ignored or answered with a
 * failure. Results reach the game through calls posted to MainThreadCalls, never directly from the
 * method that was called. Each posted call holds a weak pointer to alive_ and does nothing once
 * this object is gone.
 */
#include "sdk/simulated_mediation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/platform/platform.h"
#include "sdk/ad_overlay.h"
#include "sdk/event_log.h"
#include "sdk/main_thread_calls.h"

namespace sdk {
namespace {

constexpr const char* kService = "Mediation";

// A value outside the three enumerators also ends as Unknown.
ConsentDialogState StateOf(ConsentRegion region) {
  switch (region) {
    case ConsentRegion::Applies:
      return ConsentDialogState::Applies;
    case ConsentRegion::DoesNotApply:
      return ConsentDialogState::DoesNotApply;
    case ConsentRegion::Unknown:
      break;
  }
  return ConsentDialogState::Unknown;
}

// Takes the three-way consent_: -1 gives "unset", 0 "false" and 1 "true", so the log tells a
// refusal from a question not yet answered.
const char* ConsentText(int consent) { return consent < 0 ? "unset" : consent ? "true" : "false"; }

}  // namespace

std::string_view ConsentDialogStateName(ConsentDialogState state) {
  switch (state) {
    case ConsentDialogState::Applies:
      return "Applies";
    case ConsentDialogState::DoesNotApply:
      return "DoesNotApply";
    case ConsentDialogState::Unknown:
      break;
  }
  return "Unknown";
}

SimulatedMediation::SimulatedMediation(const ServiceSettings& settings, bool on)
    : settings_(settings), on_(on) {}

SimulatedMediation::~SimulatedMediation() {
  *alive_ = false;
  // An advertisement may still be on screen, and its game object would otherwise outlast the
  // mediation that it reports to.
  if (AdOverlay* o = overlay_.Get()) engine::Destroy(o->GetGameObject());
}

void SimulatedMediation::InitializeSdk(std::function<void(const SdkConfiguration&)> onInitialized) {
  // The key has to be set beforehand. On this path `onInitialized` is never called, so a caller
  // must not wait for it.
  if (!on_ || sdkKey_.empty()) {
    engine::Log::Warning("Services: ad mediation is off; no advertisement will load");
    return;
  }
  // Only the first call's callback is kept; a repeated call returns without running its own.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  EventLog::Append(kService, "initialize");
  std::weak_ptr<bool> alive = alive_;
  MainThreadCalls::Post(engine::Random::Range(0.1f, 0.4f), [this, alive, done = std::move(onInitialized)] {
    if (alive.expired()) return;
    // Set before `done` runs, so that the callback can already ask for a load.
    initialized_ = true;
    const SdkConfiguration config{StateOf(settings_.consentRegion)};
    EventLog::Append(
        kService, "initialized",
        {{"consentDialogState", std::string(ConsentDialogStateName(config.ConsentDialogState))}});
    if (done) done(config);
  });
}

void SimulatedMediation::SetHasUserConsent(bool consent) {
  consent_ = consent ? 1 : 0;
  EventLog::Append(kService, "set_user_consent", {{"hasUserConsent", ConsentText(consent_)}});
}

void SimulatedMediation::LoadRewardedAd(const std::string& unit) {
  ++loadRequests_;
  if (!initialized_) {
    engine::Log::Warning("Services: a rewarded load before the mediation has initialised is ignored");
    return;
  }
  // A ready advertisement blocks only a load of its own unit. Asking for unit B while A is ready
  // goes on and gives up A, since one unit_ and one ready_ serve both.
  if (loading_ || showing_ || (ready_ && unit == unit_)) return;  // one advertisement at a time
  loading_ = true;
  ready_ = false;
  unit_ = unit;
  EventLog::Append(kService, "load_rewarded", {{"unit", unit}, {"personalised", ConsentText(consent_)}});
  const float delay = engine::Random::Range(settings_.adLoadDelayMin, settings_.adLoadDelayMax);
  // Delay and outcome are both drawn when the load is asked for, so a later SetLoadFailShare does
  // not touch a load under way. With a share of 0.2, a draw of 0.15 fails and one of 0.6 loads.
  const bool fails = engine::Random::Value() < settings_.adLoadFailShare;
  std::weak_ptr<bool> alive = alive_;
  MainThreadCalls::Post(delay, [this, alive, unit, fails] {
    if (alive.expired()) return;
    // Cleared before either callback, because a handler that asks for another load would be turned
    // away while this is still set.
    loading_ = false;
    if (fails) {
      EventLog::Append(kService, "load_failed", {{"unit", unit}, {"errorCode", std::to_string(kNoFill)}});
      if (callbacks_.OnLoadFailed) callbacks_.OnLoadFailed(unit, kNoFill);
      return;
    }
    ready_ = true;
    EventLog::Append(kService, "loaded", {{"unit", unit}});
    if (callbacks_.OnLoaded) callbacks_.OnLoaded(unit);
  });
}

bool SimulatedMediation::IsRewardedAdReady(const std::string& unit) const { return ready_ && unit == unit_; }

void SimulatedMediation::ShowRewardedAd(const std::string& unit, const std::string& placement,
                                        const std::string& customData) {
  std::weak_ptr<bool> alive = alive_;
  if (!IsRewardedAdReady(unit) || showing_) {
    EventLog::Append(kService, "display_failed", {{"unit", unit}, {"errorCode", std::to_string(kNotReady)}});
    MainThreadCalls::Post(0, [this, alive, unit] {
      if (!alive.expired() && callbacks_.OnDisplayFailed) callbacks_.OnDisplayFailed(unit, kNotReady);
    });
    return;
  }
  // A load is good for one showing. The next needs a new load, which is refused until this
  // advertisement has ended.
  ready_ = false;
  showing_ = true;
  watched_ = false;
  EventLog::Append(kService, "show_rewarded", {{"unit", unit}, {"placement", placement}});
  MainThreadCalls::Post(0, [this, alive, unit] {
    if (!alive.expired() && callbacks_.OnDisplayed) callbacks_.OnDisplayed(unit);
  });
  overlay_ = AdOverlay::Create(
      settings_.adSeconds,
      [this, alive] {
        // Runs when the countdown ends. The reward is posted before EndAd posts OnHidden, and
        // watched_ is set first so that the "hidden" event reports a full view.
        if (alive.expired()) return;
        watched_ = true;
        EventLog::Append(kService, "reward", {{"unit", unit_}});
        // The unit is copied into the call, since a later load may change unit_ before it runs.
        MainThreadCalls::Post(0, [this, alive, unit = unit_] {
          if (!alive.expired() && callbacks_.OnReceivedReward)
            callbacks_.OnReceivedReward(unit, AdReward{"like", 1});
        });
        // Nobody is there to press close in a headless run (a replay of a window's session has
        // the player's press, which must find the advertisement still open).
        if (!engine::Platform::IsAttended()) EndAd();
      },
      [this, alive] {
        if (!alive.expired()) CloseAd();
      });
}

void SimulatedMediation::CloseAd() {
  // Keeps an advertisement that has already ended from being reported as hidden a second time.
  if (!showing_) return;
  EndAd();
}

void SimulatedMediation::EndAd() {
  // Ends a showing both after the countdown and on a close. Clearing showing_ here, ahead of the
  // posted OnHidden, lets that handler load the next advertisement.
  showing_ = false;
  EventLog::Append(kService, "hidden", {{"unit", unit_}, {"watchedToEnd", watched_ ? "true" : "false"}});
  if (AdOverlay* o = overlay_.Get()) engine::Destroy(o->GetGameObject());
  overlay_ = nullptr;
  std::weak_ptr<bool> alive = alive_;
  MainThreadCalls::Post(0, [this, alive, unit = unit_] {
    if (!alive.expired() && callbacks_.OnHidden) callbacks_.OnHidden(unit);
  });
}

void SimulatedMediation::LoadVariables() { EventLog::Append(kService, "load_variables"); }

std::string SimulatedMediation::GetVariable(const std::string& name, const std::string& fallback) const {
  // An unknown name gives the fallback; a variable set to an empty text is returned as empty.
  const auto it = settings_.variables.find(name);
  return it == settings_.variables.end() ? fallback : it->second;
}

void SimulatedMediation::ShowMediationDebugger() {
  engine::Log::Info("Services: mediation debugger: initialised {}, consent {}, rewarded unit ready {}",
                    initialized_, ConsentText(consent_), ready_);
  EventLog::Append(kService, "show_debugger");
}

}  // namespace sdk
