/*
 * Plays the decal step from its offer to the finish: a qualifying last layer raises the tip,
 * LoadNextStype shows the treasure, a tap stamps the nail, and after a short wait the next finger
 * is offered. The judge, the treasure and the painting share state through GameManger::shared,
 * Decal::shared and Paint::shared, so OpenTheStep has to run before a tap means anything.
 */
#include "game/live/painting/decal.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "game/live/painting/nail_tip.h"
#include "game/live/state/object_data.h"
#include "tests/game/live/flow/flow_field.h"

namespace {

using engine::Color;

// Screen point of the simulated press; it has to lie on the treasure image for the tap to count.
constexpr engine::Vec2 kTreasure{540, 960};
const Color kDecalRed{1, 0, 0, 1};

// Finger 1 of level 1 has one layer and a decal; its decal picture is plain red and the brush's
// stamp opaque to its edges, so one stamp turns the whole nail red.
class DecalTest : public flow_testing::FlowField {
 protected:
  // The row and both pictures are in place before Start and Play, so the finger is loaded with its
  // decal and the lookups find these textures.
  void SetUp() override {
    FlowField::SetUp();
    rows_[{1, 1}] = {1, 3, 1};
    auto stamp = std::make_shared<engine::Texture2D>(4, 4);
    stamp->Fill(Color::White());
    engine::Resources::Add<engine::Texture2D>("Textrue/BrushTextrue", stamp);
    auto picture = std::make_shared<engine::Texture2D>(4, 4);
    picture->Fill(kDecalRed);
    engine::Resources::Add<engine::Texture2D>("Icon/0/L1_F1_D", picture);
    Start();
    Play(1);
    target_ = ObjectData::RenderTextrueRegister(1);
  }

  // Press and release each get a frame of their own, because the click comes with the release.
  void Tap() {
    world_.Pointer().Press(kTreasure);
    world_.Pointer().StepFrame();
    world_.Pointer().Release();
    world_.Pointer().StepFrame();
  }

  /// The last layer qualifies; taking the tip opens the decal step.
  void OpenTheStep() {
    // Marks CHECKNUM different cells, six to a row: i = 7 gives Area[1][1]. Count is set as well,
    // since the judge compares that number.
    for (int i = 0; i < Data::CHECKNUM; ++i) Paint::shared.Area[i % 6][i / 6] = 1;
    paint_->Count = Data::CHECKNUM;
    world_.StepFrames(1);
    ASSERT_TRUE(GameManger::shared.isNeedDecal) << "the decal comes before the finish offer";
    ASSERT_TRUE(UIControl::shared.InGame_NextStepTips);
    calls_->log.clear();
    manager_->LoadNextStype();
  }

  bool NailIsRed() const { return target_->GetPixel(32, 32) == kDecalRed; }

  std::shared_ptr<engine::RenderTexture> target_;
};

TEST_F(DecalTest, TheTreasureTakesATapWhileFadingInAndOnlyOne) {
  OpenTheStep();
  EXPECT_TRUE(treasureImage_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Decal::shared.isShow);
  EXPECT_FALSE(manager_->tool->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(UIControl::shared.InGame_NextStepTips);
  EXPECT_FALSE(GameManger::shared.showStepTip);
  EXPECT_EQ(calls_->log, std::vector<std::string>{"NextStpe 3 2"}) << "the wheel to the decal step";
  world_.StepFrames(1);
  EXPECT_GT(treasureGroup_->Alpha(), 0);
  EXPECT_LT(treasureGroup_->Alpha(), 0.2f) << "still fading in";

  Tap();
  EXPECT_TRUE(NailIsRed()) << "stamped in one go";
  EXPECT_FALSE(Decal::shared.isShow);
  EXPECT_FALSE(Paint::shared.canCrave);
  EXPECT_FALSE(NailTip::shared.isRun);

  // Wipes the first stamp, so red at the probed pixel could only come from a second one.
  target_->Clear();
  Tap();
  EXPECT_FALSE(NailIsRed()) << "a second tap stamps nothing";
  world_.Step(2.0);
  EXPECT_LT(treasureGroup_->Alpha(), 0.05f) << "faded out";
}

TEST_F(DecalTest, TheFinishOfferFollowsTheShortWait) {
  OpenTheStep();
  world_.StepFrames(1);
  Tap();  // two frames: the press, then the release that clicks
  EXPECT_FALSE(GameManger::shared.isDecal);
  EXPECT_FALSE(calls_->Has("CanBeNextFinger")) << "not before the wait is over";
  // The wait ends by setting isDecal, and the offer depends on a judged frame that sees it, hence
  // the extra frame before the last check.
  world_.Step(0.1);
  EXPECT_TRUE(GameManger::shared.isDecal);
  world_.StepFrames(1);
  EXPECT_TRUE(calls_->Has("CanBeNextFinger")) << "in the first judged frame after";
}

}  // namespace
