#pragma once
// The ad-mediation service as the game sees it: initialise with an SDK key, then an initialised
// report carrying the consent dialog state; the player's consent; rewarded advertisements (load,
// ready, show, and seven call-backs); remote variables; a debugger screen. Call-backs arrive
// between frames on the main thread.
#include <functional>
#include <string>
#include <string_view>

namespace sdk {

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

/// "Unknown", "Applies" or "DoesNotApply".
std::string_view ConsentDialogStateName(ConsentDialogState state);

struct SdkConfiguration {
  sdk::ConsentDialogState ConsentDialogState = sdk::ConsentDialogState::Unknown;
};

struct AdReward {
  std::string Label;
  int Amount = 0;
};

/// The rewarded call-backs; each takes the ad unit identifier. Unset ones are skipped.
struct RewardedCallbacks {
  std::function<void(const std::string& unit)> OnLoaded;
  std::function<void(const std::string& unit, int errorCode)> OnLoadFailed;
  std::function<void(const std::string& unit, int errorCode)> OnDisplayFailed;
  std::function<void(const std::string& unit)> OnDisplayed;
  std::function<void(const std::string& unit)> OnClicked;
  std::function<void(const std::string& unit)> OnHidden;
  std::function<void(const std::string& unit, const AdReward& reward)> OnReceivedReward;
};

class Mediation {
 public:
  virtual ~Mediation() = default;
  /// The key the service knows the application by; kept, never logged.
  virtual void SetSdkKey(std::string key) = 0;
  /// Starts the service; `onInitialized` runs once, later, with its configuration. A service
  /// that is off never reports.
  virtual void InitializeSdk(std::function<void(const SdkConfiguration&)> onInitialized) = 0;
  virtual bool IsInitialized() const = 0;
  /// Whether the player consents to personalised advertising.
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetRewardedCallbacks(RewardedCallbacks callbacks) = 0;
  /// Asks for an advertisement of `unit`; the outcome comes as loaded or load failed.
  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  /// Shows the ready advertisement of `unit` over the game: displayed, then hidden (with the
  /// reward first when it was watched to its end), or display failed.
  virtual void ShowRewardedAd(const std::string& unit, const std::string& placement = {},
                              const std::string& customData = {}) = 0;
  /// Asks the service to fetch the remote variables of the player's test group; reads that follow
  /// may still answer from what was there before.
  virtual void LoadVariables() {}
  /// A remote variable's value, or `fallback` when the service has none.
  virtual std::string GetVariable(const std::string& name, const std::string& fallback) const = 0;
  virtual void ShowMediationDebugger() = 0;
};

}  // namespace sdk
