// The tall offset and where it moves the shown places: only tall screens get it, only In places
// move, each by its row's rule.
#include "game/tables/panel_layout.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
  int width, height;
  float offset;
};

TEST(PanelLayoutTest, OnlyScreensOfOneToTwoOrTallerGetTheTallOffset) {
  for (const ScreenCase c :
       {ScreenCase{1080, 2160, 90}, ScreenCase{1080, 2340, 90}, ScreenCase{1080, 1920, 0},
        ScreenCase{1536, 2048, 0}, ScreenCase{1081, 2160, 0}}) {
    EXPECT_EQ(UIPosOffsetOf(c.width, c.height), c.offset) << c.width << "x" << c.height;
  }
}

TEST(PanelLayoutTest, TheTallOffsetMovesEachShownPlaceByItsRuleAndNoParkedPlace) {
  const PanelLayout table;
  PanelLayout tall;
  tall.ApplyTallOffset(90);
  EXPECT_EQ(tall.V3_Level_In, (engine::Vec3{0, -208, 0}));           // top row: down the screen
  EXPECT_EQ(tall.V3_StartBtn_In, (engine::Vec3{-4, -28, 0}));        // 1.4 times the offset up
  EXPECT_EQ(tall.v3_ShotBtn_In, (engine::Vec3{0, 430, 0}));          // bottom row: up the screen
  EXPECT_EQ(tall.V3_SpecialBtnGroup_In, (engine::Vec3{0, 106, 0}));  // with the bottom row
  EXPECT_EQ(tall.V3_SettingBG_In, table.V3_SettingBG_In);            // side panels stay
  for (const PanelMotion& m : kPanelMotions) {
    SCOPED_TRACE(m.element);
    if (m.out) {
      EXPECT_EQ(tall.*m.out, table.*m.out);
    }
    EXPECT_EQ((tall.*m.in).x, (table.*m.in).x);
    EXPECT_EQ((tall.*m.in).y == (table.*m.in).y, m.rule == TallRule::None);
  }
  EXPECT_EQ(tall.V3_Book_INMAX, table.V3_Book_INMAX);

  PanelLayout plain;
  plain.ApplyTallOffset(UIPosOffsetOf(1080, 1920));
  for (const PanelMotion& m : kPanelMotions) EXPECT_EQ(plain.*m.in, table.*m.in) << m.element;
}

TEST(PanelLayoutTest, EachElementHasOneRow) {
  for (const PanelMotion& m : kPanelMotions) EXPECT_EQ(PanelMotionOf(m.element), &m) << m.element;
  EXPECT_EQ(PanelMotionOf("UI_BigBubble"), nullptr);
}

}  // namespace
