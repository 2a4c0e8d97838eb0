#pragma once
// The desktop stand-in for the local notifications. A desktop has no notification tray of ours, so
// it writes each notification it is handed, with its moment, to the log and to the event log
// (service "LocalNotification"), and holds it while the game is away (minimised or without focus);
// when the game comes back to the front it drops every one it holds, as a phone's game clears its
// pending reminders once the player is back.
#include <memory>
#include <string>
#include <vector>

#include "sdk/notifications.h"

namespace sdk {

struct HeldNotification {
  std::string message;
  engine::DateTime moment;
  bool repeatDaily = false;
};

class SimulatedNotifications final : public Notifications {
 public:
  /// Listens to the platform's focus and pause reports for as long as it lives.
  SimulatedNotifications();
  ~SimulatedNotifications() override { *alive_ = false; }

  void Schedule(const std::string& message, engine::DateTime moment, bool repeatDaily) override;

  /// What is held now, in the order handed over (tests).
  const std::vector<HeldNotification>& Held() const { return held_; }

 private:
  void AppStateChanged();

  std::vector<HeldNotification> held_;
  bool away_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
