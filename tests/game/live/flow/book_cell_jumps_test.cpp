/*
 * Taps cells of the level book and checks what they start. The number comes from the name of the
 * cell's object, and for a level cell the page in UIControl::shared.Collect_Select decides between
 * a normal and a special level. Results are read from the shared state, the stored preferences and
 * the log of recorded calls.
 */
#include "game/live/flow/book_cell_jumps.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/shared/stored_settings.h"
#include "tests/game/live/flow/flow_field.h"

namespace {

using engine::Prefs;

class BookCells : public flow_testing::FlowField {
 protected:
  void SetUp() override {
    FlowField::SetUp();
    // Set before Start(), which builds the configuration from it; with 50 levels, level 47 has
    // rows too.
    levels_ = 50;
    Start();
    // Drops whatever the first frame recorded, so that a test can compare the whole log.
    calls_->log.clear();
  }

  template <class Jump>
  void Tap(const std::string& name) {
    world_.Create(name)->AddComponent<Jump>()->JumpLevel();
  }
};

TEST_F(BookCells, ALevelCellOnTheNormalPageStartsItsLevel) {
  Prefs::SetInt("Level", 12);
  UIControl::shared.Collect_Select = 0;
  Tap<LevelJump>("12");
  EXPECT_EQ(calls_->log, (std::vector<std::string>{"BookOut", "Btn_StartGame"}));
  EXPECT_EQ(Data::shared.LEVEL, 12);
  EXPECT_FALSE(Data::shared.isSpecialLevel);
  EXPECT_EQ(Data::shared.isFirstClick, 0);
  EXPECT_EQ(Prefs::GetInt("Level", 1), 12);
  world_.Step(2.1);
  EXPECT_EQ(Data::shared.FingerId, 1) << "its first finger comes in";

  Tap<LevelJump>("9");
  EXPECT_EQ(Prefs::GetInt("Level", 1), 12) << "an earlier level is not stored";
}

TEST_F(BookCells, ALevelCellOnAThemePagePlaysASpecialLevel) {
  // Level 47 is above this 20, so storing it as a normal level's progress would show.
  Prefs::SetInt("Level", 20);
  UIControl::shared.Collect_Select = 2;
  Tap<LevelJump>("47");
  EXPECT_EQ(Data::shared.LEVEL, 47);
  EXPECT_TRUE(Data::shared.isSpecialLevel);
  // The plate names the theme level as the book does: with 44 normal levels, 47 is the third of
  // the first theme.
  LoadAndParseXML::shared.count = {44, 6, 6, 6, 6};
  EXPECT_EQ(GameManger::LevelBanner(), "Halloween 3");
  EXPECT_EQ(Prefs::GetInt("Level", 1), 20) << "untouched";
}

// A theme level's finish loads the menu's hand, whose finger 1 comes in 2 s later; a theme level
// picked in the book before then starts its own finger 1, and the first change must not move it
// on to finger 2.
TEST_F(BookCells, ALevelPickedWhileTheLastLoadsFingerIsComingPlaysFromFingerOne) {
  Prefs::SetInt("Level", 45);
  Data::shared.LEVEL = 46;
  Data::shared.isSpecialLevel = true;
  manager_->NextLevel();
  // The first finger is still 1.5 s away when the tap starts a second wait; the 2.1 s after the
  // tap cover both.
  world_.Step(0.5);
  UIControl::shared.Collect_Select = 1;
  Tap<LevelJump>("47");
  world_.Step(2.1);
  EXPECT_EQ(Data::shared.LEVEL, 47);
  EXPECT_EQ(Data::shared.FingerId, 1);
  world_.Step(4);
  EXPECT_EQ(Data::shared.FingerId, 1) << "only the next-finger button moves it on";
}

TEST_F(BookCells, ThemeTitlesOpenTheirPageUnlessClosed) {
  // A value no tap here asks for, so the 3 must come from the tap.
  UIControl::shared.Collect_Select = -1;
  Tap<SpecialJump>("3");
  EXPECT_EQ(UIControl::shared.Collect_Select, 3) << "nothing stored: open";
  EXPECT_EQ(calls_->log, std::vector<std::string>{"RefreshSwitch"});

  // The array counts from 0: entry 1 belongs to theme 2.
  StoredSettings::Set(stored::kSpecialTheme[1], 0);
  calls_->log.clear();
  Tap<SpecialJump>("2");
  EXPECT_EQ(UIControl::shared.Collect_Select, 3) << "a closed theme's page does not open";
  EXPECT_EQ(calls_->log, std::vector<std::string>{"showRewardADs \"\" 7"}) << "its unlock is offered";
}

TEST_F(BookCells, CellsNamedByNoNumberDoNothing) {
  const int level = Data::shared.LEVEL;
  // A trailing letter, no characters, a sign, a leading space, and a number too large for a 32-bit
  // int.
  for (const char* name : {"12a", "", "-3", " 4", "99999999999"}) {
    engine::Log::Clear();
    Tap<LevelJump>(name);
    Tap<SpecialJump>(name);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2) << '"' << name << '"';
  }
  // Both 9 and 0 read as numbers but name no theme or level.
  engine::Log::Clear();
  Tap<SpecialJump>("9");
  EXPECT_TRUE(engine::Log::Contains("no theme 9", engine::LogLevel::Error));
  Tap<LevelJump>("0");
  EXPECT_EQ(Data::shared.LEVEL, level);
  EXPECT_EQ(Data::shared.FingerId, 0) << "nothing loaded";
  EXPECT_FALSE(calls_->Has("RefreshSwitch") || calls_->Has("showRewardADs \"\" 14"));
}

}  // namespace
