#pragma once
// The identifiers and keys of the outside services, and how their simulated stand-ins behave. They
// come from "Config/services.json" in the content, overridden value by value by "services.json"
// in the data folder, and are checked at start-up: a value of the wrong form is one error line
// naming the file and the setting (never the value) and turns its service off; a missing value is
// a placeholder of the right form, listed by name in one line.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sdk {

/// Whether the mediation reports that the player must be asked for consent (the player's region).
enum class ConsentRegion { Unknown, Applies, DoesNotApply };

/// "applies", "not-applies" or "unknown"; false for anything else.
bool ParseConsentRegion(std::string_view text, ConsentRegion* out);

struct ServiceSettings {
  // AppsFlyer: 22 letters and digits; a reverse-domain package identifier; a plain object name.
  std::string appsFlyerDevKey, appId, appsFlyerCallbackObject;
  // Ad mediation: 86 letters, digits, '_' and '-'; 16 lower-case hexadecimal digits.
  std::string mediationSdkKey, rewardedAdUnitId;
  // Adjust: 12 lower-case letters and digits.
  std::string adjustAppToken;
  // The publisher's pages (http or https); an empty one stays off. `storeDetails` is the store's
  // app-details address, to which the package identifier is appended.
  std::string facebookPage, youtubeChannel, instagramProfile, twitterProfile, website, storeDetails;

  ConsentRegion consentRegion = ConsentRegion::Unknown;

  // How the stand-ins behave: seconds a rewarded load takes (drawn from the game's random
  // source), the share of loads that fail, seconds an advertisement runs, whether the social SDK's
  // initialisation succeeds, and the remote variables.
  float adLoadDelayMin = 0.5f, adLoadDelayMax = 2.0f;
  float adLoadFailShare = 0.2f;
  float adSeconds = 15.0f;
  bool socialInitSucceeds = true;
  std::map<std::string, std::string> variables;

  // Which services passed their checks.
  bool appsFlyerOn = true, mediationOn = true, adjustOn = true;
  /// Names of the settings still at their placeholder ("max.sdkKey", ...).
  std::vector<std::string> placeholders;

  /// The settings with every value at its placeholder (all of the right form).
  static ServiceSettings Placeholders();
  /// Reads and checks `shipped`, then `override` when it exists (either may be missing), logging
  /// as described at the top. Never throws.
  static ServiceSettings Load(const std::filesystem::path& shipped, const std::filesystem::path& override);
  /// Where the game looks: "<content>/Config/services.json" and "<data>/services.json".
  static ServiceSettings LoadForGame();
};

namespace forms {
bool DevKey(std::string_view v);
bool PackageId(std::string_view v);
bool ObjectName(std::string_view v);
bool SdkKey(std::string_view v);
bool AdUnitId(std::string_view v);
bool AppToken(std::string_view v);
}  // namespace forms

}  // namespace sdk
