#pragma once
// What a simulated advertisement looks like: a full-screen shade over the game holding a card
// (its title, the seconds left in a ring under their label, the rule of the reward) and a round
// close button in the corner, laid out on the game's design screen and scaled to the real one. The overlay only shows and reports; the stand-in mediation decides what a
// close or the end of the countdown means.
#include <functional>

#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class AdOverlay : public engine::Behaviour {
 public:
  /// Builds the overlay as a new root object "SimulatedAd" in the active scene, drawn and hit above
  /// every other canvas. `onEnd` runs once when `seconds` of game time have passed, `onClose` each
  /// time the close button ("AdCloseButton") is pressed. Destroy the object to remove it.
  static AdOverlay* Create(float seconds, std::function<void()> onEnd, std::function<void()> onClose);

  /// Seconds left on the countdown (0 once it has ended).
  float Remaining() const { return remaining_; }

  void Update() override;

 private:
  void ShowRemaining();

  float remaining_ = 0;
  bool ended_ = false;
  std::function<void()> onEnd_;
  engine::Ref<engine::Text> countdown_, countdownLabel_, rule_;
  engine::Ref<engine::GameObject> ring_;
};

}  // namespace sdk
