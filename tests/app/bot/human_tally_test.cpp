// The clipping count a bot's run reports: health lost is every fall of the health shown, not the
// retry's fresh points; a finger that failed is not finished first time; the lines read as the
// report's readers expect, and a run without fingers has no share rather than a perfect one.
#include "app/bot/human_tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct WatchCase {
  const char* name;
  std::vector<int> shown;  // the health shown, frame by frame, from a start of 3
  bool failed;
  int lost;
};

TEST(HealthWatchTest, CountsEveryFallOfTheHealthShown) {
  const WatchCase cases[] = {
      {"untouched", {3, 3, 3}, false, 0},
      {"one point", {3, 2, 2}, false, 1},
      {"two points in one frame", {3, 1}, false, 2},
      {"ran out, then the retry's fresh points and one more", {2, 1, 0, 3, 3, 2}, true, 4},
  };
  for (const WatchCase& k : cases) {
    SCOPED_TRACE(k.name);
    bot::HealthWatch watch(3);
    for (int health : k.shown) watch.See(health);
    if (k.failed) watch.Failed();
    EXPECT_EQ(watch.Lost(), k.lost);
    EXPECT_EQ(watch.FirstTime(), !k.failed);
  }
}

TEST(ClipTallyTest, AddsFingersIntoLevelsAndLevelsIntoARun) {
  bot::ClipTally level;
  bot::HealthWatch clean(3), hurt(3), failed(3);
  hurt.See(1);
  failed.See(0);
  failed.Failed();
  for (const auto* finger : {&clean, &hurt, &failed}) level.Add(*finger);
  level.levels = 1;
  EXPECT_EQ(bot::FormatClipping(level), " first-time 2/3 health-lost 5");
  bot::ClipTally run;
  EXPECT_EQ(bot::FormatSummary(run),
            "summary: fingers finished first time none (0 of 0), health lost 0, levels finished 0");
  run.Add(level);
  run.Add(level);
  EXPECT_EQ(bot::FormatSummary(run),
            "summary: fingers finished first time 66.7 % (4 of 6), health lost 10, levels finished 2");
}

}  // namespace
