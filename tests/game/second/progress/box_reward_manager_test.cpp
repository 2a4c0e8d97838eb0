// The box fills in fives, then in tens, stays full until opened and starts empty after a restart.
#include "game/second/progress/box_reward_manager.h"

#include <gtest/gtest.h>

#include "tests/game/second/progress/progress_testing.h"

namespace {

// Checks how far the reward box fills at each showing and what a restart keeps, with the open
// count setting the step.
class BoxRewardManagerTest : public progress_testing::ProgressTest {
 protected:
  static BoxRewardManager& Box() { return BoxRewardManager::Instance(); }
  std::vector<int> Showings(int n) {
    std::vector<int> fill;
    for (int i = 0; i < n; ++i) {
      Box().ChangeProgress();
      fill.push_back(Box().OpenProgress());
    }
    return fill;
  }
};

TEST_F(BoxRewardManagerTest, TheFirstTwoBoxesFillInFiveShowingsAndLaterOnesInTen) {
  Box().Init();
  // Five steps of 20 fill the box, and the sixth showing leaves it at 100.
  EXPECT_EQ(Showings(6), (std::vector<int>{20, 40, 60, 80, 100, 100}));
  Restart();
  Box().Init();
  EXPECT_EQ(Box().OpenProgress(), 0);
  EXPECT_EQ(engine::Prefs::GetInt("BoxRewardOpenProgress", -1), 0);
  Box().SetOpenCount(2);
  // From an open count of 2 the step is 10. A part-filled box keeps its 30 across the restart,
  // unlike the full one above.
  EXPECT_EQ(Showings(3), (std::vector<int>{10, 20, 30}));
  Restart();
  Box().Init();
  EXPECT_EQ(Box().OpenCount(), 2);
  EXPECT_EQ(Box().OpenProgress(), 30);
}

}  // namespace
