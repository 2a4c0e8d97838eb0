#pragma once
// An attribution service (AppsFlyer, Adjust) as the game sees it: configure, start, and in-app
// events with parameters.
#include <string>

#include "sdk/params.h"

namespace sdk {

struct AttributionConfig {
  std::string key;             // dev key or app token: kept, never logged
  std::string appId;           // the package identifier (AppsFlyer)
  std::string callbackObject;  // the object that receives call-backs (AppsFlyer)
  std::string environment{};   // "production" or "sandbox" (Adjust)
  std::string logLevel{};      // "Info", ... (Adjust)
  bool allowSuppressLogLevel = false;
  bool sendInBackground = false;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  /// Gives the service its settings; calling again with the same settings is harmless.
  virtual void Configure(const AttributionConfig& config) = 0;
  /// Starts reporting; events before the start are kept by the service and sent with it.
  virtual void Start() = 0;
  virtual bool IsStarted() const = 0;
  virtual void LogEvent(const std::string& name, const Params& params) = 0;
};

}  // namespace sdk
