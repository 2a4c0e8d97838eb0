#pragma once
// The stand-in for the social service: its initialisation completes a moment later (succeeding or
// not, as the service settings say); activations and app events go to the event log as service
// "Facebook".
#include <memory>
#include <vector>

#include "sdk/social.h"

namespace sdk {

class SimulatedSocial final : public Social {
 public:
  explicit SimulatedSocial(bool initSucceeds) : initSucceeds_(initSucceeds) {}
  ~SimulatedSocial() override { *alive_ = false; }

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitDone, std::function<void(bool gameShown)> onHideUnity) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Params& params) override;

  // ---- for tests ----
  void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
  /// The service's own screen covers (false) or uncovers (true) the game.
  void SimulateHideUnity(bool gameShown);

 private:
  bool initSucceeds_;
  bool initialized_ = false, initializing_ = false;
  std::vector<std::function<void(bool)>> onHideUnity_;
  std::vector<std::function<void()>> waiting_;  // done call-backs of every Init before the answer
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
