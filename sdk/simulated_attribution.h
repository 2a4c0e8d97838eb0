#pragma once
// The stand-in for an attribution service: configuration and start are logged without the key,
// and every in-app event goes to the event log under the service's name. A service that is off
// drops everything (one warning line).
#include <string>

#include "sdk/attribution.h"

namespace sdk {

class SimulatedAttribution final : public Attribution {
 public:
  /// `service` names it in the event log ("AppsFlyer", "Adjust").
  SimulatedAttribution(std::string service, bool on) : service_(std::move(service)), on_(on) {}

  void Configure(const AttributionConfig& config) override;
  void Start() override;
  bool IsStarted() const override { return started_; }
  void LogEvent(const std::string& name, const Params& params) override;

  const AttributionConfig& Config() const { return config_; }

 private:
  bool Off();

  std::string service_;
  bool on_;
  bool started_ = false, warned_ = false;
  AttributionConfig config_;
};

}  // namespace sdk
