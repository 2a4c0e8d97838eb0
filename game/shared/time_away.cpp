#include "game/shared/time_away.h"

#include <algorithm>
#include <limits>

namespace time_away {

namespace {
constexpr int64_t kSecondsPerDay = 86400;
}  // namespace

int64_t CalendarDays(engine::DateTime from, engine::DateTime to) {
  return (to.Date() - from.Date()) / kSecondsPerDay;
}

bool IsNewDay(engine::DateTime last, engine::DateTime now) { return CalendarDays(last, now) > 0; }

int64_t WholeMinutes(engine::DateTime from, engine::DateTime to) { return (to - from) / 60; }

int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace time_away
