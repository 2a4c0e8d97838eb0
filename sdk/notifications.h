#pragma once
// The device's local notifications as the game sees them: a text handed over with the local
// moment it should appear at, once or every day at that time of day.
#include <string>

#include "engine/core/clock.h"

namespace sdk {

class Notifications {
 public:
  virtual ~Notifications() = default;
  /// Hands `message` to the device for the local time `moment` (every day at that time when
  /// `repeatDaily`). A moment already past is handed over as it is: the device decides.
  virtual void Schedule(const std::string& message, engine::DateTime moment, bool repeatDaily) = 0;
};

}  // namespace sdk
