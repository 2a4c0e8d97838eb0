#pragma once
// Turns game facts into analytics events: the social service's (while it started successfully)
// and AppsFlyer's, and the minutes of play.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "game/shared/singleton.h"

class StatsManager : public Singleton<StatsManager> {
 public:
  using Params = std::map<std::string, std::string>;

  /// One minute in clock ticks of 100 ns.
  static constexpr int64_t _AMinute = 600000000;
  /// When "OnlineTime" was last sent, in ticks of the local clock.
  int64_t _lastSendTime = 0;

  /// The local clock now, in ticks of 100 ns.
  static int64_t NowTicks();

  void Init();
  /// The event to the social service (when it started) and, in every case, to AppsFlyer.
  void LogEvent(const std::string& eventName);
  /// An AppsFlyer event; no map means no parameters.
  void LogEventAppsFlyer(const std::string& eventName, const std::optional<Params>& dic = std::nullopt);
  /// A social event with parameters, only when the social service started.
  void LogEventFacebook(const std::string& eventName, const Params& dic);
  /// "fb_mobile_level_achieved" with "fb_level" = `level`, only when the social service started.
  void LogEventFacebookLevel(const std::string& level);
  /// Once per frame: "OnlineTime" at the first frame after each minute of the clock.
  void FrameUpdate();
};

/// StatsManager's per-frame caller: Init when it is created, so that the first minute counts from
/// there, then FrameUpdate every frame, time scale or not (the minutes are the clock's).
class OnlineTimeClock : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
};
