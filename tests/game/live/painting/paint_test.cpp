#include "game/live/painting/paint.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/nail_tip.h"
#include "tests/game/live/painting/paint_field.h"

namespace {

using engine::GameObject;
using engine::HapticImpact;
using engine::Haptics;
using engine::Vec2;
using engine::Vec3;
using painting_testing::PaintField;

class PaintTest : public PaintField {};

TEST_F(PaintTest, ClippingEachPieceOnceUntilTheBrushComes) {
  // Two pieces stacked over the nail's tip and one beside them: holding still over the stack
  // cuts one piece per frame, never the same one twice.
  GameObject* lower = Shell("ShellTip", -0.5f, 0.3f, 0.5f, 0.5f, 1);
  GameObject* upper = Shell("ShellTipTop", -0.5f, 0.3f, 0.5f, 0.5f, 2);
  GameObject* side = Shell("ShellSide", -0.5f, -0.5f, -0.3f, 0.3f, 1);
  Data::shared.SHELLCOUNT = 3;
  const int mediums = Haptics::Count(HapticImpact::Medium);

  pointer_.Press(OverNail(0.5f, 0.9f));
  pointer_.StepFrame();
  EXPECT_EQ(upper->GetTransform()->Parent(), GameObject::Find("NailParent")->GetTransform());
  EXPECT_NE(upper->GetComponent<engine::Rigidbody>(), nullptr) << "it falls";
  EXPECT_EQ(Data::shared.SHELLCOUNT, 2);
  pointer_.StepFrame();
  EXPECT_EQ(lower->GetTransform()->Parent()->GetGameObject()->Name(), "NailParent");
  EXPECT_EQ(Data::shared.SHELLCOUNT, 1);
  EXPECT_EQ(paint_->state, Data::NAILCLIPPERS);
  EXPECT_TRUE(ui_->calls.empty());

  pointer_.DragTo(OverNail(0.1f, 0.5f), 2 / 60.0);
  EXPECT_EQ(side->GetTransform()->Parent()->GetGameObject()->Name(), "NailParent");
  EXPECT_EQ(Data::shared.SHELLCOUNT, 0);
  EXPECT_EQ(Haptics::Count(HapticImpact::Medium) - mediums, 3);
  EXPECT_EQ(paint_->state, Data::BRUSH);
  EXPECT_TRUE(paint_->brush->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(paint_->clippers->GetGameObject()->ActiveSelf());
  EXPECT_EQ(paint_->brushMat->GetFloat("_Size"), 3.5f);
  EXPECT_TRUE(UIControl::shared.InGame_BubbleDisplay);
  EXPECT_EQ(ui_->calls, std::vector<std::string>{"NextStpe 2 4"});
}

TEST_F(PaintTest, ClippersRestingOnTheSkinCostHealthEveryThirdOfASecond) {
  const Vec2 skin = ScreenOf({1.5f, 0, 1.5f});
  const int heavies = Haptics::Count(HapticImpact::Heavy);
  pointer_.Press(skin);
  // Health at frame counts just before and after 0.3, 0.6 and 0.9 s.
  const struct {
    int frames;
    int hp;
  } kSteps[] = {{17, 3}, {4, 2}, {14, 2}, {4, 1}, {14, 1}, {4, 0}};
  for (const auto& step : kSteps) {
    for (int i = 0; i < step.frames; ++i) {
      pointer_.MoveTo(skin);
      pointer_.StepFrame();
    }
    EXPECT_EQ(Data::shared.HP, step.hp) << "after " << engine::Time::FrameCount() << " frames";
  }
  EXPECT_EQ(ui_->calls, std::vector<std::string>{"LevelFailed"}) << "the third loss fails the level";
  EXPECT_EQ(Haptics::Count(HapticImpact::Heavy) - heavies, 3 * 3 + 5);
  EXPECT_LT(paint_->handMat->GetColor("_Color").g, 0.15f) << "a second of contact: nearly red";
  EXPECT_NE(finger_->GetTransform()->Position(), Vec3(0, 0, 0)) << "pushed away, not sprung back";

  Data::Setting_Vibration(false);
  Data::shared.HP = 3;
  const int before = Haptics::Count(HapticImpact::Heavy);
  pointer_.Step(0.4);
  EXPECT_EQ(Data::shared.HP, 2);
  EXPECT_EQ(Haptics::Count(HapticImpact::Heavy), before) << "vibration off silences every pulse";
}

TEST_F(PaintTest, ATouchAtTheTopEdgePutsTheToolDown) {
  engine::Transform* tool = paint_->tool.Get();
  pointer_.Press(OverNail(0.9f, 0.1f));
  pointer_.StepFrame();
  ASSERT_EQ(tool->Parent(), paint_->mousePoint.Get());
  pointer_.DragTo({540, static_cast<float>(engine::Screen::Height()) - 3}, 10 / 60.0);
  EXPECT_EQ(tool->Parent(), nullptr);
  const Vec3 left = tool->Position();
  pointer_.DragTo({900, static_cast<float>(engine::Screen::Height()) - 2}, 5 / 60.0);
  EXPECT_EQ(tool->Position(), left) << "the tool stays where it was released";
}

TEST_F(PaintTest, TheThumbsTouchIsScaledAboutTheScreenOrigin) {
  for (int finger : {1, 5}) {
    Data::shared.FingerId = finger;
    pointer_.Press({100, 200});
    pointer_.StepFrame();
    const Vec3 s = engine::Camera::Main()->WorldToScreenPoint(paint_->mousePoint->Position());
    const float scale = finger == 5 ? 1.7f : 1.0f;
    EXPECT_NEAR(s.x, 100 * scale, 0.01f) << "finger " << finger;
    EXPECT_NEAR(s.y, 200 * scale, 0.01f) << "finger " << finger;
    pointer_.Release();
    pointer_.StepFrame();
  }
}

TEST(PaintGrid, CellsRoundHalvesToEven) {
  const struct {
    float t;
    int cell;
  } kCases[] = {{0.0f, 0}, {0.1f, 0}, {0.3f, 2},  {0.5f, 2},  {0.7f, 4},
                {0.9f, 4}, {1.0f, 5}, {1.2f, -1}, {-0.2f, -1}};
  for (const auto& c : kCases) EXPECT_EQ(Paint::CellOf(c.t), c.cell) << "t = " << c.t;
}

class PaintBrushTest : public PaintField {
 protected:
  void SetUp() override {
    PaintField::SetUp();
    paint_->C2B();
    ui_->calls.clear();
  }
  // One touch of the brush at (u, v), lifted again.
  void Dab(float u, float v) {
    pointer_.Press(OverNail(u, v));
    pointer_.StepFrame();
    pointer_.Release();
    pointer_.StepFrame();
  }
};

// Away from the halves, which the ray's texture coordinate may miss by a rounding.
TEST_F(PaintBrushTest, TouchesMarkTheirCellOnEachAxis) {
  const struct {
    float u, v;
    int i, j;
  } kCases[] = {{0.46f, 0.66f, 2, 3}, {0.86f, 0.46f, 4, 2}, {0.74f, 0.97f, 4, 5}, {0.02f, 0.84f, 0, 4}};
  Hold();
  for (const auto& c : kCases) {
    pointer_.MoveTo(PointerFor(OverNail(c.u, c.v)));
    Paint::shared.Area = {};
    pointer_.StepFrame();
    EXPECT_EQ(Paint::shared.Area[c.i][c.j], 1) << c.u << ", " << c.v;
    EXPECT_EQ(Paint::MarkedCells(), 1) << c.u << ", " << c.v;
    EXPECT_NEAR(paint_->pixelUV.x, c.u, 1e-3f);
    EXPECT_NEAR(paint_->pixelUV.y, c.v, 1e-3f);
  }
}

TEST_F(PaintBrushTest, CountFollowsTheTouchesAtTheNextRecount) {
  pointer_.Step(0.31);  // a recount just ran
  Hold();
  Paint::shared.Area = {};
  for (int k = 0; k < 9; ++k) {
    pointer_.MoveTo(PointerFor(OverNail(0.02f + 0.2f * (k % 3), 0.02f + 0.2f * (k / 3))));
    pointer_.StepFrame();
  }
  EXPECT_EQ(Paint::MarkedCells(), 9);
  EXPECT_LT(paint_->Count, 9) << "not at once";
  pointer_.Step(0.3);
  EXPECT_EQ(paint_->Count, 9) << "within 0.3 s of the ninth touch";
}

TEST_F(PaintBrushTest, AStampChangesOnlyItsOwnPixels) {
  auto design = std::make_shared<engine::Texture2D>(8, 8);
  design->Fill(engine::Color::Red());
  paint_->brushMat->SetTexture("_BGTex", design);
  const std::vector<uint8_t> before(paint_->renderTexture->Data().begin(),
                                    paint_->renderTexture->Data().end());
  Dab(0.25f, 0.75f);
  const auto after = paint_->renderTexture->Data();
  const int side = paint_->renderTexture->Width();
  const float half = 0.5f / 3.5f;
  int changed = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const size_t at = (static_cast<size_t>(y) * side + x) * 4;
      if (std::memcmp(&before[at], &after[at], 4) == 0) continue;
      ++changed;
      EXPECT_LE(std::abs((x + 0.5f) / side - 0.25f), half + 1e-4f) << x << ", " << y;
      EXPECT_LE(std::abs((y + 0.5f) / side - 0.75f), half + 1e-4f) << x << ", " << y;
    }
  }
  EXPECT_GT(changed, 50);
}

TEST_F(PaintBrushTest, BrushAllPaintsTheWholeNailAndClearsTheGrid) {
  auto whole = std::make_shared<engine::Texture2D>(4, 4);
  whole->Fill(engine::Color::White());
  auto normal = std::make_shared<engine::Texture2D>(4, 4);
  engine::Resources::Add<engine::Texture2D>("Textrue/BrushAll", whole);
  engine::Resources::Add<engine::Texture2D>("Textrue/BrushTextrue", normal);
  auto design = std::make_shared<engine::Texture2D>(4, 4);
  design->Fill(engine::Color::Blue());
  paint_->brushMat->SetTexture("_BGTex", design);
  Dab(0.5f, 0.5f);
  ASSERT_EQ(Paint::MarkedCells(), 1);

  paint_->BrushAll();
  EXPECT_EQ(Paint::MarkedCells(), 0);
  for (const engine::Color& c : paint_->renderTexture->GetPixels()) ASSERT_EQ(c, engine::Color::Blue());
  EXPECT_EQ(paint_->brushMat->GetTexture("_BrushTex"), normal) << "the normal stamp is back";
}

TEST_F(PaintBrushTest, MisusedPointerLeavesTheGridWhole) {
  Data::shared.SHELLCOUNT = 0;
  pointer_.Release();  // a release without a press
  pointer_.StepFrame();
  pointer_.Press({-300, -300});  // outside the screen
  pointer_.Press({5000, 9000});  // and a second press in the same frame
  pointer_.StepFrame();
  pointer_.DragTo({-10, 100000}, 0.2);
  pointer_.Release();
  pointer_.Step(0.4);
  for (const auto& column : Paint::shared.Area) {
    for (int cell : column) EXPECT_TRUE(cell == 0 || cell == 1);
  }
  EXPECT_EQ(paint_->Count, Paint::MarkedCells());
}

TEST_F(PaintBrushTest, TheHintStartsHalfASecondAfterAReleaseFromTheSecondLayer) {
  // The second layer first: a release on the first layer leaves its hint timer running, and the
  // hint would start at once when the second layer came.
  for (int layer : {2, 1}) {
    GameManger::shared.index = layer;
    NailTip::shared.isRun = false;
    Dab(0.5f, 0.5f);
    EXPECT_FALSE(Paint::shared.isFlash) << "a touch clears it";
    pointer_.Step(0.45);
    EXPECT_FALSE(NailTip::shared.isRun);
    pointer_.Step(0.1);
    EXPECT_EQ(NailTip::shared.isRun, layer == 2) << "layer " << layer;
  }
  EXPECT_EQ(paint_->state, Data::BRUSH);
  EXPECT_EQ(paint_->brushMat->GetFloat("_Size"), 5.5f) << "the carving brush from the second layer on";
}

}  // namespace
