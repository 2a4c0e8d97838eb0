#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

TEST(DateTimeTest, FormatsAndParsesTheStoredForm) {
  DateTime t = DateTime::FromCivil(2024, 2, 29, 23, 59, 58);
  EXPECT_EQ(t.Format(), "2024-02-29 23:59:58");
  EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:58"), t);
  EXPECT_EQ(t.AddSeconds(2).Format(), "2024-03-01 00:00:00");
  EXPECT_EQ(DateTime::FromCivil(2025, 13, 1).Format(), "2026-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23, 0, 0).Format(), "1969-12-31 23:00:00");
  EXPECT_EQ(t.Date().Format(), "2024-02-29 00:00:00");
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

TEST(RandomTest, SeedRepeatsTheSequenceAndRangesHold) {
  Random::InitState(42);
  std::vector<uint64_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Next());
  Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Next(), first[i]);
  int seen[4] = {};
  for (int i = 0; i < 4000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen[v - 3]++;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

int gClassWideCounter = 0;
const StaticReset kCounterReset("test counter", [] { gClassWideCounter = 0; });

TEST(StaticResetTest, EveryTestWorldStartsFromCleanClassWideState) {
  {
    testing::TestWorld world;
    gClassWideCounter = 5;
    Time::SetTimeScale(0.25f);
    Log::Error("boom");
    world.StepFrames(3);
  }
  testing::TestWorld world;
  EXPECT_EQ(gClassWideCounter, 0);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_FALSE(Log::Contains("boom"));
  EXPECT_EQ(Object::LiveCount(), 0u) << "the previous world's objects are gone";
}

}  // namespace
}  // namespace engine
