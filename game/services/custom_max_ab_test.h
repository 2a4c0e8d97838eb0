#pragma once
// Copies the ad mediation's remote test variables into the game's own once the mediation has
// initialised, and keeps the last value the server sent in the stored settings ("max" + the
// variable's name), so that a run without an answer plays with it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

class Custom_Max_AB_Test : public engine::Behaviour {
 public:
  static inline engine::Ref<Custom_Max_AB_Test> instance;

  /// What was mapped and from where, for the debug label.
  std::string debugLogString;
  /// Optional: shows debugLogString.
  engine::Ref<engine::Text> debugLabel;

  /// Asks for the variables and maps "ad_frequency" into ADSDK::shared.ad_frequency.
  void ApplyValues();
  void OnMaxSdkInitizalized() { ApplyValues(); }
  /// The server's value of `sourceString` into `targetVariable` (0 when it is no number) and into
  /// the store; without one, the stored value, else `targetVariable` unchanged. Appends one line.
  void Mapvalue(const std::string& sourceString, int& targetVariable);
  void Mapvalue(const std::string& sourceString, float& targetVariable);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
