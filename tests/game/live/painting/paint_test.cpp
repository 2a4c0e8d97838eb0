#include "game/live/painting/paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/physics.h"
#include "engine/platform/haptics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/nail_tip.h"
#include "game/shared/player_settings.h"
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

  ToolOver(OverNail(0.5f, 0.9f));
  pointer_.Press({700, 700});
  pointer_.StepFrame();
  EXPECT_EQ(upper->GetTransform()->Parent(), GameObject::Find("NailParent")->GetTransform());
  EXPECT_NE(upper->GetComponent<engine::Rigidbody>(), nullptr) << "it falls";
  EXPECT_EQ(Data::shared.SHELLCOUNT, 2);
  pointer_.StepFrame();
  EXPECT_EQ(lower->GetTransform()->Parent()->GetGameObject()->Name(), "NailParent");
  EXPECT_EQ(Data::shared.SHELLCOUNT, 1);
  EXPECT_EQ(paint_->state, Data::NAILCLIPPERS);
  EXPECT_TRUE(ui_->calls.empty());

  pointer_.DragTo(PointerFor(OverNail(0.1f, 0.5f)), 2 / 60.0);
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
  auto* skinLook = hand_->AddComponent<engine::MeshRenderer>(paint_->handMat);
  const int heavies = Haptics::Count(HapticImpact::Heavy);
  ToolOver(skin);
  const Vec2 touch{300, 400};
  pointer_.Press(touch);
  // Health at frame counts just before and after 0.3, 0.6 and 0.9 s.
  const struct {
    int frames;
    int hp;
  } kSteps[] = {{17, 3}, {4, 2}, {14, 2}, {4, 1}, {14, 1}, {4, 0}};
  for (const auto& step : kSteps) {
    for (int i = 0; i < step.frames; ++i) {
      pointer_.MoveTo(touch);
      pointer_.StepFrame();
    }
    EXPECT_EQ(Data::shared.HP, step.hp) << "after " << engine::Time::FrameCount() << " frames";
  }
  EXPECT_EQ(ui_->calls, std::vector<std::string>{"LevelFailed"}) << "the third loss fails the level";
  EXPECT_EQ(Haptics::Count(HapticImpact::Heavy) - heavies, 3 * 3 + 5);
  // A warning on the touched finger, held however long the contact: never the whole hand, never
  // a burn; given back once the contact has stopped.
  EXPECT_EQ(paint_->handMat->GetColor("_Color"), engine::Color::White()) << "the hand keeps its colour";
  EXPECT_NE(skinLook->DrawnMaterial(0), paint_->handMat) << "the finger wears its own copy";
  EXPECT_NEAR(skinLook->DrawnMaterial(0)->GetColor("_Color").g, 1 - Paint::kPulseStrength, 1e-4f);
  EXPECT_NE(finger_->GetTransform()->Position(), Vec3(0, 0, 0)) << "pushed away, not sprung back";

  Data::Setting_Vibration(false);
  Data::shared.HP = 3;
  const int before = Haptics::Count(HapticImpact::Heavy);
  pointer_.Step(0.4);
  EXPECT_EQ(Data::shared.HP, 2);
  EXPECT_EQ(Haptics::Count(HapticImpact::Heavy), before) << "vibration off silences every pulse";

  pointer_.Release();
  pointer_.Step(0.5);
  EXPECT_EQ(skinLook->DrawnMaterial(0), paint_->handMat) << "the pulse's copy given back";
}

TEST_F(PaintTest, AfterACutTheBladesSpringOpen) {
  // A person sees the piece fall, looks for the next and moves on: the nail the piece bared
  // costs nothing however long the clippers rest on it, nor does the skin the move on crosses for
  // a moment; staying on the skin costs as it always did.
  engine::Image* marker = paint_->contact.Get();
  GameObject* piece = Shell("ShellTip", -0.5f, 0.3f, 0.5f, 0.5f);
  Data::shared.SHELLCOUNT = 2;
  ToolOver(OverNail(0.5f, 0.9f));
  pointer_.Press({700, 700});
  pointer_.StepFrame();
  ASSERT_EQ(piece->GetTransform()->Parent()->GetGameObject()->Name(), "NailParent");
  const struct {
    const char* what;
    Vec2 to;
    double seconds;
    bool counting;
    int hp;
  } kSteps[] = {
      {"resting where it was cut", OverNail(0.5f, 0.9f), 1.0, false, 3},
      {"along the nail the piece bared", OverNail(0.1f, 0.85f), 1.0, false, 3},
      {"moved on to the skin", ScreenOf({1.5f, 0, 1.5f}), 0.25, false, 3},
      {"on the skin since 0.55 s", ScreenOf({1.5f, 0, 1.5f}), 0.3, true, 3},
      {"on the skin since 0.7 s", ScreenOf({1.5f, 0, 1.5f}), 0.15, true, 2},
  };
  for (const auto& step : kSteps) {
    pointer_.DragTo(PointerFor(step.to), 2 / 60.0);
    pointer_.Step(step.seconds);
    EXPECT_EQ(paint_->m_timer > 0, step.counting) << step.what;
    EXPECT_EQ(marker->GetColor() != engine::Color::White(), step.counting) << step.what << ": the warning shows as it counts";
    EXPECT_EQ(Data::shared.HP, step.hp) << step.what;
  }
}

TEST_F(PaintTest, ATouchAtTheTopEdgePutsTheToolDown) {
  const float top = static_cast<float>(engine::Screen::Height());
  pointer_.Press({540, 900});
  pointer_.StepFrame();
  pointer_.DragTo({540, top - 3}, 10 / 60.0);
  const Vec2 left = WorkingPoint();
  pointer_.DragTo({900, top - 2}, 5 / 60.0);
  EXPECT_NEAR(glm::length(WorkingPoint() - left), 0, 0.01f) << "the tool stays where it was put down";
  // Back from the edge the touch goes on from where it is, with no jump.
  pointer_.DragTo({900, top - 40}, 3 / 60.0);
  EXPECT_NEAR(WorkingPoint().x, left.x, 0.05f);
  EXPECT_NEAR(WorkingPoint().y, left.y - 38, 0.05f);
}

TEST_F(PaintTest, TheWorkingPointFollowsTheTouchOneToOneFromWhereItWas) {
  // The thumb too: its touches are no longer scaled. The tool's turn towards the nail moves the
  // point off its origin in the real rig; here a point ahead of the origin shows the same.
  paint_->point->SetLocalPosition({0, 0, 0.6f});
  for (int finger : {1, 5}) {
    Data::shared.FingerId = finger;
    const Vec2 before = WorkingPoint();
    pointer_.Press({100, 200});
    pointer_.StepFrame();
    EXPECT_NEAR(glm::length(WorkingPoint() - before), 0, 0.05f) << "a press never makes it jump, finger " << finger;
    const struct {
      Vec2 touch;
    } kDrags[] = {{{160, 200}}, {{160, 110}}, {{40, 350}}};
    for (const auto& d : kDrags) {
      pointer_.DragTo(d.touch, 4 / 60.0);
      const Vec2 moved = WorkingPoint() - before;
      EXPECT_NEAR(moved.x, d.touch.x - 100, 0.1f) << "finger " << finger;
      EXPECT_NEAR(moved.y, d.touch.y - 200, 0.1f) << "finger " << finger;
    }
    pointer_.Release();
    pointer_.StepFrame();
    pointer_.Press({900, 900});
    pointer_.StepFrame();
    EXPECT_NEAR(glm::length(WorkingPoint() - (before + Vec2{-60, 150})), 0, 0.1f) << "a new touch starts where it was left";
    pointer_.Release();
    pointer_.StepFrame();
    ToolOver(before);
  }
}

// The hand a narrow finger under the view, the nail on it and a piece at its free edge, so that
// there is open ground around them; the clippers set down on the nail as a tool reset does.
class PaintStartTest : public PaintField {
 protected:
  void SetUp() override {
    PaintField::SetUp();
    hand_->GetTransform()->SetLocalScale({0.15f, 1, 0.5f});
    piece_ = Shell("ShellEdge", -0.5f, 0.3f, 0.5f, 0.5f);
    Data::shared.SHELLCOUNT = 1;
    paint_->B2C();
    ToolOver(OverNail(0.5f, 0.4f));
  }
  bool TouchesAnything(Vec2 at) const {
    const auto hit = engine::Physics::Raycast(camera_->GetComponent<engine::Camera>()->ScreenPointToRay(at));
    return hit.has_value();
  }
  static bool IsCut(const GameObject& piece) {
    const engine::Transform* parent = piece.GetTransform()->Parent();
    return parent && parent->GetGameObject()->Name() == "NailParent";
  }
  Vec2 Skin() const { return ScreenOf({0, 0, -1.5f}); }
  GameObject* piece_ = nullptr;
};

TEST_F(PaintStartTest, TheFirstTouchLiftsTheClippersClearOfSkinAndNail) {
  ASSERT_TRUE(paint_->LiftPending());
  pointer_.Press({500, 500});
  pointer_.StepFrame();
  const Vec2 lifted = WorkingPoint();
  EXPECT_FALSE(paint_->LiftPending());
  EXPECT_FALSE(TouchesAnything(lifted)) << "clear of skin, nail and shell";
  EXPECT_LT(glm::length(lifted - ScreenOf(piece_->GetTransform()->Position() + Vec3{0, 0, 0.4f})), 200.0f)
      << "beside the piece to cut, not anywhere";
  // A press and small moves either way cost nothing, not even contact time.
  for (Vec2 move : {Vec2{2, 0}, Vec2{-2, 0}, Vec2{0, 2}, Vec2{0, -2}, Vec2{2, 2}}) {
    pointer_.MoveTo(Vec2{500, 500} + move);
    pointer_.StepFrame();
    EXPECT_EQ(paint_->m_timer, 0) << move.x << ", " << move.y;
  }
  EXPECT_EQ(Data::shared.HP, 3);
  // Only the first touch after the reset lifts: the next one leaves the tool where it is.
  pointer_.Release();
  pointer_.StepFrame();
  ToolOver(OverNail(0.5f, 0.4f));
  pointer_.Press({500, 500});
  pointer_.StepFrame();
  EXPECT_NEAR(glm::length(WorkingPoint() - OverNail(0.5f, 0.4f)), 0, 0.05f);
}

TEST_F(PaintStartTest, RelaxedToolsCostNoHealthAndDrawThePointOntoANearPiece) {
  const float reach = 0.08f * 1080;  // the pull's reach on this screen
  const Vec2 edge = OverNail(0.5f, 1.0f);  // the middle of the piece's outer edge
  const Vec2 out = glm::normalize(edge - OverNail(0.5f, 0.9f));
  // The first touch's lift done with, so that the touches below start where they are put.
  pointer_.Press({500, 500});
  pointer_.StepFrame();
  pointer_.Release();
  pointer_.StepFrame();
  for (bool relaxed : {false, true}) {
    SCOPED_TRACE(relaxed ? "relaxed" : "by the rules");
    player_settings::SetRelaxedTools(relaxed);
    Data::shared.HP = 3;
    // Off the piece by a third of the pull's reach: only the pull brings the point onto it.
    ToolOver(edge + out * (reach * 0.9f));
    pointer_.Press({500, 500});
    pointer_.StepFrame();
    pointer_.DragTo(PointerFor(edge + out * (reach * 0.3f)), 3 / 60.0);
    EXPECT_EQ(IsCut(*piece_), relaxed);
    // A second on the skin.
    pointer_.DragTo(PointerFor(Skin()), 2 / 60.0);
    pointer_.Step(1.0);
    EXPECT_EQ(Data::shared.HP, relaxed ? 3 : 0);
    EXPECT_EQ(std::count(ui_->calls.begin(), ui_->calls.end(), "LevelFailed"), relaxed ? 0 : 1)
        << "the level fails only by the rules";
    pointer_.Release();
    pointer_.StepFrame();
    ui_->calls.clear();
  }
}

TEST_F(PaintStartTest, TheMarkerShowsTheWorkingPointWhileTheClippersAreOut) {
  engine::Image* marker = paint_->contact.Get();
  pointer_.StepFrame();
  ASSERT_TRUE(marker->GetGameObject()->ActiveSelf()) << "shown before the first touch";
  const Vec3 at = marker->GetTransform()->Position();
  EXPECT_NEAR(glm::length(Vec2{at.x, at.y} - WorkingPoint()), 0, 0.01f);
  EXPECT_EQ(marker->GetColor(), engine::Color::White());
  // Red while the clippers touch the skin.
  paint_->B2C();
  pointer_.Press({500, 500});
  pointer_.StepFrame();
  pointer_.DragTo(PointerFor(Skin()), 2 / 60.0);
  EXPECT_GT(marker->GetColor().r, 0.8f);
  EXPECT_LT(marker->GetColor().g, 0.3f);
  pointer_.Release();
  pointer_.StepFrame();
  EXPECT_EQ(marker->GetColor(), engine::Color::White());
  // Gone with the tool, on another screen, and once the brush takes over.
  struct Case {
    const char* what;
    std::function<void()> make;
    std::function<void()> undo;
  };
  const Case kCases[] = {
      {"tool put away", [&] { paint_->tool->GetGameObject()->SetActive(false); },
       [&] { paint_->tool->GetGameObject()->SetActive(true); }},
      {"finish screen", [] { UIControl::shared.UIState = UIControl::Screen::FinishGame; },
       [] { UIControl::shared.UIState = UIControl::Screen::InGame; }},
      {"the brush", [&] { paint_->C2B(); }, [&] { paint_->B2C(); }},
  };
  for (const Case& c : kCases) {
    c.make();
    pointer_.StepFrame();
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf()) << c.what;
    c.undo();
    pointer_.StepFrame();
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf()) << c.what;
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
    ToolOver(OverNail(u, v));
    pointer_.Press({700, 700});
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
