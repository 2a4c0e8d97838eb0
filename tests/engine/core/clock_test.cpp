/*
 * Checks the calendar arithmetic and text form of DateTime, then the clocks that supply it. Parse
 * reads back what Format writes and gives an empty optional for each malformed text tried here.
 * Clock::Now follows the test world's own clock, while SystemClock and ShiftedClock read the
 * machine's.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace engine {
namespace {

TEST(DateTimeTest, FormatsAndParsesTheStoredForm) {
  DateTime t = DateTime::FromCivil(2024, 2, 29, 23, 59, 58);
  EXPECT_EQ(t.Format(), "2024-02-29 23:59:58");
  EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:58"), t);
  EXPECT_EQ(t.AddSeconds(2).Format(), "2024-03-01 00:00:00");
  // Month 13 carries into January of the next year.
  EXPECT_EQ(DateTime::FromCivil(2025, 13, 1).Format(), "2026-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23, 0, 0).Format(), "1969-12-31 23:00:00");
  EXPECT_EQ(t.Date().Format(), "2024-02-29 00:00:00");
  // Days count from Sunday as 0, so this Wednesday is 3.
  EXPECT_EQ(DateTime::FromCivil(2026, 12, 23).DayOfWeek(), 3);
  EXPECT_EQ(DateTime::Parse("2024-03-01 00:00:00").value() - t, 2);
  for (const char* bad : {"", "2024-02-30 00:00:00", "2023-02-29 10:00:00", "2024-02-29T23:59:58",
                          "2024-2-29 23:59:58", "2024-02-29 24:00:00", "2024-02-29 23:60:00",
                          "2024-02-29 23:59:58 ", "abcd-ef-gh ij:kl:mn", "2024-02-29 23:59:5x"}) {
    EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
  }
}

TEST(ClockTest, TheTestWorldControlsNow) {
  testing::TestWorld world({.now = DateTime::FromCivil(2026, 3, 4, 5, 6, 7)});
  EXPECT_EQ(Clock::Now().Format(), "2026-03-04 05:06:07");
  world.Clock().Advance(3600);
  EXPECT_EQ(Clock::Now().Format(), "2026-03-04 06:06:07");
}

TEST(ClockTest, AShiftedClockRunsAheadOfTheMachinesByItsShift) {
  SystemClock system;
  ShiftedClock ahead(2 * 86400), behind(-90 * 60);
  // Read around the machine's clock, so that a second ticking over between the reads is allowed.
  const DateTime before = system.LocalNow();
  const DateTime shiftedAhead = ahead.LocalNow(), shiftedBehind = behind.LocalNow();
  const DateTime after = system.LocalNow();
  // The machine's time at the shifted read lies between before and after, so the result is at
  // least the shift when measured from before and at most the shift from after. If one second
  // ticks by first, these are 172801 and 172800.
  EXPECT_GE(shiftedAhead - before, 2 * 86400);
  EXPECT_LE(shiftedAhead - after, 2 * 86400);
  EXPECT_GE(shiftedBehind - before, -90 * 60);
  EXPECT_LE(shiftedBehind - after, -90 * 60);
  EXPECT_EQ(ahead.LocalNow() - ahead.UtcNow(), system.LocalNow() - system.UtcNow()) << "the same zone";
}

}  // namespace
}  // namespace engine
