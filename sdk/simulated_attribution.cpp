/*
 * Writes an attribution service's configuration, start and events to the event log under the name
 * given at construction. Each of these calls asks Off first, so a disabled service changes no
 * configuration and never reports itself started.
 */
#include "sdk/simulated_attribution.h"

#include "engine/core/log.h"
#include "sdk/event_log.h"

namespace sdk {

bool SimulatedAttribution::Off() {
  if (on_) return false;
  // The flag belongs to the object, so two disabled services give one warning each.
  if (!warned_) engine::Log::Warning("Services: {} is off; its events are dropped", service_);
  warned_ = true;
  return true;
}

void SimulatedAttribution::Configure(const AttributionConfig& config) {
  if (Off()) return;
  config_ = config;
  Params p;
  if (!config.appId.empty()) p["appId"] = config.appId;
  if (!config.callbackObject.empty()) p["callbackObject"] = config.callbackObject;
  if (!config.environment.empty()) p["environment"] = config.environment;
  if (!config.logLevel.empty()) p["logLevel"] = config.logLevel;
  if (config.sendInBackground) p["sendInBackground"] = "true";
  if (config.allowSuppressLogLevel) p["allowSuppressLogLevel"] = "true";
  // Only the presence of the key is logged, not its text.
  p["hasKey"] = config.key.empty() ? "false" : "true";
  EventLog::Append(service_, "configure", p);
}

void SimulatedAttribution::Start() {
  if (Off()) return;
  started_ = true;
  EventLog::Append(service_, "start");
}

void SimulatedAttribution::LogEvent(const std::string& name, const Params& params) {
  if (Off()) return;
  EventLog::Append(service_, name, params);
}

}  // namespace sdk
