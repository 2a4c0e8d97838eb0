#pragma once
// The stand-in for the ad-mediation service. It initialises a moment after it is asked to and
// reports the consent dialog state of the configured region; a rewarded load takes a delay drawn
// from the game's random source and fails for a settable share of loads; a shown advertisement is
// an AdOverlay that pays out when its countdown ends. Headless, an advertisement closes by itself
// at its end; in a window the player closes it. Every call that would leave the device goes to
// the event log as service "Mediation".
#include "engine/core/object.h"
#include "sdk/mediation.h"
#include "sdk/service_settings.h"

namespace sdk {

class AdOverlay;

class SimulatedMediation final : public Mediation {
 public:
  /// `on` false: the service is off (its settings failed their checks) and never initialises.
  SimulatedMediation(const ServiceSettings& settings, bool on);
  ~SimulatedMediation() override;

  void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
  void InitializeSdk(std::function<void(const SdkConfiguration&)> onInitialized) override;
  bool IsInitialized() const override { return initialized_; }
  void SetHasUserConsent(bool consent) override;
  void SetRewardedCallbacks(RewardedCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) const override;
  void ShowRewardedAd(const std::string& unit, const std::string& placement,
                      const std::string& customData) override;
  /// The stand-in's variables come with its settings, so they are there at once.
  void LoadVariables() override;
  std::string GetVariable(const std::string& name, const std::string& fallback) const override;
  void ShowMediationDebugger() override;

  // ---- for tests and the bot ----
  /// The player presses the overlay's close button (before the end: no reward).
  void CloseAd();
  bool IsShowing() const { return showing_; }
  bool IsLoading() const { return loading_; }
  /// Loads asked for so far (each counts, also while one is under way).
  int LoadRequests() const { return loadRequests_; }
  void SetLoadFailShare(float share) { settings_.adLoadFailShare = share; }
  void SetLoadDelay(float min, float max) {
    settings_.adLoadDelayMin = min;
    settings_.adLoadDelayMax = max;
  }
  void SetAdSeconds(float seconds) { settings_.adSeconds = seconds; }
  void SetConsentRegion(ConsentRegion region) { settings_.consentRegion = region; }

  /// Error code of a load that found no advertisement.
  static constexpr int kNoFill = 204;
  /// Error code of a show while nothing was ready.
  static constexpr int kNotReady = -24;

 private:
  void EndAd();

  ServiceSettings settings_;
  bool on_;
  std::string sdkKey_;
  bool initialized_ = false, initializing_ = false;
  int consent_ = -1;  // -1 not told yet
  bool loading_ = false, ready_ = false, showing_ = false, watched_ = false;
  int loadRequests_ = 0;
  std::string unit_;
  RewardedCallbacks callbacks_;
  engine::Ref<AdOverlay> overlay_;
  // Posted call-backs check this so that none reaches a stand-in that has been replaced.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
