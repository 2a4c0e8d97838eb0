#pragma once
// How both front ends count the time a player was away, for the daily and offline rewards. A new
// day is a new calendar date of the local clock, not 24 hours: a claim at 23:59 makes the next
// reward due a minute later. Time away is counted in whole minutes towards zero, so a clock just
// behind the stamp reads 0 rather than -1. What a stamp that lies ahead of the clock counts from is
// the stamp rule (game/shared/reward_stamp.h), applied before these.
//
// Time away is time the game was not running: a reward for it counts from a stamp that is moved on
// past every stretch the game ran (RunningTime), never from the last refresh or the last start.
#include <cstdint>
#include <optional>

#include "engine/core/clock.h"

namespace time_away {

/// Calendar dates from `from` to `to`; negative when `to` is on an earlier date.
int64_t CalendarDays(engine::DateTime from, engine::DateTime to);
/// `now` falls on a later calendar date than `last`: the daily reward is due again.
bool IsNewDay(engine::DateTime last, engine::DateTime now);
/// Whole minutes from `from` to `to`, towards zero; negative when the clock is behind `from`.
int64_t WholeMinutes(engine::DateTime from, engine::DateTime to);
/// `value` held within the int range (a count of days or minutes that the rewards take as an int).
int ClampToInt(int64_t value);

/// The stretch the game is running in now, for a reward that pays only the time it was not: it
/// begins at the start and at each return from the background, and ends at each trip there. The
/// owner of the reward's stamp keeps one, and stores Skip(stamp, now) when the game goes away.
class RunningTime {
 public:
  /// The game runs (again) from `now`.
  void Run(engine::DateTime now) { since_ = now; }
  /// The game went away (to the background): no time runs until the next Run.
  void Stop() { since_.reset(); }
  bool Running() const { return since_.has_value(); }
  /// `stamp` moved on by the time the game has run by `now`, counted from the later of the stretch's
  /// start and `stamp` (a reward refreshed in play counts from there): the stamp from which only
  /// time away counts. Unchanged while the game is away or the clock is behind.
  engine::DateTime Skip(engine::DateTime stamp, engine::DateTime now) const;

 private:
  std::optional<engine::DateTime> since_;
};

}  // namespace time_away
