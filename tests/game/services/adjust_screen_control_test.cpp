// The design fitted to the screen: by width on screens narrower than 9:16, by height on wider
// ones, or by width whenever only IsWidth is set.
#include "game/services/adjust_screen_control.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "tests/support/test_world.h"

namespace {

// Checks the fitted size, the offsets and the log line for both fitting directions and the flag
// combinations that choose between them.
TEST(AdjustScreenControlTest, FitsTheDesignToTheScreen) {
  struct Case {
    int w, h;
    bool isWidth, isHeight;
    float trueWidth, trueHeight;
    const char* logged;
  };
  // By width, 720x1440 becomes 1440 * 1080 / 720 = 2160 high. By height, 1536x2048 becomes 1536 *
  // 1920 / 2048 = 1440 wide; with IsWidth alone it is 1080 wide and 1440 high. Neither flag set
  // gives the same as both.
  const Case cases[] = {
      {1080, 1920, true, true, 1080, 1920, "1080,1920"}, {1080, 2340, true, true, 1080, 2340, "1080,2340"},
      {720, 1440, true, true, 1080, 2160, "1080,2160"},  {1536, 2048, true, true, 1440, 1920, "1440,1920"},
      {1536, 2048, true, false, 1080, 1440, "1080,1440"}, {1536, 2048, false, false, 1440, 1920, "1440,1920"},
  };
  for (const Case& c : cases) {
    // A new world for each case, as the null check before Init needs the last instance gone.
    engine::testing::TestWorld world;
    engine::Screen::SetSize(c.w, c.h);
    auto* fit = world.Create("Canvas")->AddComponent<AdjustScreenControl>([&](AdjustScreenControl& a) {
      a.IsWidth = c.isWidth;
      a.IsHeight = c.isHeight;
    });
    EXPECT_EQ(AdjustScreenControl::Instance(), nullptr) << "nothing before Init";
    fit->Init();
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(AdjustScreenControl::Instance(), fit) << what;
    EXPECT_FLOAT_EQ(AdjustScreenControl::TrueWidth(), c.trueWidth) << what;
    EXPECT_FLOAT_EQ(AdjustScreenControl::TrueHeight(), c.trueHeight) << what;
    // Half the difference from the design, with its sign: 1440 wide gives 180, 1440 high gives
    // -240.
    EXPECT_FLOAT_EQ(fit->OffsetWidthHalf(), (c.trueWidth - 1080) / 2) << what;
    EXPECT_FLOAT_EQ(fit->OffsetHeightHalf(), (c.trueHeight - 1920) / 2) << what;
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << what;
  }
}

}  // namespace
