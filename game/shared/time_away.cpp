/*
 * Measures the time between two clock readings and moves reward stamps past running time.
 */
#include "game/shared/time_away.h"

#include <algorithm>
#include <limits>

namespace time_away {

namespace {
constexpr int64_t kSecondsPerDay = 86400;
}  // namespace

int64_t CalendarDays(engine::DateTime from, engine::DateTime to) {
  // 23:59 to 00:01 the next day: the dates are 86400 seconds apart, so 1.
  return (to.Date() - from.Date()) / kSecondsPerDay;
}

bool IsNewDay(engine::DateTime last, engine::DateTime now) { return CalendarDays(last, now) > 0; }

int64_t WholeMinutes(engine::DateTime from, engine::DateTime to) { return (to - from) / 60; }

int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

engine::DateTime RunningTime::Skip(engine::DateTime stamp, engine::DateTime now) const {
  if (!since_) return stamp;
  // Stamp 10:00, running since 10:20, now 10:50: the result is 10:30, leaving the 20 minutes away
  // to count.
  const engine::DateTime from = std::max(*since_, stamp);
  return now > from ? stamp.AddSeconds(now - from) : stamp;
}

}  // namespace time_away
