#pragma once
// How both front ends count the time a player was away, for the daily and offline rewards. A new
// day is a new calendar date of the local clock, not 24 hours: a claim at 23:59 makes the next
// reward due a minute later. Time away is counted in whole minutes towards zero, so a clock just
// behind the stamp reads 0 rather than -1. What a stamp that lies ahead of the clock counts from is
// the stamp rule (game/shared/reward_stamp.h), applied before these.
#include <cstdint>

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

}  // namespace time_away
