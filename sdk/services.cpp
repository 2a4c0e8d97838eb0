/*
 * Keeps one set of services for the whole run in a function-local State and hands out references
 * to them. The accessors go through Running, which loads the settings and builds the services on
 * first use; a direct Start builds them from settings the caller supplies. Start reads the region
 * override, so an override set later has no effect until the next Start. OpenLink uses none of
 * this state: it checks an address and passes it to the browser.
 */
#include "sdk/services.h"

#include <cctype>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/browser.h"
#include "sdk/event_log.h"
#include "sdk/simulated_attribution.h"
#include "sdk/simulated_mediation.h"
#include "sdk/simulated_notifications.h"
#include "sdk/simulated_social.h"

namespace sdk {
namespace {

struct State {
  // Empty until Start has built the services; its presence is what Started and EnsureStarted test.
  std::optional<ServiceSettings> settings;
  // Kept apart from the settings so that it outlives a Start and applies again to the next one.
  std::optional<ConsentRegion> regionOverride;
  std::unique_ptr<Mediation> mediation;
  std::unique_ptr<Social> social;
  std::unique_ptr<Attribution> appsFlyer, adjust;
  std::unique_ptr<Notifications> notifications;
};

State& S() {
  static State state;
  return state;
}

// Destroys the services and forgets the region override, so the next accessor call starts from
// fresh settings.
const engine::StaticReset kReset("sdk::Services", [] { S() = State{}; });

State& Running() {
  Services::EnsureStarted();
  return S();
}

}  // namespace

void Services::EnsureStarted() {
  if (S().settings) return;
  EventLog::Open(engine::Application::DataPath());
  Start(ServiceSettings::LoadForGame());
}

void Services::Start(const ServiceSettings& given) {
  State& s = S();
  ServiceSettings settings = given;
  if (s.regionOverride) settings.consentRegion = *s.regionOverride;
  // The keys are registered before the new services are built, so none of those can log a key
  // ahead of its registration.
  for (const std::string* key :
       {&settings.appsFlyerDevKey, &settings.mediationSdkKey, &settings.adjustAppToken}) {
    EventLog::AddSecret(*key);
  }
  // Each assignment destroys the service it replaces, so references obtained before a second Start
  // must not be kept.
  s.mediation = std::make_unique<SimulatedMediation>(settings, settings.mediationOn);
  s.social = std::make_unique<SimulatedSocial>(settings.socialInitSucceeds);
  s.appsFlyer = std::make_unique<SimulatedAttribution>("AppsFlyer", settings.appsFlyerOn);
  s.adjust = std::make_unique<SimulatedAttribution>("Adjust", settings.adjustOn);
  s.notifications = std::make_unique<SimulatedNotifications>();
  // Stored last, so a first start counts as done only when every service exists. The mediation has
  // its own copy of the settings, which this move leaves intact.
  s.settings = std::move(settings);
}

bool Services::Started() { return S().settings.has_value(); }

void Services::SetConsentRegionOverride(ConsentRegion region) { S().regionOverride = region; }

const ServiceSettings& Services::Settings() { return *Running().settings; }
Mediation& Services::GetMediation() { return *Running().mediation; }
Social& Services::GetSocial() { return *Running().social; }
Attribution& Services::AppsFlyer() { return *Running().appsFlyer; }
Attribution& Services::Adjust() { return *Running().adjust; }
Notifications& Services::GetNotifications() { return *Running().notifications; }

// Running comes first: without it the first accessor call afterwards would start the services and
// overwrite the installed one. A later Start still replaces it. Pass a non-null pointer, since
// GetMediation dereferences it unchecked.
void Services::Install(std::unique_ptr<Mediation> mediation) { Running().mediation = std::move(mediation); }

bool OpenLink(std::string_view address, std::string_view what) {
  if (address.empty()) {
    engine::Log::Warning("Services: the {} link is off (not configured, or of the wrong form)", what);
    return false;
  }
  if (engine::Browser::IsOpenable(address)) return engine::Browser::OpenUrl(address);
  const size_t colon = address.find(':');
  std::string scheme =
      colon == std::string_view::npos || colon > 16 ? "" : std::string(address.substr(0, colon));
  for (char& c : scheme) {
    // Characters outside the scheme alphabet become '?', so "a b:" logs as "a?b" and no quote or
    // control character reaches the line. The cast is needed because isalnum is undefined for
    // negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') c = '?';
  }
  engine::Log::Warning(
      "Services: refused to open the {} link: not an http or https address (scheme \"{}\", {} characters)",
      what, scheme.empty() ? "none" : scheme, address.size());
  return false;
}

}  // namespace sdk
