// The live scene's rewards and book, played through the pointer as a player does: a new player's
// menu opens on the day-one panel, whose plain collect button comes after its delay and pays (and
// so does day two, with the offline reward, on the return from two days away); a
// drag over the book scrolls its grid and starts no level.
#include <gtest/gtest.h>

#include "content/live/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/platform/app_focus.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/rewards/book_script.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "game/services/adsdk.h"
#include "game/shared/notice_line.h"
#include "game/shared/rewarded_offers.h"
#include "sdk/services.h"
#include "sdk/simulated_mediation.h"
#include "tests/content/live/interface_testing.h"
#include "tests/support/scheduled_ads.h"
#include "tests/support/screen_press.h"
#include "tests/support/test_world.h"

namespace content {
namespace {

using engine::testing::TapScreen;
using testing::ScreenCentre;

TEST(LiveRewardsTest, ANewPlayerCollectsDayOneFromTheMenuAndDayTwoOnALaterDay) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  LiveScene scene = BuildLiveScene();
  world.Step(3);
  ASSERT_EQ(UIControl::shared.UIState, UIControl::Screen::MainMenu);
  ASSERT_TRUE(scene.ui.UI_DailyModel->ActiveSelf()) << "the menu's entry opens the day-one panel";
  EXPECT_TRUE(scene.ui.UI_D_L[0]->Enabled());
  EXPECT_FALSE(scene.ui.UI_DRGetBtn->GetGameObject()->ActiveSelf());

  world.Step(6.5);
  ASSERT_TRUE(scene.ui.UI_DRGetBtn->GetGameObject()->ActiveSelf());
  TapScreen(world, ScreenCentre(scene.ui.UI_DRGetBtn.Get()));
  EXPECT_FALSE(scene.ui.UI_DailyModel->ActiveSelf());
  EXPECT_FALSE(scene.ui.UI_OfflineModel->ActiveSelf());
  EXPECT_EQ(Data::shared.LikeNum, 1000);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum"), 1000);
  EXPECT_EQ(engine::Prefs::GetInt("DailyCount"), 2);

  // Away for two days (another window has the focus): the return asks again, day two, then the
  // offline reward for the time away.
  engine::AppFocus::Notify(false);
  world.Clock().Advance(2 * 86400);
  engine::AppFocus::Notify(true);
  world.Step(6.5);
  ASSERT_TRUE(scene.ui.UI_DailyModel->ActiveSelf());
  EXPECT_TRUE(scene.ui.UI_D_L[1]->Enabled());
  EXPECT_TRUE(scene.ui.UI_D_D[0]->Enabled());
  TapScreen(world, ScreenCentre(scene.ui.UI_DRGetBtn.Get()));
  ASSERT_TRUE(scene.ui.UI_OfflineModel->ActiveSelf());
  world.Step(3.5);
  TapScreen(world, ScreenCentre(scene.ui.UI_ORGetBtn.Get()));
  EXPECT_FALSE(scene.ui.UI_OfflineModel->ActiveSelf());
  EXPECT_EQ(Data::shared.LikeNum, 1000 + 1500 + 2000);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum"), 4500);
  EXPECT_EQ(engine::Prefs::GetInt("DailyCount"), 3);
}

TEST(LiveRewardsTest, ADoublingWithNoAdvertisementSaysSoAndPaysNothingAndOneWithAnAdvertisementPays) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  engine::testing::StartScheduledAds();
  auto& mediation = dynamic_cast<sdk::SimulatedMediation&>(sdk::Services::GetMediation());
  mediation.SetLoadFailShare(1);  // nothing loads until the player has tried
  LiveScene scene = BuildLiveScene();
  world.Step(3);
  ASSERT_TRUE(scene.ui.UI_DailyModel->ActiveSelf()) << "the day-one panel";
  EXPECT_FALSE(scene.ui.UI_DRDoubleBtn->GetGameObject()->GetComponent<engine::Button>()->Interactable());
  TapScreen(world, ScreenCentre(scene.ui.UI_DRDoubleBtn.Get()));
  EXPECT_EQ(NoticeLine::Showing(), RewardedOffers::kNoVideo);
  world.Step(1);
  EXPECT_TRUE(scene.ui.UI_DailyModel->ActiveSelf());
  EXPECT_EQ(Data::shared.LikeNum, 0);

  mediation.SetLoadFailShare(0);
  ASSERT_TRUE(world.StepUntil([] {
    return sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId);
  }));
  TapScreen(world, ScreenCentre(scene.ui.UI_DRDoubleBtn.Get()));
  EXPECT_TRUE(mediation.IsShowing());
  world.Step(6);
  EXPECT_EQ(Data::shared.LikeNum, 2000) << "day one, doubled";
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum"), 2000);
  EXPECT_FALSE(scene.ui.UI_DailyModel->ActiveSelf());
}

TEST(LiveRewardsTest, ADragOnTheBookScrollsWithoutPressingACell) {
  engine::testing::TestWorld world;
  engine::Prefs::SetInt("DailyCount", 2);  // back on the same day: no panel over the menu
  engine::Prefs::SetInt("Level", 30);
  RegisterContentKinds();
  LiveScene scene = BuildLiveScene();
  world.Step(3);
  ASSERT_EQ(UIControl::shared.UIState, UIControl::Screen::MainMenu);
  TapScreen(world, ScreenCentre(scene.ui.UI_BookBtn.Get()));
  world.Step(0.5);
  const auto& cells = scene.ui.BookScript->GetComponent<BookScript>()->PageCells(0);
  ASSERT_GE(cells.size(), 6u);

  const engine::Vec2 from = ScreenCentre(cells[4]->GetComponent<engine::Image>());
  const float top = scene.ui.content->AnchoredPosition().y;
  world.Pointer().Press(from);
  world.Pointer().StepFrame();
  world.Pointer().DragTo(from + engine::Vec2(0, 400), 0.4);
  world.Pointer().Step(0.3);
  world.Pointer().Release();
  world.Step(0.5);
  EXPECT_GT(scene.ui.content->AnchoredPosition().y - top, 300) << "the grid scrolled up";
  EXPECT_EQ(UIControl::shared.UIWanna, UIControl::Screen::MainMenu) << "no level started";
  EXPECT_EQ(Data::shared.isFirstClick, 1);
}

}  // namespace
}  // namespace content
