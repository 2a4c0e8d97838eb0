#pragma once
// The advertising front: the one component through which the game reaches the ad mediation and
// the social and attribution services. At creation it prepares the consent dialog and starts the
// social service; at its first frame it starts attribution and the mediation, whose initialised
// report decides whether consent must be asked for before any advertisement loads. The game asks
// for rewarded advertisements with showRewardADs and learns of a payout only through the flag
// RewardADsSuccess, which the reward applier polls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/services/debug_manager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace sdk {
struct SdkConfiguration;
}
class GDPRView;

/// What the advertising front reports to the parts that follow it (the remote test variables,
/// the second generation's offers, the analytics count). Several may listen at once; each hears
/// in the order it was added. Every report does nothing unless overridden.
class ADSDKListener {
 public:
  virtual ~ADSDKListener() = default;
  /// The mediation reported that it initialised (the remote test variables wait for it).
  virtual void OnMediationInitialized() {}
  /// A rewarded advertisement paid out, right after RewardADsSuccess was raised.
  virtual void OnRewardPaid() {}
  /// A rewarded advertisement has gone (closed, watched or not, or failed to show), after any
  /// payout it made: a requester that has seen no payout by then knows it gets none.
  virtual void OnRewardedClosed() {}
};

class ADSDK : public engine::Behaviour {
 public:
  static inline engine::Ref<ADSDK> Instance;

  struct Shared {
    /// An advertisement paid out and its reward is not applied yet; cleared by the reward applier.
    bool RewardADsSuccess = false;
    /// A rewarded advertisement is on screen: from its display until it is hidden (a payout comes
    /// while it is still up, before the player closes it).
    bool AdOnScreen = false;
    /// The experiment group read from the mediation's remote variables.
    std::string variableValue;
    /// Game seconds since the last play-time event.
    float SubmitGameTimer = 0;
    /// Remote test value, written by the remote variables.
    int ad_frequency = 0;
    /// Parameters of the attribution events sent from here: never filled, so they carry none.
    std::map<std::string, std::string> _dic;
    /// The rewarded unit, from the service settings at creation.
    std::string rewardedAdUnitId;
    /// Who hears the front's reports, in the order added.
    std::vector<std::shared_ptr<ADSDKListener>> listeners;
  };
  static Shared shared;

  bool _isFBInitSuccess = false;
  engine::Ref<GDPRView> GdprView;
  engine::Ref<engine::GameObject> GDPRTipObj;
  engine::Ref<engine::GameObject> GDPRBtnObj;
  engine::Ref<engine::Text> experiment_group_Debug;

  /// Adds a listener of the front's reports; it stays until the class-wide reset.
  static void AddListener(std::shared_ptr<ADSDKListener> listener);
  /// The debug switch (DebugManager): advertisements count as ready, the mediation's debugger opens.
  static bool IsDebugMode() { return DebugManager::shared.IsDebug; }

  /// True when the mediation has a rewarded advertisement ready, or in debug mode.
  bool IsLoadRewardedVideoComplete() const;
  /// Shows a rewarded advertisement tagged `adsType` when one is ready; otherwise does nothing at
  /// all. The outcome arrives only through RewardADsSuccess.
  void showRewardADs(const std::string& adsType);
  /// Asks the mediation for a rewarded advertisement (also the target of the 3 s retry).
  void LoadRewardedAd();
  /// Registers the seven rewarded call-backs, then loads.
  void InitializeRewardedAds();
  /// The advertising start-up once consent is settled: loads, debugger, experiment group.
  void InitAds();
  /// Open the consent dialog for review (the settings panel, the consent tip).
  void ShowGDPRView();
  void OnClickGDPRTip();
  /// Shows the consent tip exactly when the dialog says the player left a consent off.
  void JudgeGDPRShow();
  /// The dialog's answer on review: hands the advertising consent to the mediation.
  void CallBackConsent(bool result);
  /// The dialog's first answer: hands it to the mediation, then starts advertising.
  void DialogFinished(bool result);
  /// The attribution event "Level" + at least three digits, e.g. Level007, Level1234.
  static void SubmitLatestLevel(int latestLevel);
  /// "Level" followed by `level` written with at least three digits (what both level events carry).
  static std::string LevelText(int level);
  /// The social event "fb_mobile_level_achieved" with `level`, when the social service started.
  void LogAchievedLevelEvent(const std::string& level);
  /// The attribution event "10 Seconds".
  void SubmitGameTime();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void ResetClassState();

 private:
  void OnMediationInitialized(const sdk::SdkConfiguration& config);
};

// Defined here, past the class: the initialisers of Shared are complete only there.
inline ADSDK::Shared ADSDK::shared;
