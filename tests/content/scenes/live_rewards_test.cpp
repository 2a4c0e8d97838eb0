// The live scene's rewards, played through the pointer as a player does: a new player's menu opens
// on the day-one panel, whose plain collect button comes after its delay and pays.
#include <gtest/gtest.h>

#include "content/scenes/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "game/state/data.h"
#include "game/ui/ui_control.h"
#include "tests/content/scenes/interface_testing.h"
#include "tests/support/screen_press.h"
#include "tests/support/test_world.h"

namespace content {
namespace {

using engine::testing::TapScreen;
using testing::ScreenCentre;

TEST(LiveRewardsTest, ANewPlayerCollectsDayOneFromTheMenu) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  LiveScene scene = BuildLiveScene();
  world.Step(3);
  ASSERT_EQ(UIControl::UIState, "MainMenu");
  ASSERT_TRUE(scene.ui.UI_DailyModel->ActiveSelf()) << "the menu's entry opens the day-one panel";
  EXPECT_TRUE(scene.ui.UI_D_L[0]->Enabled());
  EXPECT_FALSE(scene.ui.UI_DRGetBtn->GetGameObject()->ActiveSelf());

  world.Step(6.5);
  ASSERT_TRUE(scene.ui.UI_DRGetBtn->GetGameObject()->ActiveSelf());
  TapScreen(world, ScreenCentre(scene.ui.UI_DRGetBtn.Get()));
  EXPECT_FALSE(scene.ui.UI_DailyModel->ActiveSelf());
  EXPECT_FALSE(scene.ui.UI_OfflineModel->ActiveSelf());
  EXPECT_EQ(Data::LikeNum, 1000);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum"), 1000);
  EXPECT_EQ(engine::Prefs::GetInt("DailyCount"), 2);
}

}  // namespace
}  // namespace content
