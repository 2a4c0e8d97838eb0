#pragma once
// The outside services of this run, chosen once at start-up from the service settings: each is a
// simulated stand-in, switched off when its settings failed their checks. The game reaches them
// only through the interfaces here.
#include <memory>

#include "sdk/attribution.h"
#include "sdk/mediation.h"
#include "sdk/notifications.h"
#include "sdk/service_settings.h"
#include "sdk/social.h"

namespace sdk {

class Services {
 public:
  /// Loads the game's service settings (ServiceSettings::LoadForGame), opens the event log in
  /// the data folder and starts the services; does nothing when they were started already.
  static void EnsureStarted();
  /// Starts the services from `settings` (replacing any started before); the event log is not
  /// opened here. Keys become secrets of the event log.
  static void Start(const ServiceSettings& settings);
  static bool Started();

  /// The command line's region, which wins over the settings file's. Set before the start.
  static void SetConsentRegionOverride(ConsentRegion region);

  /// The settings of this run (starting the services when needed).
  static const ServiceSettings& Settings();
  static Mediation& GetMediation();
  static Social& GetSocial();
  static Attribution& AppsFlyer();
  static Attribution& Adjust();
  static Notifications& GetNotifications();

  /// Replaces one service (tests that script a service's answers).
  static void Install(std::unique_ptr<Mediation> mediation);
};

/// Opens `address` in the system's browser when it is a plain http or https address; otherwise
/// refuses it with one warning line that names `what` and the address's scheme and length, never
/// its text (a pasted address may carry a token). True when it was handed to the browser.
bool OpenLink(std::string_view address, std::string_view what);

}  // namespace sdk
