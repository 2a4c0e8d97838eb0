// A rewarded-advertisement button takes presses and breathes only while an advertisement is
// ready, and always in debug mode.
#include "game/services/temp_ad_btn_adjust.h"

#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/services/debug_manager.h"
#include "game/shared/oscillating_effects.h"
#include "tests/game/services/services_testing.h"

namespace {

// The pointers are null until Make() runs, so On() may be called only after it.
class TempAdBtnAdjustTest : public services_testing::ServicesTest {
 protected:
  engine::Button* button = nullptr;
  UIBreathEffect* breath = nullptr;

  // The button and its breathing go on before the component under test, so both are in place when
  // that one is created.
  void Make() {
    engine::GameObject* o = world.Create("UI_LikeNumX2Btn");
    button = o->AddComponent<engine::Button>();
    breath = o->AddComponent<UIBreathEffect>();
    o->AddComponent<TempAdBtnAdjust>();
  }
  // A mismatch is recorded as a failure without ending the test, and the button's state is what
  // the caller gets.
  bool On() const {
    EXPECT_EQ(button->Interactable(), breath->Enabled()) << "the button and its breathing agree";
    return button->Interactable();
  }
};

TEST_F(TempAdBtnAdjustTest, FollowsTheReadyAdvertisement) {
  Build(sdk::ConsentRegion::DoesNotApply);
  Make();
  world.StepFrames(2);
  EXPECT_FALSE(On()) << "nothing loaded yet";
  world.Step(1.5);
  ASSERT_TRUE(front->IsLoadRewardedVideoComplete());
  EXPECT_TRUE(On());
  world.Step(0.3);  // well into a breath
  front->showRewardADs("double_settlement");
  world.StepFrames(1);
  EXPECT_FALSE(On()) << "the advertisement is used up";
  EXPECT_EQ(button->GetTransform()->LocalScale(), engine::Vec3(1, 1, 1)) << "at rest while off";
}

TEST_F(TempAdBtnAdjustTest, InDebugModeItIsAlwaysOn) {
  DebugManager::shared.IsDebug = true;
  Build(sdk::ConsentRegion::DoesNotApply);
  Make();
  world.StepFrames(2);
  // No advertisement is ready at this point, so the button can only be on because of debug mode.
  ASSERT_FALSE(sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId));
  EXPECT_TRUE(On());
}

// Build() is left out here while debug mode is on, which shows that debug mode alone does not
// switch the button on.
TEST_F(TempAdBtnAdjustTest, WithoutTheAdvertisingFrontItIsOff) {
  DebugManager::shared.IsDebug = true;
  Make();
  world.StepFrames(2);
  EXPECT_FALSE(On());
}

}  // namespace
