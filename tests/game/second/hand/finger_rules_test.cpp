// A finger's rules without a level package: when a stroke shows the next step or the next finger,
// the star rates, and the step wheel's turns.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/texture2d.h"
#include "engine/ui/image.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/paint_texture_handle.h"
#include "game/second/hand/play_tool_step.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;

struct ViewCalls : HandPlayViewCalls {
  int nextStep = 0, nextFinger = 0;
  void ShowNextStepBtn() override { ++nextStep; }
  void ShowNextFingerOrPhoto() override { ++nextFinger; }
};

class FingerRules : public ::testing::Test {
 protected:
  void SetUp() override { HandSeams::SetPlayView(view_); }
  void TearDown() override { HandSeams::SetPlayView(nullptr); }

  // A finger of `layers` opaque 10 x 10 layers on a nail whose mask takes `masked` pixels of
  // the bottom row away (they count but cannot be painted), painting layer `texIndex`.
  FingerControl* MakeFinger(int layers, int masked, int texIndex) {
    auto mask = std::make_shared<engine::Texture2D>(10, 10);
    mask->Fill(Color::White());
    for (int x = 0; x < masked; ++x) mask->SetPixel(x, 0, Color::Clear());
    auto* masks = world_.Create("Masks")->AddComponent<PaintTextureHandle>();
    masks->MaskTextureArray = {mask};
    masks->Init();
    auto* finger = world_.Create("Finger")->AddComponent<FingerControl>();
    finger->Init(1);
    for (int k = 0; k < layers; ++k) {
      finger->_texList.push_back(std::make_shared<engine::Texture2D>(10, 10));
      finger->_texColorDic[k].assign(100, Color{0.5f, 0.1f, 0.9f, 1});
    }
    NailControl* nail = world_.Create("Nail")->AddComponent<NailControl>();
    nail->Init(10);
    auto foot = std::make_shared<engine::Texture2D>(32, 32);
    foot->Fill(Color::White());
    nail->StartPaint(finger->_texColorDic[texIndex], foot, false);
    finger->_nailControl = nail;
    finger->_texIndex = texIndex;
    return finger;
  }

  engine::testing::TestWorld world_;
  std::shared_ptr<ViewCalls> view_ = std::make_shared<ViewCalls>();
};

// The painted fraction must pass 0.9: 90 of 100 pixels is not enough, 91 is, and what it shows
// depends on whether the layer is the finger's last.
TEST_F(FingerRules, AStrokeShowsTheNextStepOrFingerOnlyAboveNinetyPercent) {
  struct Case {
    int layers, masked, texIndex;
    float fraction;
    int nextStep, nextFinger;
  } cases[] = {
      {1, 10, 0, 0.9f, 0, 0},   // exactly 0.9 on the last layer: nothing
      {1, 9, 0, 0.91f, 0, 1},   // just above on the last layer: the next finger (or the photo)
      {2, 9, 0, 0.91f, 1, 0},   // just above with a layer to come: the next step
      {2, 10, 1, 0.9f, 0, 0},   // exactly 0.9 on the second and last layer
      {3, 9, 2, 0.91f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layers << " layers, " << c.masked << " masked, layer " << c.texIndex + 1);
    *view_ = ViewCalls{};
    FingerControl* finger = MakeFinger(c.layers, c.masked, c.texIndex);
    finger->BrushTex({0.5f, 0.5f});
    EXPECT_EQ(finger->_brushProgress, c.fraction);
    EXPECT_EQ(view_->nextStep, c.nextStep);
    EXPECT_EQ(view_->nextFinger, c.nextFinger);
    finger->BrushTex({0.5f, 0.5f});  // every stroke above 0.9 shows it again
    EXPECT_EQ(view_->nextStep, 2 * c.nextStep);
    EXPECT_EQ(view_->nextFinger, 2 * c.nextFinger);
  }
}

TEST_F(FingerRules, StarRatesCountALayerAtEightyEightPercentInFull) {
  struct Case {
    int layers;
    float total, progress;
    int stars;
  } cases[] = {
      {1, 0, 0.88f, 10},
      {1, 0, 0.87f, 9},  // 0.87 / 0.88 x 10 = 9.89
      {1, 0, 1.0f, 10},
      {2, 1, 0.44f, 7},  // (1 + 0.5) / 2 x 10 = 7.5
      {3, 2, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layers << " layers at " << c.total << " + " << c.progress);
    FingerControl* finger = MakeFinger(c.layers, 0, 0);
    finger->_brushProgressTotal = c.total;
    finger->_brushProgress = c.progress;
    EXPECT_EQ(finger->GetStarRate(), c.stars);
  }
}

TEST_F(FingerRules, FivePerfectFingersMakeFifty) {
  auto* hand = world_.Create("Hand")->AddComponent<HandControl>();
  for (int i = 0; i < 5; ++i) {
    FingerControl* finger = MakeFinger(2, 0, 1);
    finger->_brushProgressTotal = 1;
    finger->_brushProgress = 0.95f;
    hand->_fingerControlList.push_back(finger);
  }
  EXPECT_EQ(hand->GetStarRate(), 50);
  hand->_fingerControlList[4]->_brushProgress = 0.5f;
  EXPECT_EQ(hand->GetStarRate(), 47) << "(1 + 0.57) / 2 x 10 = 7.8 on the last finger";
}

// Two layers: three bubbles at 0, 34 and 68 degrees; after the second press of the next-step
// button the wheel stands at -68 degrees with bubble 2 in front at full size.
TEST(StepWheel, AfterTheSecondNextTheThirdBubbleIsInFront) {
  engine::testing::TestWorld world;
  auto* wheel = world.Create("Wheel")->AddComponent<PlayToolStep>();
  auto* button = world.Create("NextStep");
  wheel->NextStepBtnObj = button;
  for (int i = 0; i < 4; ++i) {
    wheel->BubbleImgArray.push_back(world.Create("Bubble" + std::to_string(i + 1))->AddComponent<engine::Image>());
    wheel->BubbleImgArray.back()->GetTransform()->SetParent(wheel->GetTransform(), false);
  }
  wheel->Init(3);
  EXPECT_FALSE(wheel->BubbleImgArray[3]->GetGameObject()->ActiveSelf());
  ASSERT_EQ(wheel->_useImgList.size(), 3u);
  const engine::Vec3 third = wheel->_useImgList[2]->GetTransform()->LocalPosition();
  EXPECT_NEAR(third.x, std::sin(68 * engine::math::kDeg2Rad) * 235, 1e-3f);
  EXPECT_NEAR(third.y, -std::cos(68 * engine::math::kDeg2Rad) * 235, 1e-3f);
  for (int press = 0; press < 2; ++press) {
    wheel->ShowNextStepBtn();
    EXPECT_TRUE(button->ActiveSelf());
    wheel->OnClickNext();
    EXPECT_FALSE(button->ActiveSelf()) << "the button hides as the wheel turns";
  }
  world.Step(0.3);
  EXPECT_EQ(wheel->_step, 2);
  const float z = wheel->GetTransform()->LocalEulerAngles().z;
  EXPECT_NEAR(std::fmod(z + 360, 360), 360 - 68, 0.01f);
  auto scaleOf = [&](int j) { return wheel->_useImgList[j]->GetTransform()->LocalScale().x; };
  auto alphaOf = [&](int j) { return wheel->_useImgList[j]->GetColor().a; };
  EXPECT_NEAR(scaleOf(2), 1, 1e-4f);
  EXPECT_NEAR(alphaOf(2), 1, 1e-4f);
  EXPECT_NEAR(scaleOf(1), 0.75f, 1e-4f);
  EXPECT_NEAR(scaleOf(0), 0.5f, 1e-4f);
  EXPECT_NEAR(alphaOf(0), 0.4f, 1e-4f);
}

}  // namespace
