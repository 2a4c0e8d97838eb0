// The question before a level worked on is left: home and the skip ask first, each answer does
// what it says, and a level not yet touched is left at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/ui/ui_control.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using Screen = UIControl::Screen;

// The test's side of the level controller: `worked` decides whether home and the skip ask first,
// and `backToMenu` counts the leaves that really went through.
struct Flow : UiLevelFlow {
  bool worked = false;
  int backToMenu = 0;
  void BackToMenu() override { ++backToMenu; }
  bool WorkedOn() override { return worked; }
};

// Each request is noted as its type and id in one string, such as "4 skiplevel". The payout
// callback is dropped, so no skip is ever granted in these tests.
struct Ads : UiRewardedAds {
  std::vector<std::string> asked;
  void Request(int rewardType, const std::string& id, std::function<void()>) override {
    asked.push_back(std::to_string(rewardType) + " " + id);
  }
};

class LeaveQuestion : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    auto element = [&](const char* name) { return GameObject::CreateWith<RectTransform>(name, canvas->GetTransform()); };
    ui = canvas->AddComponent<UIControl>([&](UIControl& c) {
      c.LeaveDialog = element("LeaveDialog");
      c.LeaveQuestion = element("LeaveQuestion")->AddComponent<engine::Text>();
      c.LeaveNote = element("LeaveNote")->AddComponent<engine::Text>();
      c.LeaveConfirmBtn = element("LeaveConfirmBtn")->AddComponent<engine::Image>();
      c.SkipConfirmBtn = element("SkipConfirmBtn")->AddComponent<engine::Image>();
      c.LeaveStayBtn = element("LeaveStayBtn")->AddComponent<engine::Image>();
    });
    UiSeams::SetLevelFlow(flow);
    UiSeams::SetRewardedAds(ads);
    world.StepFrames(1);
    // The screen pair is shared by the class, not held by the instance, so it is put on play by
    // hand after the first frame; the step numbers are then reset to match.
    UIControl::shared.UIState = UIControl::shared.UIWanna = Screen::InGame;
    ui->AllActionNumReset();
  }

  bool Asking() const { return ui->LeaveDialog->ActiveSelf(); }
  std::string Question() const { return ui->LeaveQuestion->GetText() + " / " + ui->LeaveNote->GetText(); }

  engine::testing::TestWorld world;
  UIControl* ui = nullptr;
  std::shared_ptr<Flow> flow = std::make_shared<Flow>();
  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
};

TEST_F(LeaveQuestion, ALevelNotWorkedOnIsLeftAtOnce) {
  EXPECT_FALSE(Asking()) << "hidden from the start";
  // The skip is pressed before home because home changes the wanted screen to the menu, and the
  // skip has to be pressed in play.
  ui->PressSkip();
  EXPECT_EQ(ads->asked, std::vector<std::string>{"4 skiplevel"});
  ui->PressHome();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(UIControl::shared.UIWanna, Screen::MainMenu);
  EXPECT_EQ(flow->backToMenu, 1);
}

TEST_F(LeaveQuestion, HomeOnALevelWorkedOnAsksAndStayingKeepsPlayAsItWas) {
  flow->worked = true;
  ui->PressHome();
  ASSERT_TRUE(Asking());
  EXPECT_EQ(Question(), "Leave this level? / Your nails stay as they are");
  EXPECT_TRUE(ui->LeaveConfirmBtn->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(ui->SkipConfirmBtn->GetGameObject()->ActiveSelf());
  EXPECT_EQ(UIControl::shared.UIWanna, Screen::InGame) << "nothing moves before the answer";
  ui->PressHome();
  ui->PressSkip();
  EXPECT_TRUE(ads->asked.empty()) << "presses behind the question change nothing";

  ui->PressStay();
  EXPECT_FALSE(Asking());
  // Two frames pass before the check, so a leave that was merely delayed by the answer would show
  // up here.
  world.StepFrames(2);
  EXPECT_EQ(UIControl::shared.UIWanna, Screen::InGame);
  EXPECT_EQ(flow->backToMenu, 0);

  ui->PressHome();
  ui->PressLeave();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(UIControl::shared.UIWanna, Screen::MainMenu);
  EXPECT_EQ(flow->backToMenu, 1);
  // The question closed with the first answer, so this second press has nothing to confirm and the
  // count stays at 1.
  ui->PressLeave();
  EXPECT_EQ(flow->backToMenu, 1) << "one answer, one leave";
}

TEST_F(LeaveQuestion, ASkipSaysThePaintedNailsAreNotKeptBeforeItsAdvertisement) {
  flow->worked = true;
  ui->PressSkip();
  ASSERT_TRUE(Asking());
  EXPECT_EQ(Question(), "Skip this level? / Your painted nails are not kept");
  EXPECT_FALSE(ui->LeaveConfirmBtn->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(ui->SkipConfirmBtn->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(ads->asked.empty());
  // PressLeave confirms whichever question is open: after home it goes to the menu, after the skip
  // it sends the advertisement request that was held back until now.
  ui->PressLeave();
  EXPECT_EQ(ads->asked, std::vector<std::string>{"4 skiplevel"});
  EXPECT_EQ(UIControl::shared.UIWanna, Screen::InGame) << "a skip stays in play";
}

TEST_F(LeaveQuestion, PlayLeftAnotherWayTakesTheQuestionWithIt) {
  flow->worked = true;
  ui->PressHome();
  ASSERT_TRUE(Asking());
  // The failure comes from play, not from an answer. One frame is run before looking, since the
  // dialog need only be gone by the next frame.
  ui->LevelFailed();
  world.StepFrames(1);
  EXPECT_FALSE(Asking());
  ui->PressLeave();
  EXPECT_EQ(flow->backToMenu, 0) << "the dropped question leaves nothing behind to answer";
}

}  // namespace
