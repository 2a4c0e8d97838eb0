#pragma once
// The one rule for a stored time stamp that gates a reward (the live offline and daily rewards,
// the second generation's daily and offline rewards) and lies ahead of the clock.
//
// A stamp a little ahead is the clock set back (a time zone crossed, a clock put right): it is
// kept, so the time in between earns nothing and the stamp never follows the clock back. A stamp
// more than a day ahead was written by a run whose clock was far ahead; kept, it would hold back
// the reward it gates until that date, so it is replaced by now, with one line in the log, and
// earns nothing this time.
#include <cstdint>

#include "engine/core/clock.h"
#include "game/shared/stored_keys.h"

namespace reward_stamp {

/// The most a stamp may lie ahead of the clock and still be kept.
inline constexpr int64_t kMostSecondsAhead = 86400;

/// The time the reward of `key` counts from at `now`, given the parsed stored `stamp`: `stamp`
/// itself, or, when it is too far ahead, `now`, which is then stored under `key` (and logged).
engine::DateTime CountFrom(const StoredText& key, engine::DateTime stamp, engine::DateTime now);

}  // namespace reward_stamp
