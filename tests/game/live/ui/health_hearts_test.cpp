/*
 * Checks the row of hearts that shows the player's health, and the line that explains a failure.
 * Each test changes the shared health, the screen or the tool and then steps a frame, because the
 * components pick up such changes only as frames run. A lit heart is a white one, and a lost point
 * makes its own heart shake for kShakeTime.
 */
#include "game/live/ui/health_hearts.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/game/live/painting/paint_field.h"

namespace {

using engine::GameObject;

// The painting's field with the health row of the play screen over it.
class HealthHeartsTest : public painting_testing::PaintField {
 protected:
  void SetUp() override {
    PaintField::SetUp();
    GameObject* row = GameObject::CreateWith<engine::RectTransform>("UI_Health", nullptr);
    hearts_ = row->AddComponent<HealthHearts>([](HealthHearts& h) {
      for (auto& heart : h.hearts) heart = GameObject::CreateWith<engine::RectTransform>("Heart", nullptr)->AddComponent<engine::Image>();
    });
    Data::shared.HP = 3;
    // One frame at full health comes first, so that later drops are measured from three.
    world_.StepFrames(1);
  }
  int Lit() const {
    int lit = 0;
    for (const auto& h : hearts_->hearts) lit += h->GetColor() == engine::Color::White() ? 1 : 0;
    return lit;
  }
  // The first heart stands for the whole row here.
  bool Showing() const { return hearts_->hearts[0]->Enabled(); }
  HealthHearts* hearts_ = nullptr;
};

TEST_F(HealthHeartsTest, AHeartGoesWithEachPointAndShakes) {
  ASSERT_TRUE(Showing());
  EXPECT_EQ(Lit(), 3);
  Data::shared.HP = 2;
  world_.StepFrames(1);
  EXPECT_EQ(Lit(), 2);
  // Hearts count from zero, so going from 3 points to 2 shakes index 2.
  EXPECT_GT(hearts_->ShakeLeft(2), 0) << "the third heart, the point that went";
  EXPECT_EQ(hearts_->ShakeLeft(1), 0);
  EXPECT_NE(hearts_->hearts[2]->GetTransform()->LocalScale().x, 1) << "it swells as it shakes";
  world_.Step(HealthHearts::kShakeTime + 0.05);
  EXPECT_EQ(hearts_->ShakeLeft(2), 0);
  EXPECT_EQ(hearts_->hearts[2]->GetTransform()->LocalScale().x, 1) << "still again";
  // Going from 2 to 0 must shake both hearts lost, index 0 and index 1, not just the last one.
  Data::shared.HP = 0;  // two at once, and health below the hearts
  world_.StepFrames(1);
  EXPECT_EQ(Lit(), 0);
  EXPECT_GT(hearts_->ShakeLeft(0), 0);
  EXPECT_GT(hearts_->ShakeLeft(1), 0);
  Data::shared.HP = 3;  // a retry
  world_.StepFrames(1);
  EXPECT_EQ(Lit(), 3);
  // Heart 0 was still shaking a frame ago: regaining health ends a shake and starts none.
  EXPECT_EQ(hearts_->ShakeLeft(0), 0);
}

TEST_F(HealthHeartsTest, OnlyWhileTheClippersAreOutInPlay) {
  paint_->C2B();
  world_.StepFrames(1);
  EXPECT_FALSE(Showing()) << "the brush";
  // Each condition is put back before the next is broken, so every hidden row has a single cause.
  paint_->B2C();
  UIControl::shared.UIState = UIControl::Screen::FailedGame;
  world_.StepFrames(1);
  EXPECT_FALSE(Showing()) << "the failure screen";
  UIControl::shared.UIState = UIControl::Screen::InGame;
  paint_->tool->GetGameObject()->SetActive(false);
  world_.StepFrames(1);
  EXPECT_FALSE(Showing()) << "the tool put away";
  paint_->tool->GetGameObject()->SetActive(true);
  world_.StepFrames(1);
  EXPECT_TRUE(Showing());
}

TEST_F(HealthHeartsTest, TheFailureSaysWhy) {
  auto* line = GameObject::CreateWith<engine::RectTransform>("Why", nullptr)->AddComponent<engine::Text>();
  line->SetText(FailReason::kClippersTouched);
  line->GetGameObject()->AddComponent<FailReason>([line](FailReason& f) { f.label = line; });
  // The main menu comes after the failure screen to show that the line is switched off again,
  // while its text stays.
  for (auto screen : {UIControl::Screen::InGame, UIControl::Screen::FailedGame, UIControl::Screen::MainMenu}) {
    UIControl::shared.UIState = screen;
    world_.StepFrames(1);
    EXPECT_EQ(line->Enabled(), screen == UIControl::Screen::FailedGame);
  }
  EXPECT_EQ(line->GetText(), "The clippers touched the skin");
}

}  // namespace
