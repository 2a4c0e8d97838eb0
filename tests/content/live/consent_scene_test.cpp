// The live scene where consent applies: the dialog opens on its first page over the menu, and no
// advertisement loads until the player accepts in it; the day's reward waits for it, and a notice
// said over the day's reward covers nothing of its card.
#include <gtest/gtest.h>

#include "content/live/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/shared/notice_line.h"
#include "game/shared/rewarded_offers.h"
#include "game/shared/stored_settings.h"
#include "sdk/event_log.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace content {
namespace {

TEST(ConsentSceneTest, TheDialogShowsAndNothingLoadsBeforeTheAnswer) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  sdk::Services::SetConsentRegionOverride(sdk::ConsentRegion::Applies);
  LiveScene scene = BuildLiveScene();
  world.Step(5);
  ASSERT_TRUE(scene.ui.GDPRView);
  EXPECT_TRUE(scene.ui.GDPRView->ActiveInHierarchy());
  EXPECT_TRUE(scene.ui.View[0]->ActiveInHierarchy());
  EXPECT_TRUE(sdk::EventLog::Find("Mediation", "load_rewarded").empty());
  EXPECT_TRUE(sdk::EventLog::Find("Mediation", "set_user_consent").empty());

  ASSERT_TRUE(scene.ui.consent.accept1->Press());
  world.Step(1);
  EXPECT_FALSE(scene.ui.GDPRView->ActiveInHierarchy());
  const auto loads = sdk::EventLog::Find("Mediation", "load_rewarded");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].params.at("personalised"), "true");
}

// A returning player who had left the advertising consent off is asked again at start-up; the
// first page's "Accept all" accepts both, with no "Are you sure?" after it.
TEST(ConsentSceneTest, AcceptAllAcceptsAllForAPlayerWhoHadLeftAConsentOff) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  StoredSettings::Set(stored::kGDPRStatus, 1);
  sdk::Services::SetConsentRegionOverride(sdk::ConsentRegion::Applies);
  LiveScene scene = BuildLiveScene();
  world.Step(5);
  ASSERT_TRUE(scene.ui.View[0]->ActiveInHierarchy());

  ASSERT_TRUE(scene.ui.consent.accept1->Press());
  EXPECT_FALSE(scene.ui.GDPRView->ActiveInHierarchy());
  EXPECT_EQ(StoredSettings::Get(stored::kGDPRStatus), 3);
  EXPECT_FALSE(scene.ui.GDPRTipObj->ActiveSelf());
}

TEST(ConsentSceneTest, TheDaysRewardWaitsForTheConsentAnswerAndANoticeOverItCoversNoneOfItsCard) {
  engine::testing::TestWorld world;
  RegisterContentKinds();
  sdk::Services::SetConsentRegionOverride(sdk::ConsentRegion::Applies);
  LiveScene scene = BuildLiveScene();
  for (int frame = 0; frame < 600; ++frame) {
    world.StepFrames(1);
    ASSERT_FALSE(scene.ui.GDPRView->ActiveInHierarchy() && scene.ui.UI_DailyModel->ActiveInHierarchy())
        << "two dialogs at once, frame " << frame;
  }
  ASSERT_TRUE(scene.ui.GDPRView->ActiveInHierarchy());
  EXPECT_FALSE(scene.ui.UI_DailyModel->ActiveInHierarchy()) << "the day's reward waits";

  ASSERT_TRUE(scene.ui.consent.accept1->Press());
  world.StepFrames(2);
  ASSERT_TRUE(scene.ui.UI_DailyModel->ActiveInHierarchy()) << "and opens once the answer is in";

  RewardedOffers::SayNoVideo();
  ASSERT_EQ(NoticeLine::Showing(), RewardedOffers::kNoVideo);
  const auto* notice = engine::RectTransform::Of(NoticeLine::Instance->GetTransform());
  engine::GameObject* card = engine::GameObject::Find("DailyCard");
  ASSERT_TRUE(notice && card);
  const engine::Rect line = notice->ScreenRect();
  EXPECT_FALSE(line.Overlaps(engine::RectTransform::Of(card->GetTransform())->ScreenRect()));
  const engine::Rect screen = engine::RectTransform::Of(scene.ui.MainCanvas->GetTransform())->ScreenRect();
  EXPECT_GE(line.y, screen.y);
  EXPECT_LE(line.y + line.height, screen.y + screen.height);
}

}  // namespace
}  // namespace content
