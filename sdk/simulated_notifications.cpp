/*
 * Logs each notification when it is scheduled and keeps it in held_; nothing is shown at its
 * moment. Focus and pause reports both lead to AppStateChanged, which compares the platform's
 * present state with away_ and empties the list when the game returns to the front.
 */
#include "sdk/simulated_notifications.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/app_focus.h"
#include "engine/store/log_excerpt.h"
#include "sdk/event_log.h"

namespace sdk {
namespace {
constexpr const char* kService = "LocalNotification";
}

SimulatedNotifications::SimulatedNotifications() : away_(engine::AppFocus::InBackground()) {
  // The listeners are never removed: they outlive this object harmlessly (the flag), and removing
  // them from a destructor could run after the platform's own state is gone at exit.
  std::weak_ptr<bool> alive = alive_;
  // The reported value is ignored, since AppStateChanged asks AppFocus itself and so treats both
  // sources alike.
  auto changed = [this, alive] {
    if (!alive.expired()) AppStateChanged();
  };
  engine::AppFocus::AddListener([changed](bool) { changed(); });
  engine::Application::AddPauseListener([changed](bool) { changed(); });
}

void SimulatedNotifications::Schedule(const std::string& message, engine::DateTime moment,
                                      bool repeatDaily) {
  held_.push_back({message, moment, repeatDaily});
  const std::string when = moment.Format();
  engine::Log::Info("Notifications: \"{}\" at {}{}", engine::LogExcerpt(message), when,
                    repeatDaily ? ", every day" : "");
  EventLog::Append(kService, "schedule",
                   {{"message", message}, {"time", when}, {"repeatDaily", repeatDaily ? "true" : "false"}});
}

void SimulatedNotifications::AppStateChanged() {
  const bool away = engine::AppFocus::InBackground();
  // Focus and pause may both report one switch; the second finds away_ already up to date and
  // stops here.
  if (away == away_) return;
  away_ = away;
  // A notification scheduled while the game is in front also stays held until the next return from
  // the background.
  if (away || held_.empty()) return;
  engine::Log::Info("Notifications: the game is back; {} pending notification(s) dropped", held_.size());
  EventLog::Append(kService, "cancel_all", {{"count", std::to_string(held_.size())}});
  held_.clear();
}

}  // namespace sdk
