#include "game/shared/time_away.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using engine::DateTime;

TEST(TimeAway, ANewDayIsANewCalendarDateNotTwentyFourHours) {
  struct Case {
    DateTime last, now;
    int64_t days;
  };
  const DateTime evening = DateTime::FromCivil(2026, 12, 31, 23, 59, 30);
  for (const Case c : {
           Case{evening, DateTime::FromCivil(2027, 1, 1, 0, 0, 0), 1},  // thirty seconds, a year's end
           Case{DateTime::FromCivil(2027, 1, 1, 0, 0, 0), DateTime::FromCivil(2027, 1, 1, 23, 59, 59), 0},
           Case{DateTime::FromCivil(2024, 2, 28, 12), DateTime::FromCivil(2024, 3, 1, 1), 2},  // a leap day
           Case{DateTime::FromCivil(2027, 1, 4, 9), DateTime::FromCivil(2027, 1, 2, 23),
                -2},  // clock set back
       }) {
    SCOPED_TRACE(c.last.Format() + " to " + c.now.Format());
    EXPECT_EQ(time_away::CalendarDays(c.last, c.now), c.days);
    EXPECT_EQ(time_away::IsNewDay(c.last, c.now), c.days > 0);
  }
}

TEST(TimeAway, MinutesAwayAreWholeAndCountTowardsZero) {
  const DateTime stamp = DateTime::FromCivil(2027, 1, 4, 12, 0, 0);
  struct Case {
    int64_t seconds, minutes;
  };
  for (const Case c : {Case{0, 0}, Case{59, 0}, Case{60, 1}, Case{31 * 60 - 1, 30}, Case{-59, 0},
                       Case{-60, -1}, Case{-61, -1}})
    EXPECT_EQ(time_away::WholeMinutes(stamp, stamp.AddSeconds(c.seconds)), c.minutes) << c.seconds;
  // Centuries away in minutes still fit an int64; held to an int where the rewards take one.
  const int64_t far =
      time_away::WholeMinutes(DateTime::FromCivil(1, 1, 1), DateTime::FromCivil(9999, 12, 31));
  EXPECT_GT(far, int64_t{INT_MAX});
  EXPECT_EQ(time_away::ClampToInt(far), INT_MAX);
  EXPECT_EQ(time_away::ClampToInt(-far), INT_MIN);
  EXPECT_EQ(time_away::ClampToInt(-42), -42);
}

// Only time the game was not running is time away: the stamp moves on past every stretch it ran.
TEST(TimeAway, RunningTimeMovesTheStampPastThePlayOnly) {
  const DateTime stamp = DateTime::FromCivil(2027, 1, 4, 12, 0, 0);
  const DateTime back = stamp.AddSeconds(3600);  // returned after an hour away
  struct Case {
    const char* what;
    bool running;
    DateTime since, now;
    int64_t awayMinutes;  // from the moved stamp to now
  };
  for (const Case c : {
           Case{"still away", false, back, back.AddSeconds(600), 70},
           Case{"ten minutes played since the return", true, back, back.AddSeconds(600), 60},
           Case{"refreshed in play: counts from the refresh", true, stamp.AddSeconds(-900), stamp.AddSeconds(300), 0},
           Case{"a clock set back behind the return", true, back, back.AddSeconds(-60), 59},
       }) {
    SCOPED_TRACE(c.what);
    time_away::RunningTime running;
    if (c.running) running.Run(c.since);
    EXPECT_EQ(running.Running(), c.running);
    EXPECT_EQ(time_away::WholeMinutes(running.Skip(stamp, c.now), c.now), c.awayMinutes);
    running.Stop();
    EXPECT_EQ(running.Skip(stamp, c.now), stamp) << "stopped, nothing is skipped";
  }
}

}  // namespace
