#pragma once
// The social service's app events as the game sees them: initialise (with a done call-back and a
// call-back for when its own screens hide or show the game), app activation, events with an
// optional value to sum and parameters.
#include <functional>
#include <optional>
#include <string>

#include "sdk/params.h"

namespace sdk {

class Social {
 public:
  virtual ~Social() = default;
  virtual bool IsInitialized() const = 0;
  /// `onInitDone` runs later, once; `onHideUnity(gameShown)` whenever the service's own screens
  /// cover or uncover the game.
  virtual void Init(std::function<void()> onInitDone, std::function<void(bool gameShown)> onHideUnity) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const Params& params) = 0;
};

}  // namespace sdk
