// Finger 1 of level 1, from clipping to the next-finger offer, through the pointer alone.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/gl_renderer.h"
#include "game/live/painting/paint.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/shared/seams.h"
#include "tests/support/live_world.h"
#include "tests/support/screen_press.h"

namespace {

using engine::GameObject;
using engine::testing::LiveWorld;

struct Offers : UIControlCalls {
  int nextFinger = 0, failed = 0;
  void CanBeNextFinger() override { ++nextFinger; }
  void LevelFailed() override { ++failed; }
};

TEST(FingerPlay, LevelOneFingerOneFromClippingToTheNextFingerOffer) {
  LiveWorld live;
  auto offers = std::make_shared<Offers>();
  Seams::SetUI(offers);
  live.StartLevel();
  ASSERT_EQ(Data::shared.FingerId, 1);
  ASSERT_EQ(Paint::Instance->state, Data::NAILCLIPPERS);

  // Clipping: each piece still on the nail, free edge first.
  const std::vector<GameObject*> pieces = live.PiecesToCut();
  ASSERT_EQ(static_cast<int>(pieces.size()), Data::shared.SHELLCOUNT);
  EXPECT_TRUE(live.Clip());
  for (GameObject* piece : pieces) {
    EXPECT_EQ(piece->GetTransform()->Parent()->GetGameObject()->Name(), "NailParent") << piece->Name();
  }
  EXPECT_EQ(Data::shared.SHELLCOUNT, 0);
  EXPECT_EQ(Paint::Instance->state, Data::BRUSH) << "the brush came with the last piece";
  EXPECT_EQ(offers->failed, 0);
  EXPECT_EQ(Data::shared.HP, 3) << "a careful hand never hurts";

  // Painting: one touch in each of twelve cells of the coverage grid.
  EXPECT_TRUE(live.PaintCells(12));
  EXPECT_GE(Paint::MarkedCells(), Data::CHECKNUM);
  live.pointer.Step(0.35);  // the next recount
  EXPECT_EQ(offers->nextFinger, 1);
  EXPECT_FALSE(GameManger::Instance->isNextFinger);
  live.pointer.Step(0.5);
  EXPECT_EQ(offers->nextFinger, 1) << "once per finger";

  // A drag while the next finger comes in changes nothing it should not.
  GameManger::Instance->NextFinger();
  live.pointer.DragTo({200, 300}, 1.0);
  live.pointer.DragTo({900, 1900}, 1.1);
  live.Lift();
  EXPECT_EQ(Data::shared.FingerId, 2);
  EXPECT_EQ(Paint::MarkedCells(), 0);
  EXPECT_EQ(Paint::Instance->state, Data::NAILCLIPPERS);
}

// The first level whose little finger has more than one layer, or 0.
int FirstLayeredLevel() {
  for (int level = 1; level <= kNormalLevels; ++level) {
    const Nail* row = LoadAndParseXML::GetKeyByKey(level, 1);
    if (row && row->Layer > 1) return level;
  }
  return 0;
}

TEST(FingerPlay, TheNextStepTipsTappedTakeTheFingerToItsNextLayer) {
  int level = 0;
  LiveWorld live([&] {
    LoadAndParseXML::LoadConfigData();
    level = FirstLayeredLevel();
    engine::Prefs::SetInt("Level", level);
  });
  ASSERT_GT(level, 0) << "some level has a finger of several layers";
  live.StartLevel();
  ASSERT_EQ(Data::shared.LEVEL, level);
  ASSERT_TRUE(live.Clip());
  ASSERT_TRUE(live.PaintCells(10));
  live.Lift();
  live.pointer.Step(0.35);  // the next recount
  ASSERT_TRUE(UIControl::shared.InGame_NextStepTips) << "the judge offers the next layer";
  GameObject* tips = GameObject::Find("UI_Tips");
  ASSERT_TRUE(tips);
  engine::testing::TapScreen(live.pointer, engine::testing::ScreenCentreOf(*tips));
  EXPECT_EQ(GameManger::shared.index, 2) << "the tips took the finger to its second layer";
  EXPECT_FALSE(UIControl::shared.InGame_NextStepTips);
}

// The renderer keeps what stays still in play (the hand, the other fingers) drawn between frames;
// while the clippers cut and the brush paints, each frame drawn that way is the full frame.
TEST(FingerPlay, FramesDrawnFromTheStillLayerAreTheFullFrames) {
  LiveWorld live;
  ASSERT_TRUE(engine::InstallHeadlessRenderer()) << "no GPU";
  auto& gpu = dynamic_cast<engine::GlRenderer&>(engine::Renderer::Current());
  live.StartLevel();
  const auto expectFullFrame = [&](const char* when) {
    SCOPED_TRACE(when);
    // Within a few frames the layer holds something (a renderer joins after standing still for a
    // few frames; while the tint of a touch by the clippers fades, the whole hand changes).
    bool fromLayer = false;
    for (int frame = 0; frame < 30 && !fromLayer; ++frame) {
      const int64_t before = gpu.FramesFromStillLayer();
      live.pointer.StepFrame();
      fromLayer = gpu.FramesFromStillLayer() == before + 1;
    }
    ASSERT_TRUE(fromLayer) << "a frame started from the layer";
    std::vector<uint8_t> kept, full;
    ASSERT_TRUE(gpu.ReadFramePixels(0, 0, gpu.FrameWidth(), gpu.FrameHeight(), kept));
    gpu.SetKeepsStillLayer(false);
    gpu.RenderFrame();
    ASSERT_TRUE(gpu.ReadFramePixels(0, 0, gpu.FrameWidth(), gpu.FrameHeight(), full));
    gpu.SetKeepsStillLayer(true);
    EXPECT_TRUE(kept == full);
    live.pointer.StepFrame();  // the layer is drawn again from here
  };
  ASSERT_TRUE(live.Clip(1));
  expectFullFrame("a piece just cut");
  ASSERT_TRUE(live.Clip());
  ASSERT_TRUE(live.PaintCells(3));
  expectFullFrame("the brush held on the nail");
  ASSERT_TRUE(live.PaintCells(6));
  live.Lift();
  expectFullFrame("the brush let go");
}

}  // namespace
