/*
 * Dirties class-wide state inside one test world, then checks that a second world starts with it
 * reset.
 */
#include "engine/core/statics.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

int gClassWideCounter = 0;
const StaticReset kCounterReset("test counter", [] { gClassWideCounter = 0; });

TEST(StaticResetTest, EveryTestWorldStartsFromCleanClassWideState) {
  {
    // The inner scope ends this world before the next is built, so the two never overlap.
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
