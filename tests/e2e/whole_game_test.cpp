// The whole game played by the bot in-process, through the pointer as a player plays it, from
// prepared stores so that the parts run side by side: the first half of the normal levels from a
// fresh store (the daily panel collected by pressing), the second half and the wrap past the last
// level to the first, and every theme level bought through the book. No finger fails, each
// level's report and photo are there, and the progress is stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/live/autoplay.h"
#include "engine/store/prefs.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/photo.h"
#include "game/tables/play_field.h"
#include "tests/support/live_world.h"

namespace {

using engine::testing::LiveWorld;

struct Played {
  std::vector<bot::LevelReport> reports;
  std::vector<int> storedLevels;  // the stored "Level" after each level
  std::string failure;
  bool failedAFinger = false;
  int photos = 0;
};

// Plays `plan` in a live world whose store `prepare` fills before the scene is built; `after`
// looks at the world the bot left.
Played Play(
    bot::Plan plan, const std::function<void()>& prepare, const std::function<void()>& after = [] {}) {
  Played run;
  LiveWorld live([&] {
    // A fresh store: the daily panel opens at the first menu.
    engine::Prefs::DeleteKey("DailyCount");
    prepare();
  });
  bot::Autoplay autoplay(live.pointer, plan, [&](const bot::LevelReport& r) {
    run.reports.push_back(r);
    run.storedLevels.push_back(engine::Prefs::GetInt("Level"));
  });
  while (autoplay.Tick()) {
    live.pointer.StepFrame();
    run.failedAFinger |= UIControl::shared.UIState == UIControl::Screen::FailedGame;
  }
  run.failure = autoplay.Failure();
  std::error_code none;
  for (const auto& entry : std::filesystem::directory_iterator(Photo::GalleryFolder(), none)) {
    run.photos += entry.path().extension() == ".png";
  }
  after();
  return run;
}

// The likes a level awards on its finish, before any doubling.
std::pair<int, int> AwardRange(int level) {
  if (level <= 5) return {150, 199};
  if (level <= 10) return {200, 298};
  return {300, 798};
}

void ExpectLevels(const Played& run, const std::vector<int>& levels, int factor) {
  EXPECT_EQ(run.failure, "");
  EXPECT_FALSE(run.failedAFinger) << "the bot never fails a finger";
  ASSERT_EQ(run.reports.size(), levels.size());
  EXPECT_EQ(run.photos, static_cast<int>(levels.size())) << "one photo per level";
  for (size_t i = 0; i < levels.size(); ++i) {
    const bot::LevelReport& r = run.reports[i];
    EXPECT_EQ(r.level, levels[i]);
    const auto [low, high] = AwardRange(r.level);
    EXPECT_GE(r.likes, low * factor) << "level " << r.level;
    EXPECT_LE(r.likes, high * factor) << "level " << r.level;
    EXPECT_GT(r.seconds, 10) << "level " << r.level;
  }
}

std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int l = first; l <= last; ++l) out.push_back(l);
  return out;
}

TEST(WholeGameTest, TheFirstHalfOfTheNormalLevelsFromAFreshStore) {
  const Played run = Play({kNormalLevels / 2, false}, [] {});
  ExpectLevels(run, Range(1, kNormalLevels / 2), 1);
  EXPECT_EQ(run.storedLevels, Range(2, kNormalLevels / 2 + 1)) << "each next level is stored as it loads";
}

TEST(WholeGameTest, TheSecondHalfOfTheNormalLevelsAndTheWrapToTheFirst) {
  const int first = kNormalLevels / 2 + 1;
  const Played run = Play({kNormalLevels - first + 2, false}, [&] { engine::Prefs::SetInt("Level", first); });
  std::vector<int> levels = Range(first, kNormalLevels);
  levels.push_back(1);  // the next level after the last is the first, played again
  ExpectLevels(run, levels, 1);
  std::vector<int> stored = Range(first + 1, kNormalLevels + 1);
  stored.push_back(kNormalLevels + 1);  // level 1 played again is not stored over the progress
  EXPECT_EQ(run.storedLevels, stored);
}

TEST(WholeGameTest, EveryThemeLevelBoughtThroughTheBook) {
  // Every normal level finished, with the likes they leave; the book's price is earned on the way
  // (the doubled finishes, and free likes by advertisement when those fall short).
  std::vector<int> bought;
  const Played run = Play(
      {0, true},
      [] {
        engine::Prefs::SetInt("Level", kNormalLevels + 1);
        engine::Prefs::SetInt("LikeNum", 20000);
      },
      [&] {
        for (int theme = 1; theme <= kThemeCount; ++theme)
          bought.push_back(engine::Prefs::GetInt("SpecialLevel" + std::to_string(theme)));
      });
  // The book lists three themes, and the fourth once those three are bought out.
  ExpectLevels(run, Range(kNormalLevels + 1, kNormalLevels + kThemeCount * kThemeLevels), 2);
  EXPECT_EQ(bought, std::vector<int>(kThemeCount, kThemeLevels));
  EXPECT_EQ(run.storedLevels, std::vector<int>(run.reports.size(), kNormalLevels + 1))
      << "theme levels leave the stored level alone";
}

}  // namespace
