#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/platform/haptics.h"
#include "engine/platform/system_info.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// The headless twin: the screen size it is given, no window, and what a window would show
// (pulses, the screen kept on) recorded instead.
TEST(HeadlessPlatformTest, PulsesAreRecordedAndNothingShakes) {
  testing::TestWorld world;
  Platform::InitHeadless(720, 1280);
  EXPECT_EQ(Screen::Width(), 720);
  EXPECT_EQ(Screen::Height(), 1280);
  EXPECT_TRUE(Platform::IsHeadless());
  EXPECT_EQ(Platform::GetSdlWindow(), nullptr);
  world.StepFrames(2);
  Haptics::Impact(HapticImpact::Medium);
  for (int i = 0; i < 3; ++i) Haptics::Impact(HapticImpact::Heavy);
  ASSERT_EQ(Haptics::Pulses().size(), 4u);
  EXPECT_EQ(Haptics::Pulses()[0].impact, HapticImpact::Medium);
  EXPECT_EQ(Haptics::Pulses()[0].frame, 2);
  EXPECT_EQ(Haptics::Count(HapticImpact::Heavy), 3);
  EXPECT_EQ(Haptics::ShakeOffset(), Vec2(0, 0));
  SystemInfo::SetKeepScreenOn(true);
  EXPECT_TRUE(SystemInfo::KeepScreenOn());
}

}  // namespace
}  // namespace engine
