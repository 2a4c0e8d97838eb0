// The anchors make every shown place land on screen and every parked place off it, on a 16:9 and
// a 19.5:9 phone and a 4:3 tablet; the screens' elements do not sit on each other.
#include <gtest/gtest.h>

#include <cmath>

#include "content/live/interface_sections.h"
#include "content/live/live_scene.h"
#include "content/live/live_wiring.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "tests/content/live/interface_testing.h"

namespace content::testing {
namespace {

using namespace engine;

class LayoutTest : public InterfaceFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override { Build(GetParam().width, GetParam().height); }

  void ExpectApart(const std::vector<const char*>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      for (size_t j = i + 1; j < names.size(); ++j) {
        const engine::Rect a = DrawnExtent(names[i]), b = DrawnExtent(names[j]);
        EXPECT_FALSE(a.Overlaps(b)) << names[i] << " and " << names[j] << " overlap";
      }
    }
  }
};

TEST_P(LayoutTest, ShownPlacesAreOnScreenAndParkedPlacesOffIt) {
  for (const Motion& m : Motions()) {
    SCOPED_TRACE(m.name);
    Place(m.name, ShownPlace(m, offset_));
    const engine::Rect shown = DrawnExtent(*m.probe ? m.probe : m.name, !m.ownOnly);
    ASSERT_GT(shown.width * shown.height, 0) << "nothing drawn";
    EXPECT_GE(ShareInside(shown, ScreenRect()), 0.97f) << "shown place is not on screen";
    if (m.out) {
      Place(m.name, *m.out);
      const engine::Rect parked = DrawnExtent(m.name);
      EXPECT_FALSE(parked.Overlaps(ScreenRect())) << "parked place shows on screen";
    }
  }
}

TEST_P(LayoutTest, TheBookPanelParksOneCanvasWidthRightAndTheStripBringsItOverTheScreen) {
  const float w = ui_.MainCanvas->GetRect().width;
  Place("BookPanel", {w, 0});
  Place("UI_Book", {0, 0});
  EXPECT_FALSE(DrawnExtent("BookPanel").Overlaps(ScreenRect()));
  Place("UI_Book", {-w, 0});
  const engine::Rect panel = DrawnExtent("BookPanel", false);
  EXPECT_NEAR(panel.x, 0, 0.5f);
  EXPECT_NEAR(panel.XMax(), width_, 0.5f);
  EXPECT_NEAR(panel.height, height_, 0.5f);
  EXPECT_FALSE(DrawnExtent("UI_BookBtn").Overlaps(ScreenRect()));
  // The theme-unlock buttons at their place inside the open book.
  PanelLayout layout;
  layout.ApplyTallOffset(offset_);
  Place("UI_SpecialBtnGroup", {layout.V3_SpecialBtnGroup_In.x, layout.V3_SpecialBtnGroup_In.y});
  EXPECT_GE(ShareInside(DrawnExtent("UI_SpecialBtnGroup"), ScreenRect()), 0.99f);
}

TEST_P(LayoutTest, MenuElementsDoNotOverlap) {
  StageScreen(Stage::Menu);
  ExpectApart({"UI_Setting", "UI_LikeNumBG", "UI_Title", "UIText_StartBtn", "UI_ColorBtn1", "UI_ColorBtn2",
               "UI_ColorBtn3", "UI_BookBtn"});
}

TEST_P(LayoutTest, PlayElementsDoNotOverlapAndTheWheelStaysOnScreen) {
  StageScreen(Stage::Play);
  ExpectApart({"UI_Level", "UI_HomeBtn", "UI_ResetBtn", "UI_BigBubble", "UI_Tips"});
  // The bubbles are round pictures on turned squares: compared as circles with the design
  // bubble, as rectangles with the rest.
  auto circle = [&](const char* name, Vec2* centre) {
    Vec2 corners[4];
    Rect(name)->GetScreenCorners(corners);
    *centre = (corners[0] + corners[2]) * 0.5f;
    return glm::length(corners[1] - corners[0]) * 0.48f;
  };
  Vec2 big;
  const float bigRadius = circle("UI_BigBubble", &big);
  for (const char* bubble : {"UI_Bubble1", "UI_Bubble2", "UI_Bubble3", "UI_Bubble4"}) {
    SCOPED_TRACE(bubble);
    EXPECT_GE(ShareInside(DrawnExtent(bubble), ScreenRect()), 0.99f);
    Vec2 centre;
    const float radius = circle(bubble, &centre);
    EXPECT_GE(glm::length(centre - big), radius + bigRadius) << "touches the design bubble";
    for (const char* other : {"UI_Level", "UI_HomeBtn", "UI_ResetBtn"})
      EXPECT_FALSE(DrawnExtent(bubble).Overlaps(DrawnExtent(other))) << other;
  }
}

TEST_P(LayoutTest, FinishAndFailureElementsDoNotOverlap) {
  StageScreen(Stage::Finish);
  ExpectApart({"UI_LikeNumX2Btn", "UI_NextLevelBtn", "LikesRow", "UI_LikeNumBG"});
  ExpectApart({"PhotoFrame", "UI_LikeNumX2Btn", "UI_NextLevelBtn", "UI_LikeNumBG"});
  StageScreen(Stage::Failure);
  ExpectApart({"UI_Ouch", "UI_BrokenFinger", "UI_TryAgainBtn"});
}

TEST_P(LayoutTest, TheCanvasKeepsTheWholeDesignOnScreen) {
  const Vec2 size = ui_.MainCanvas->GetRect().Size();
  EXPECT_GE(size.x, 1080 - 0.5f);
  EXPECT_GE(size.y, 1920 - 0.5f);
  // One side matches the design exactly; the other only grows.
  EXPECT_TRUE(std::abs(size.x - 1080) < 0.5f || std::abs(size.y - 1920) < 0.5f);
}

// The state machine moves the shown places for tall screens at its start and the scene is built
// at the untouched ones: each element then lands once moved (never twice), on screen, when its
// screen comes in. On the 16:9 phone and the tablet nothing moves.
TEST_P(LayoutTest, TheStateMachineBringsEachScreenInAtItsPlacesMovedOnce) {
  LiveScene scene;
  scene.ui = ui_;
  WireInterface(scene);
  UIControl* control = ui_.UIControl->GetComponent<UIControl>();
  world_.StepFrames(1);
  const PanelLayout table;
  for (const PanelMotion& m : kPanelMotions) {
    SCOPED_TRACE(std::string(m.element));
    const Vec3 once = TallShifted(table.*m.in, m.rule, offset_);
    EXPECT_EQ(control->*m.in, once);
  }
  const Vec2 bubble = sections::kBubbleCentre - Vec2{0, offset_};
  EXPECT_EQ(Rect("UI_BigBubble")->AnchoredPosition(), bubble);
  EXPECT_EQ(Rect("UI_BubbleBundle")->AnchoredPosition(), bubble);

  auto landed = [&](std::initializer_list<const char*> names) {
    Layout();
    for (const char* name : names) {
      SCOPED_TRACE(name);
      const PanelMotion* m = PanelMotionOf(name);
      ASSERT_NE(m, nullptr);
      const Vec3 in = control->*m->in;
      EXPECT_NEAR(glm::distance(Rect(name)->AnchoredPosition(), Vec2(in.x, in.y)), 0, 1e-3f);
      const char* probe = std::string_view(name) == "UI_Book" ? "UI_BookBtn" : name;
      EXPECT_GE(ShareInside(DrawnExtent(probe), ScreenRect()), 0.97f);
    }
  };
  world_.Step(1.6 + 1.6);  // the logo, then the menu's entry
  ASSERT_EQ(UIControl::shared.UIState, UIControl::Screen::MainMenu);
  landed({"UI_Setting", "UI_Title", "UI_Book", "UI_LikeNumBG", "UI_ColorBtn1", "UI_ColorBtn2", "UI_ColorBtn3",
          "UIText_StartBtn"});
  ASSERT_EQ(Data::shared.isMenu, 1);
  control->Btn_StartGame();
  world_.Step(1.6 + 2.1);  // the menu's exit, then the play screen's entry
  ASSERT_EQ(UIControl::shared.UIState, UIControl::Screen::InGame);
  landed({"UI_Level", "UI_HomeBtn", "UI_ResetBtn"});
  control->CanBeShot();
  world_.Step(0.6);
  landed({"UI_ShotBtn"});
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace content::testing
