// The live scene built headless as the game builds it: the logo plays, the menu comes in, and a
// tap on the start button's place on the screen, through the pointer input a player uses, takes
// the interface to the play screen with the first finger's tag lit; taps that come too early or
// twice start nothing.
#include <gtest/gtest.h>

#include "content/scenes/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/state/data.h"
#include "game/ui/ui_control.h"
#include "tests/support/screen_press.h"
#include "tests/support/test_world.h"

namespace content {
namespace {

using engine::Vec2;

Vec2 ScreenCentre(const engine::Component* element) {
  Vec2 corners[4];
  engine::RectTransform::Of(element->GetGameObject()->GetTransform())->GetScreenCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

Vec2 At(const engine::Component* element) {
  return engine::RectTransform::Of(element->GetGameObject()->GetTransform())->AnchoredPosition();
}

TEST(LiveInterfaceTest, TheStartButtonTappedAfterTheMenuCameInLeadsToPlayWithFingerOneIn) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  LiveScene scene = BuildLiveScene();
  UIControl* ui = scene.ui.UIControl->GetComponent<UIControl>();
  ASSERT_NE(ui, nullptr);
  int starts = 0, menuAtStart = -1;
  ui->LevelFlow.BackToPlay = [&] {
    ++starts;
    menuAtStart = Data::isMenu;
    Data::isMenu = 0;  // as the level controller does when play starts
  };
  const auto pair = [] { return UIControl::UIState + "/" + UIControl::UIWanna; };

  world.Step(0.5);
  EXPECT_EQ(UIControl::Instance.Get(), ui);
  EXPECT_EQ(pair(), "LogoPage/MainMenu");
  EXPECT_FLOAT_EQ(scene.ui.LOGO->GetColor().a, 1) << "the logo holds for a second";
  const Vec2 start = ScreenCentre(scene.ui.UIText_StartBtn.Get());
  engine::testing::TapScreen(world, start);
  world.Step(1.2);
  EXPECT_EQ(pair(), "MainMenu/MainMenu");
  EXPECT_LE(scene.ui.LOGO->GetColor().a, 0);
  engine::testing::TapScreen(world, ScreenCentre(scene.ui.UIText_StartBtn.Get()));
  EXPECT_EQ(starts, 0) << "taps during the logo and the menu's entry start nothing";

  world.Step(1.6);
  ASSERT_EQ(Data::isMenu, 1);
  EXPECT_EQ(At(scene.ui.UI_Setting.Get()), Vec2(ui->V3_Setting_In.x, ui->V3_Setting_In.y));
  engine::testing::TapScreen(world, ScreenCentre(scene.ui.UIText_StartBtn.Get()));
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(menuAtStart, 1) << "the interface took the press before the level controller cleared the flag";
  EXPECT_EQ(pair(), "MainMenu/InGame");
  engine::testing::TapScreen(world, ScreenCentre(scene.ui.UIText_StartBtn.Get()));
  EXPECT_EQ(starts, 1) << "a second tap while the menu leaves";

  world.Step(1.6);
  EXPECT_EQ(pair(), "InGame/InGame");
  world.Step(2);
  EXPECT_EQ(At(scene.ui.UI_Level.Get()), Vec2(ui->V3_Level_In.x, ui->V3_Level_In.y));
  EXPECT_EQ(At(scene.ui.UI_HomeBtn.Get()), Vec2(ui->V3_HomeBtn_In.x, ui->V3_HomeBtn_In.y));
  EXPECT_FLOAT_EQ(scene.ui.UI_BigBubble->GetColor().a, 1);
  EXPECT_TRUE(UIControl::InGame_BubbleDisplay);
  ASSERT_EQ(Data::FingerId, 1);
  for (int f = 0; f < 5; ++f) EXPECT_EQ(scene.ui.UI_LevelTag[f]->Enabled(), f == 0) << "tag " << f + 1;
  EXPECT_EQ(Data::isMenu, 0);
}

}  // namespace
}  // namespace content
