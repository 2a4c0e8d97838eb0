/*
 * Checks the hand picture that shows a new player how to drag the clippers to a piece. The hint
 * runs over the painting's field, reads the screen, the tool and the count of pieces left, and
 * repeats its drag until a piece is cut. That first cut is written to the stored settings, which
 * keep later hints hidden.
 */
#include "game/live/ui/clip_hint.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shared/stored_keys.h"
#include "game/shared/stored_settings.h"
#include "tests/game/live/painting/paint_field.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class ClipHintTest : public painting_testing::PaintField {
 protected:
  void SetUp() override {
    PaintField::SetUp();
    hand_->GetTransform()->SetLocalScale({0.15f, 1, 0.5f});
    piece_ = Shell("ShellEdge", -0.5f, 0.3f, 0.5f, 0.5f);
    Shell("ShellSide", -0.5f, -0.5f, -0.3f, 0.3f);
    // The count matches the two pieces made above, so one cut brings it to 1.
    Data::shared.SHELLCOUNT = 2;
  }
  ClipHint* MakeHint() {
    GameObject* holder = GameObject::CreateWith<engine::RectTransform>("UI_ClipHint", nullptr);
    GameObject* picture = GameObject::CreateWith<engine::RectTransform>("Hand", holder->GetTransform());
    picture_ = picture->AddComponent<engine::Image>();
    // The picture starts switched off, so a test that finds it active knows that the hint did it.
    picture->SetActive(false);
    ClipHint* hint = holder->AddComponent<ClipHint>([this](ClipHint& h) { h.hand = picture_; });
    world_.StepFrames(1);
    return hint;
  }
  Vec2 HandAt() const {
    const Vec3 p = picture_->GetTransform()->Position();
    return {p.x, p.y};
  }
  GameObject* piece_ = nullptr;
  engine::Image* picture_ = nullptr;
};

TEST_F(ClipHintTest, TheHandDragsToThePieceUntilTheFirstCutThenNeverAgain) {
  ClipHint* hint = MakeHint();
  ASSERT_TRUE(picture_->GetGameObject()->ActiveSelf());
  const Vec2 from = WorkingPoint();
  const Vec2 to = *Paint::NearestPieceSpot(from);
  world_.Step(ClipHint::kDragTime * 0.1);
  EXPECT_LT(glm::length(HandAt() - from), glm::length(to - from) * 0.2f) << "starts at the working point";
  // This makes 1.05 drag times in all, so the hand has arrived and is resting. A further rest time
  // leads 0.05 of a drag time into the next round, back near the start.
  world_.Step(ClipHint::kDragTime * 0.95);
  EXPECT_LT(glm::length(HandAt() - to), 1.0f) << "ends on the piece";
  world_.Step(ClipHint::kRestTime);
  EXPECT_LT(glm::length(HandAt() - from), glm::length(to - from) * 0.2f) << "and again";
  // Showing the hint is not enough to store it as seen; only a cut does that.
  EXPECT_EQ(StoredSettings::Get(stored::kClipHintShown), 0);

  // The first cut ends it, for good.
  ToolOver(to);
  pointer_.Press({600, 600});
  pointer_.StepFrame();
  pointer_.Release();
  pointer_.StepFrame();
  ASSERT_EQ(Data::shared.SHELLCOUNT, 1);
  EXPECT_FALSE(picture_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hint->Seen());
  EXPECT_EQ(StoredSettings::Get(stored::kClipHintShown), 1);
  MakeHint();  // the next level, or the next start of the game
  world_.Step(0.5);
  EXPECT_FALSE(picture_->GetGameObject()->ActiveSelf()) << "once per player";
}

TEST_F(ClipHintTest, ItWaitsForClippingInPlay) {
  MakeHint();
  for (auto screen : {UIControl::Screen::MainMenu, UIControl::Screen::FailedGame}) {
    UIControl::shared.UIState = screen;
    world_.StepFrames(1);
    EXPECT_FALSE(picture_->GetGameObject()->ActiveSelf());
  }
  UIControl::shared.UIState = UIControl::Screen::InGame;
  world_.StepFrames(1);
  EXPECT_TRUE(picture_->GetGameObject()->ActiveSelf());
  // The count drops in the same frame as the tool goes away, so the hint must not take the lower
  // count for a cut.
  Data::shared.SHELLCOUNT = 1;  // pieces going while the hint was away do not count as seen
  paint_->tool->GetGameObject()->SetActive(false);
  world_.StepFrames(1);
  EXPECT_FALSE(picture_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(StoredSettings::Get(stored::kClipHintShown), 0);
}

}  // namespace
