#include "game/live/painting/nail_tip.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/live/state/data.h"
#include "game/live/state/object_data.h"
#include "tests/game/live/painting/painting_testing.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;
using engine::testing::TestWorld;

class NailTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    painting_testing::WritePlayFieldContent(world_.DataDir() / "content");
    NailTip::shared.outNailMat = ObjectData::MaterialRegister(ObjectData::OUTNAIL);
    ASSERT_TRUE(NailTip::shared.outNailMat);
    tip_ = world_.Create("NailTip")->AddComponent<NailTip>();
    world_.StepFrames(1);  // started, not running
  }
  float Alpha() const { return NailTip::shared.outNailMat->GetColor("_Color").a; }
  // One frame's change of the pulse: what a phase read between frames can be off by.
  static float Frame() { return Data::RATE * engine::Time::FixedDeltaTime() / Data::TIPTIMER; }

  TestWorld world_;
  NailTip* tip_ = nullptr;
};

TEST_F(NailTipTest, PulseRisesForOneSecondAndFallsForAnother) {
  EXPECT_EQ(Alpha(), 0.0f);
  NailTip::shared.tipTimer = 0;
  NailTip::shared.isRun = true;
  world_.Step(0.5);
  EXPECT_NEAR(Alpha(), 40.0f / 255.0f, Frame());
  EXPECT_EQ(NailTip::shared.outNailMat->GetColor("_Color").r, 0.4f);
  float peak = 0;
  for (int i = 0; i < 40; ++i) {
    world_.StepFrames(1);
    peak = std::max(peak, Alpha());
  }
  EXPECT_NEAR(peak, 80.0f / 255.0f, Frame());
  EXPECT_FALSE(tip_->isTiping);  // falling now
  EXPECT_LT(Alpha(), peak);
  world_.Step(2.0 - 0.5 - 40 / 60.0);
  EXPECT_NEAR(Alpha(), 0.0f, 2 * Frame());
  // Each turn spends a frame on the turn itself, so the second rise runs a few frames behind.
  world_.Step(0.25);
  EXPECT_TRUE(tip_->isTiping);  // rising again
  const float rising = Alpha();
  EXPECT_GT(rising, 0.5f * 20.0f / 255.0f);
  EXPECT_LE(rising, 20.0f / 255.0f);
  world_.StepFrames(1);
  EXPECT_NEAR(Alpha() - rising, Frame(), 1e-4f);
}

TEST_F(NailTipTest, ClearMidPulseHidesAtOnceAndKeepsThePhase) {
  NailTip::shared.isRun = true;
  world_.Step(0.5);
  ASSERT_GT(Alpha(), 0.1f);
  const float phase = NailTip::shared.tipTimer;
  NailTip::Clear();
  EXPECT_EQ(NailTip::shared.outNailMat->GetColor("_Color"), (Color{1, 1, 1, 0}));
  EXPECT_FALSE(NailTip::shared.isRun);
  world_.Step(1.0);
  EXPECT_EQ(Alpha(), 0.0f);  // stays hidden while stopped
  EXPECT_EQ(NailTip::shared.tipTimer, phase);
  NailTip::shared.isRun = true;
  world_.StepFrames(1);
  EXPECT_GT(Alpha(), 0.1f);  // resumes from the kept phase
}

TEST_F(NailTipTest, StoppedWithoutClearFreezesTheOverlay) {
  NailTip::shared.isRun = true;
  world_.Step(0.3);
  const float frozen = Alpha();
  NailTip::shared.isRun = false;
  world_.Step(1.0);
  EXPECT_EQ(Alpha(), frozen);
}

}  // namespace
