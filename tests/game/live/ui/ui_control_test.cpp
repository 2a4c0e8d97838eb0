// The screen state machine on a bare interface (one plain element per field): the state table,
// the menu's timed entry, the like counter, the finish count-up and its doubled path, the
// tall-screen offset and the book panel's parking place.
#include "game/live/ui/ui_control.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/ui/like_counter.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using Screen = UIControl::Screen;

// The usual order in a test is Build, then the shared values the case needs, then Enter to choose
// the screen pair, then a press and some simulated time. Values that must be seen by the
// interface's first frame, such as a stored like total, are set before Build.
class UIControlTest : public ::testing::Test {
 protected:
  /// A bare interface on a `width` x `height` screen whose canvas is `canvasWidth` wide; the
  /// interface starts in the first frame.
  void Build(int width = 1080, int height = 1920, float canvasWidth = 1080) {
    // The size is set before the interface exists because its first frame, run at the end of
    // Build, derives the tall-screen offset and the book panel's parking place.
    engine::Screen::SetSize(width, height);
    GameObject* root = GameObject::CreateWith<RectTransform>("MainCanvas");
    RectTransform* canvas = RectTransform::Of(root->GetTransform());
    canvas->SetSizeDelta({canvasWidth, static_cast<float>(height)});
    // The lambda fills the fields before the component's first frame, so start-up finds every
    // listed element in place.
    ui = root->AddComponent<UIControl>([&](UIControl& c) {
      c.MainCanvas = canvas;
      for (auto field : {&UIControl::LOGO,
                         &UIControl::LOGO_BG,
                         &UIControl::UI_Title,
                         &UIControl::UI_Setting,
                         &UIControl::UI_LikeNumBG,
                         &UIControl::UIText_StartBtn,
                         &UIControl::UI_SettingBG,
                         &UIControl::UI_ColorBtn1,
                         &UIControl::UI_ColorBtn2,
                         &UIControl::UI_ColorBtn3,
                         &UIControl::UI_ColorBtnS1,
                         &UIControl::UI_ColorBtnS2,
                         &UIControl::UI_ColorBtnS3,
                         &UIControl::UI_Level,
                         &UIControl::UI_ResetBtn,
                         &UIControl::UI_HomeBtn,
                         &UIControl::UI_BigBubble,
                         &UIControl::UI_BubbleBundle,
                         &UIControl::UI_Bubble1,
                         &UIControl::UI_Bubble2,
                         &UIControl::UI_Bubble3,
                         &UIControl::UI_Bubble4,
                         &UIControl::UI_NextFingerBtn,
                         &UIControl::UI_ShotBtn,
                         &UIControl::UI_Tips,
                         &UIControl::UI_LevelTag1,
                         &UIControl::UI_LevelTag2,
                         &UIControl::UI_LevelTag3,
                         &UIControl::UI_LevelTag4,
                         &UIControl::UI_LevelTag5,
                         &UIControl::FailedBG,
                         &UIControl::UI_BrokenFinger,
                         &UIControl::UI_Ouch,
                         &UIControl::UI_TryAgainBtn,
                         &UIControl::WhileScreen,
                         &UIControl::UI_FinishBG,
                         &UIControl::UI_NextLevelBtn,
                         &UIControl::UI_LikeNumX2Btn,
                         &UIControl::UI_EndWord,
                         &UIControl::UI_BigLike}) {
        // The elements share one parent, the canvas, so their anchored positions can be compared
        // directly with the places the interface stores.
        c.*field = Element(canvas)->AddComponent<engine::Image>();
      }
      for (auto field : {&UIControl::UIText_LikeNum, &UIControl::UIText_BookLikeNum, &UIControl::UI_LevelNum,
                         &UIControl::UIText_LikeNumForLevel, &UIControl::UIText_StartLevel})
        c.*field = Element(canvas)->AddComponent<engine::Text>();
      c.UI_PreImg = Element(canvas)->AddComponent<engine::RawImage>();
      for (auto field : {&UIControl::UI_Book, &UIControl::BookPanel, &UIControl::UI_SpecialBtnGroup})
        c.*field = RectTransform::Of(Element(canvas)->GetTransform());
    });
    // The flow is installed before the first frame and kept by the fixture too, so a test can
    // change its answers and read its counts at any moment.
    UiSeams::SetLevelFlow(flow);
    world.StepFrames(1);
  }

  GameObject* Element(RectTransform* canvas) {
    return GameObject::CreateWith<RectTransform>("Element", canvas);
  }

  /// Puts the interface on the pair (state, wanna) as a transition into it leaves it.
  void Enter(Screen state, Screen wanna) {
    // Writing the pair alone would leave the timer and step numbers of the previous screen behind.
    // With both cleared, the timed steps of the new pair begin from their first one.
    UIControl::shared.UIState = state;
    UIControl::shared.UIWanna = wanna;
    ui->UITimer = 0;
    ui->AllActionNumReset();
  }

  static Vec2 At(const engine::Component* c) {
    return RectTransform::Of(c->GetGameObject()->GetTransform())->AnchoredPosition();
  }
  // Places are stored as Vec3 while anchored positions are Vec2, so z is dropped before the two
  // are compared.
  static Vec2 Xy(Vec3 v) { return {v.x, v.y}; }
  // Gives the shown screen first and the wanted one second: "MainMenu/InGame" means the menu is
  // still shown while play is on its way.
  std::string Pair() const { return std::string(UIControl::ScreenName(UIControl::shared.UIState)) + "/" + std::string(UIControl::ScreenName(UIControl::shared.UIWanna)); }

  engine::testing::TestWorld world;
  UIControl* ui = nullptr;
  /// Counts what the interface asks of the level controller.
  struct CountingFlow : UiLevelFlow {
    int nextLevels = 0, skips = 0;
    // Play counts as at rest unless a test says otherwise, so the number keys act by default.
    bool atRest = true;
    void NextLevel() override { ++nextLevels; }
    void Reward_JumpLevel() override { ++skips; }
    bool PlayAtRest() override { return atRest; }
  };
  std::shared_ptr<CountingFlow> flow = std::make_shared<CountingFlow>();
  // A short name for the counter inside `flow`, not a copy. It must stay declared after `flow`,
  // because members are initialised in declaration order and this one reads through the pointer.
  int& nextLevels = flow->nextLevels;
};

TEST_F(UIControlTest, TransitionsFollowTheStateTableAndIgnorePressesOutsideTheirState) {
  struct Case {
    Screen from[2];
    std::function<void(UIControl&, engine::testing::TestWorld&)> act;
    const char* to;
  };
  auto press = [](void (UIControl::*handler)()) {
    return [handler](UIControl& c, engine::testing::TestWorld&) { (c.*handler)(); };
  };
  // Time rows run the world instead of pressing anything, so the same table covers both presses
  // and timed transitions.
  auto wait = [](double seconds) {
    return [seconds](UIControl&, engine::testing::TestWorld& w) { w.Step(seconds); };
  };
  // Start and home change only the wanted screen, and a timed row then lets the shown one catch
  // up: MainMenu/MainMenu becomes MainMenu/InGame on the press, and 1.55 s from there gives
  // InGame/InGame. Rows that end on the pair they began with are presses that must be ignored in
  // that state.
  const Case cases[] = {
      {{Screen::LogoPage, Screen::MainMenu}, wait(1.6), "MainMenu/MainMenu"},
      {{Screen::MainMenu, Screen::MainMenu}, press(&UIControl::Btn_StartGame), "MainMenu/InGame"},
      {{Screen::MainMenu, Screen::InGame}, wait(1.55), "InGame/InGame"},
      {{Screen::MainMenu, Screen::InGame}, press(&UIControl::Btn_BackHome), "MainMenu/InGame"},
      {{Screen::InGame, Screen::InGame}, press(&UIControl::Btn_BackHome), "InGame/MainMenu"},
      {{Screen::InGame, Screen::MainMenu}, wait(1.35), "MainMenu/MainMenu"},
      {{Screen::InGame, Screen::MainMenu}, press(&UIControl::Btn_BackHome), "InGame/MainMenu"},
      {{Screen::InGame, Screen::InGame}, press(&UIControl::LevelFailed), "FailedGame/InGame"},
      {{Screen::FailedGame, Screen::InGame}, press(&UIControl::Btn_TryAgain), "InGame/InGame"},
      {{Screen::InGame, Screen::InGame}, press(&UIControl::Btn_Shot), "FinishGame/InGame"},
      {{Screen::FinishGame, Screen::InGame}, press(&UIControl::Btn_Shot), "FinishGame/InGame"},
      {{Screen::FinishGame, Screen::InGame}, press(&UIControl::Btn_BackHome), "FinishGame/InGame"},
      {{Screen::FinishGame, Screen::InGame}, press(&UIControl::LevelFailed), "FinishGame/InGame"},
      {{Screen::FinishGame, Screen::InGame}, press(&UIControl::Btn_NextLevel), "InGame/InGame"},
      {{Screen::FinishGame, Screen::InGame}, press(&UIControl::BackToMenuInEnd), "MainMenu/MainMenu"},
      {{Screen::InGame, Screen::InGame}, press(&UIControl::Btn_TryAgain), "InGame/InGame"},
  };
  Build();
  // The start press is ignored while this is 0, so it is set by hand instead of waiting for the
  // menu's entry to finish.
  Data::shared.isMenu = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from[0] << "/" << c.from[1] << " -> " << c.to);
    // Each row sets its own starting pair, so no row depends on the result of the one before.
    Enter(c.from[0], c.from[1]);
    c.act(*ui, world);
    EXPECT_EQ(Pair(), c.to);
  }
}

TEST_F(UIControlTest, TheMenuEntryFiresEveryStepInOneLongFrameButAcceptsStartOnlyAfterItsTime) {
  Build();
  Enter(Screen::MainMenu, Screen::MainMenu);
  // This steps the world itself by one frame of 0.9 s, whereas `world.Step` covers its time at the
  // normal frame pace. A single long frame is what shows whether several steps can fire together.
  world.GetWorld().Step(0.9f);
  // The number names the next step to fire, so 7 means that steps 1 to 6 are done.
  EXPECT_EQ(ui->MainMenu_ActionNum, 7) << "all six steps in the one frame";
  EXPECT_EQ(Data::shared.isMenu, 0);
  ui->Btn_StartGame();
  EXPECT_EQ(Pair(), "MainMenu/MainMenu") << "start during the entry is ignored";
  world.GetWorld().Step(0.9f);  // the timer reaches 1.8 s in this frame's work
  EXPECT_EQ(Data::shared.isMenu, 0);
  // Accepting the start takes effect in the frame after the timer has passed its time: 1.8 s was
  // reached in the second long frame, yet the flag changes only in this third one.
  world.GetWorld().Step(0.9f);
  EXPECT_EQ(Data::shared.isMenu, 1);
  ui->Btn_StartGame();
  EXPECT_EQ(Pair(), "MainMenu/InGame");

  // At the normal pace: not at 1.45 s, and once only.
  Enter(Screen::MainMenu, Screen::MainMenu);
  // The flag is still 1 from the first half, so it is cleared; otherwise the checks below could
  // not tell a new write from the old value.
  Data::shared.isMenu = 0;
  world.Step(1.45);
  EXPECT_EQ(Data::shared.isMenu, 0);
  world.Step(0.1);
  EXPECT_EQ(Data::shared.isMenu, 1);
  Data::shared.isMenu = 0;  // the level controller takes it as play starts
  world.Step(1);
  EXPECT_EQ(Data::shared.isMenu, 0) << "set once per entry";
}

TEST_F(UIControlTest, TheLikeCounterTruncatesThousandsAndGroupsFromAHundredThousand) {
  struct Case {
    int likes;
    const char* shown;
  };
  // Below a hundred thousand one decimal is kept and the rest is cut off, not rounded: 1099 gives
  // 1.0K, not 1.1K, and 99999 gives 99.9K, not 100.0K. From 100000 the decimal goes and the
  // thousands are grouped with commas. Negative numbers are written out in full.
  for (const Case& c :
       {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.0K"}, Case{1099, "1.0K"}, Case{12345, "12.3K"},
        Case{99999, "99.9K"}, Case{100000, "100K"}, Case{123456, "123K"}, Case{98765432, "98,765K"},
        Case{-5, "-5"}, Case{INT_MIN, "-2147483648"}, Case{INT_MAX, "2,147,484K"}}) {
    EXPECT_EQ(LikeCountText(c.likes), c.shown) << c.likes;
  }
  // The total is set before Build, so the first frame finds it already there; the badge shows it
  // straight away and does not count up from 0.
  Data::shared.LikeNum = 123456;
  Build();
  EXPECT_EQ(ui->UIText_LikeNum->GetText(), "123K") << "the stored total shows at once";
  EXPECT_EQ(ui->UIText_BookLikeNum->GetText(), "123K");
}

TEST_F(UIControlTest, AClaimCountsUpOnTheBadgeInsteadOfJumping) {
  Build();
  // Here the total changes after the first frame, which makes it a claim to count towards and not
  // a starting value.
  Data::shared.LikeNum = 1000;
  world.StepFrames(1);
  const std::string first = ui->UIText_LikeNum->GetText();
  EXPECT_NE(first, "0");
  EXPECT_NE(first, "1.0K") << "on its way, not there in one frame";
  // A second is enough for a rise of 1000 to finish, so both texts must have arrived at the same
  // total by now.
  world.Step(1);
  EXPECT_EQ(ui->UIText_LikeNum->GetText(), "1.0K");
  EXPECT_EQ(ui->UIText_BookLikeNum->GetText(), "1.0K");
}

TEST_F(UIControlTest, TheStartButtonSaysWhichLevelItStartsAndFadesWithIt) {
  // The first entry is the number of normal levels, and special levels are numbered on from there:
  // level 46 is shown as 46 - 44 = 2, "Halloween 2". Level 45 without the special flag is past the
  // last normal level and shows "Level 1".
  LoadAndParseXML::shared.count = {44, 6, 6, 6, 6};
  Build();
  struct Case {
    int level;
    bool special;
    const char* line;
  };
  for (const Case& c : {Case{7, false, "Level 7"}, Case{44, false, "Level 44"},
                        Case{45, false, "Level 1"},  // past the last, a start plays the round's first
                        Case{46, true, "Halloween 2"}}) {
    Data::shared.LEVEL = c.level;
    Data::shared.isSpecialLevel = c.special;
    world.StepFrames(1);
    EXPECT_EQ(ui->UIText_StartLevel->GetText(), c.line) << c.level;
  }
  ui->UIText_StartBtn->SetEnabled(true);
  ui->UIText_StartBtn->SetColor({1, 1, 1, 0.4f});
  world.StepFrames(1);
  EXPECT_TRUE(ui->UIText_StartLevel->Enabled());
  // The text is compared with the button's present alpha, not with 0.4, so the check holds even if
  // the interface itself changes the button's fade during the frame.
  EXPECT_NEAR(ui->UIText_StartLevel->GetColor().a, ui->UIText_StartBtn->GetColor().a, 1e-6f);
  ui->UIText_StartBtn->SetEnabled(false);
  world.StepFrames(1);
  EXPECT_FALSE(ui->UIText_StartLevel->Enabled()) << "gone with the button";
}

TEST_F(UIControlTest, TheFinishCountsUpExactlyToItsTargetAndOffersTheNextLevelNotBeforeSevenSeconds) {
  Build();
  Data::shared.LikeNum = 40;
  // The award has to be in place before the shot, since the finish counts up to it.
  UIControl::shared.FinishGame_LikeWillGet = 120;
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  std::vector<int> steps;
  // The count-up belongs to step 4, so the loop runs until the finish has moved past it.
  while (UIControl::shared.FinishGame_ActionNum <= 4) {
    const int before = ui->FinishGame_LikeNumForLevelDisplay;
    world.StepFrames(1);
    // Frames in which the number stands still, such as those before the count-up begins, are left
    // out, so `steps` holds real movements only.
    if (ui->FinishGame_LikeNumForLevelDisplay != before)
      steps.push_back(ui->FinishGame_LikeNumForLevelDisplay - before);
  }
  EXPECT_EQ(ui->FinishGame_LikeNumForLevelDisplay, 120);
  EXPECT_EQ(Data::shared.LikeNum, 160);
  ASSERT_FALSE(steps.empty());
  // The stride shrinks on the way, from 120 / 50 + 1 = 3 in whole numbers down to 1 at the end,
  // which is how the count lands on 120 without passing it.
  EXPECT_EQ(steps.front(), 3) << "a fiftieth of 120, plus one";
  EXPECT_EQ(steps.back(), 1);
  // One more frame is allowed after the count-up before the stored total is read: 40 + 120 = 160.
  world.StepFrames(1);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum", 0), 160);

  const Vec2 parked = Xy(ui->V3_NextLevelBtn_Out);
  while (ui->UITimer < 6.9f) world.StepFrames(1);
  // At 6.9 s the next step is still 6 and the button has not moved. The 0.2 s that follow carry
  // the timer past 7 s, step 6 fires, and 0.6 s more let the button's move come to its end.
  EXPECT_EQ(UIControl::shared.FinishGame_ActionNum, 6);
  EXPECT_EQ(At(ui->UI_NextLevelBtn.Get()), parked);
  world.Step(0.2);
  EXPECT_EQ(UIControl::shared.FinishGame_ActionNum, 7);
  world.Step(0.6);
  EXPECT_EQ(At(ui->UI_NextLevelBtn.Get()), Xy(ui->V3_NextLevelBtn_In));
  EXPECT_EQ(nextLevels, 0) << "the plain path leaves the next level to the button";
}

TEST_F(UIControlTest, TheDoubledRewardJumpsToStepEightCountsOnAndEndsInTheNextLevel) {
  Build();
  UIControl::shared.FinishGame_LikeWillGet = 150;
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  while (UIControl::shared.FinishGame_ActionNum < 6) world.StepFrames(1);
  // What the reward applier does when the doubling advertisement pays out.
  UIControl::DoubleTheFinish();
  // Long enough for both exit moves to end, so the positions can be compared exactly.
  world.Step(0.6);
  EXPECT_EQ(At(ui->UI_NextLevelBtn.Get()), Xy(ui->V3_NextLevelBtn_Out)) << "sent out though it never came in";
  EXPECT_EQ(At(ui->UI_LikeNumX2Btn.Get()), Xy(ui->V3_LikeNumX2Btn_Out));
  // The display goes on from 150 to 300 and the total gains only the second 150, ending at 300 and
  // not 450. The doubled path then leaves the finish by itself.
  world.Step(3);
  EXPECT_EQ(ui->FinishGame_LikeNumForLevelDisplay, 300);
  EXPECT_EQ(Data::shared.LikeNum, 300);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum", 0), 300);
  EXPECT_EQ(Pair(), "InGame/InGame");
  // Nobody pressed the next-level button, so this one call comes from the doubled ending.
  EXPECT_EQ(nextLevels, 1);
}

TEST_F(UIControlTest, RewardedButtonsAskWithTheirKindAndTheirOwnGrant) {
  Build();
  struct Asking : UiRewardedAds {
    int type = 0;
    std::string id;
    std::function<void()> grant;
    void Request(int rewardType, const std::string& name, std::function<void()> then) override {
      type = rewardType;
      id = name;
      // The callback is kept, not run, so the test decides when the advertisement pays out, even
      // long after the finish that asked for it.
      grant = std::move(then);
    }
  };
  auto asked = std::make_shared<Asking>();
  UiSeams::SetRewardedAds(asked);

  ui->Btn_JumpLevel();
  EXPECT_EQ(asked->type, 4);
  EXPECT_EQ(asked->id, "skiplevel");
  EXPECT_EQ(flow->skips, 0) << "nothing before the payout";
  asked->grant();
  EXPECT_EQ(flow->skips, 1);

  // The doubling asked on a finish pays that finish's award, also when the payout comes after
  // the player has moved on: straight into the stored total, and not into the next finish.
  Data::shared.LikeNum = 1000;
  UIControl::shared.FinishGame_LikeWillGet = 700;
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  while (UIControl::shared.FinishGame_ActionNum < 6) world.StepFrames(1);
  // By step 6 the plain award has been added and stored: 1000 + 700 = 1700. The doubling therefore
  // owes exactly another 700.
  ASSERT_EQ(engine::Prefs::GetInt("LikeNum", 0), 1700);
  ui->Btn_NextLevelX2();
  EXPECT_EQ(asked->type, 3);
  EXPECT_EQ(asked->id, "double_settlement");
  ui->Btn_NextLevel();
  UIControl::shared.FinishGame_LikeWillGet = 300;
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  // Two frames are too few for the second finish to begin its own count-up, so any change in the
  // total below comes from the late payout alone: 1700 + 700 = 2400.
  world.StepFrames(2);
  asked->grant();
  EXPECT_EQ(Data::shared.LikeNum, 2400);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum", 0), 2400) << "stored at once";
  EXPECT_EQ(UIControl::shared.FinishGame_LikeWillGet, 300) << "the next finish is not doubled";
  // Nine seconds take the second finish past its last timed step. It adds 300 to 2400, and a
  // wrongly doubled finish would show here as 3000.
  world.Step(9);
  EXPECT_EQ(Data::shared.LikeNum, 2700) << "the next finish counts its own award once";
  EXPECT_EQ(Pair(), "FinishGame/InGame") << "no doubled ending";
  EXPECT_EQ(nextLevels, 0);

  // The finish is left first, so the kept callback pays into the stored total again. Its award is
  // far larger than the 1 still free below INT_MAX, so plain addition would overflow.
  Data::shared.LikeNum = INT_MAX - 1;
  ui->Btn_NextLevel();
  asked->grant();
  EXPECT_EQ(Data::shared.LikeNum, INT_MAX) << "held at the top";
}

TEST_F(UIControlTest, TheFinishCannotBeJumpedIntoNorRunTwice) {
  Build();
  UIControl::shared.FinishGame_LikeWillGet = 200;
  Data::shared.LikeNum = 0;
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  while (UIControl::shared.FinishGame_ActionNum < 4) world.StepFrames(1);
  // A few frames of counting put the finish in the middle of step 4: with 200 to count the first
  // stride is 200 / 50 + 1 = 5, so three frames stay well below the target.
  world.StepFrames(3);
  const int counted = Data::shared.LikeNum;
  ASSERT_GT(counted, 0);
  ASSERT_LT(counted, 200) << "left half-way through its count-up";
  // Left and shot again before the next frame: the first finish stops where it stood and the
  // second starts from its beginning; a write of the step from outside moves it nowhere.
  ui->Btn_NextLevel();
  ui->Btn_Shot();
  // 8 is the step the doubled path jumps to. Had this write been obeyed, the count-up would be
  // skipped and the finish would end in the next level.
  UIControl::shared.FinishGame_ActionNum = 8;
  world.Step(8);
  EXPECT_EQ(Data::shared.LikeNum, counted + 200) << "one count-up, from the start";
  // The finish went through its ordinary steps and stopped at 7, waiting for the button, which the
  // eight seconds gave time to come in.
  EXPECT_EQ(UIControl::shared.FinishGame_ActionNum, 7);
  EXPECT_EQ(Pair(), "FinishGame/InGame") << "no doubled ending";
  EXPECT_EQ(nextLevels, 0);
  EXPECT_EQ(At(ui->UI_NextLevelBtn.Get()), Xy(ui->V3_NextLevelBtn_In));
}

TEST_F(UIControlTest, TheCountUpHoldsAtTheTopOfTheRangeAndAwardsNothingPastAReachedTarget) {
  Build();
  // Only 10 of the 500 fit below INT_MAX. The total stops at the top while the level's own display
  // still counts to 500, so the two numbers are limited separately.
  Data::shared.LikeNum = INT_MAX - 10;
  UIControl::shared.FinishGame_LikeWillGet = 500;
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  world.Step(6);
  EXPECT_EQ(Data::shared.LikeNum, INT_MAX);
  EXPECT_EQ(ui->FinishGame_LikeNumForLevelDisplay, 500);

  // The interface is reused, so this also shows that the 500 displayed by the finish before is
  // cleared when a new one starts.
  Data::shared.LikeNum = 7;
  UIControl::shared.FinishGame_LikeWillGet = -40;  // a target already met: nothing to count
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  world.Step(6);
  EXPECT_EQ(Data::shared.LikeNum, 7);
  EXPECT_EQ(ui->FinishGame_LikeNumForLevelDisplay, 0);
}

TEST_F(UIControlTest, NumberKeysActOnPlayOnlyWhilePlayIsShownAndLeaveTheFinishWhole) {
  Build();
  const int& skips = flow->skips;
  // The release gets a frame of its own, so every tap is a fresh key press and none runs into the
  // next.
  auto tap = [&](engine::Key key) {
    engine::Input::KeyDown(key);
    world.StepFrames(1);
    engine::Input::KeyUp(key);
    world.StepFrames(1);
  };
  UIControl::shared.FinishGame_LikeWillGet = 400;
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  while (UIControl::shared.FinishGame_ActionNum < 4) world.StepFrames(1);
  for (engine::Key key : {engine::Key::Alpha3, engine::Key::Alpha4, engine::Key::Alpha5, engine::Key::Alpha6})
    tap(key);
  // A button sent in by one of the taps would have finished its move by now, so finding it at its
  // parked place shows that no move was started.
  world.Step(0.6);
  EXPECT_EQ(Pair(), "FinishGame/InGame");
  EXPECT_EQ(At(ui->UI_NextFingerBtn.Get()), Xy(ui->v3_NextFingerBtn_Out)) << "play's buttons stay away";
  EXPECT_EQ(At(ui->UI_ShotBtn.Get()), Xy(ui->v3_ShotBtn_Out));
  EXPECT_EQ(skips, 0);
  // The count-up still reaches 400, so the taps neither restarted the finish nor cut it short.
  world.Step(4);
  EXPECT_EQ(ui->FinishGame_LikeNumForLevelDisplay, 400);

  // In play they act.
  Enter(Screen::InGame, Screen::InGame);
  tap(engine::Key::Alpha3);
  tap(engine::Key::Alpha6);
  world.Step(0.6);
  EXPECT_EQ(At(ui->UI_NextFingerBtn.Get()), Xy(ui->v3_NextFingerBtn_In));
  EXPECT_EQ(skips, 1);
  // The failing key comes last because it takes the screen out of play, where the other keys would
  // no longer act.
  tap(engine::Key::Alpha5);
  EXPECT_EQ(Pair(), "FailedGame/InGame");
}

// Over a finger change the keys would offer the next finger, the shot or the try-again for a finger
// not yet in place; the skip is still asked for, and the level controller holds it until the change
// has ended.
TEST_F(UIControlTest, NumberKeysWaitForPlayAtRest) {
  Build();
  auto tap = [&](engine::Key key) {
    engine::Input::KeyDown(key);
    world.StepFrames(1);
    engine::Input::KeyUp(key);
    world.StepFrames(1);
  };
  Enter(Screen::InGame, Screen::InGame);
  // The screen pair still says play; only the level controller's answer differs, so the results
  // below depend on that answer and not on the state.
  flow->atRest = false;
  for (engine::Key key : {engine::Key::Alpha2, engine::Key::Alpha3, engine::Key::Alpha4, engine::Key::Alpha5,
                          engine::Key::Alpha6})
    tap(key);
  world.Step(0.6);
  // Alpha2 is the key that asks for the next-step tips. The flag staying false shows that the key
  // was dropped, and the same key sets it once play is at rest.
  EXPECT_FALSE(UIControl::shared.InGame_NextStepTips);
  EXPECT_EQ(At(ui->UI_NextFingerBtn.Get()), Xy(ui->v3_NextFingerBtn_Out));
  EXPECT_EQ(At(ui->UI_ShotBtn.Get()), Xy(ui->v3_ShotBtn_Out));
  EXPECT_EQ(Pair(), "InGame/InGame");
  EXPECT_EQ(flow->skips, 1);

  // The keys dropped above were not saved up: the finger and shot buttons were still parked after
  // 0.6 s, and it takes new taps to make anything happen.
  flow->atRest = true;
  tap(engine::Key::Alpha2);
  tap(engine::Key::Alpha4);
  world.Step(0.6);
  EXPECT_TRUE(UIControl::shared.InGame_NextStepTips);
  EXPECT_EQ(At(ui->UI_ShotBtn.Get()), Xy(ui->v3_ShotBtn_In));
}

TEST_F(UIControlTest, TallScreensMoveTheShownPlacesOnceAndOthersKeepThem) {
  struct Case {
    int width, height;
    Vec2 level, start, nextFinger;
    float offset;
  };
  // At 2160 the offset is 90: the level tag goes from -118 to -208 and the next-finger button from
  // 310 to 400. The start button moves by 126, from -154 to -28, so its shift is larger than the
  // offset itself. The 1920 row gives the unshifted places.
  for (const Case& c : {Case{1080, 2160, {0, -208}, {-4, -28}, {0, 400}, 90},
                        Case{1080, 1920, {0, -118}, {-4, -154}, {0, 310}, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The state shared by the class is reset before each new interface. The tall row comes first,
    // so anything it left behind would show in the row that expects no offset.
    UIControl::ResetClassState();
    Build(c.width, c.height);
    EXPECT_EQ(ui->UIPosOffset, c.offset);
    EXPECT_EQ(Xy(ui->V3_Level_In), c.level);
    EXPECT_EQ(Xy(ui->V3_StartBtn_In), c.start);
    EXPECT_EQ(Xy(ui->v3_NextFingerBtn_In), c.nextFinger);
    EXPECT_EQ(Xy(ui->V3_Level_Out), Vec2(0, 260)) << "parked places never move";
    EXPECT_EQ(At(ui->UI_BigBubble.Get()), Vec2(0, -c.offset));
    EXPECT_EQ(At(ui->UI_BubbleBundle.Get()), Vec2(0, -c.offset));
  }
}

TEST_F(UIControlTest, TheBookPanelParksOneCanvasWidthRight) {
  // The canvas is wider than the screen on purpose: 1200 against 1080 shows that the parking place
  // follows the canvas width and not the pixel width.
  Build(1080, 1920, 1200);
  EXPECT_EQ(At(ui->BookPanel.Get()), Vec2(1200, 0));
  EXPECT_EQ(ui->V3_Book_INMAX, Vec3(-1200, 0, 0));
  ui->Btn_Collection();
  world.Step(0.4);
  // The book moves left by the same 1200 that the panel is parked to the right, so the two
  // distances cancel and the panel comes into view. If one changes, the other must follow.
  EXPECT_EQ(At(ui->UI_Book.Get()), Vec2(-1200, 0));
}

TEST_F(UIControlTest, SkinButtonsMarkTheirChoiceAndStoreIt) {
  Build();
  ui->Btn_HandColor_Select3();
  EXPECT_EQ(ui->UI_ColorBtnS3->GetColor().a, 1);
  EXPECT_EQ(ui->UI_ColorBtnS1->GetColor().a, 0);
  EXPECT_EQ(Data::shared.HandSkinSelect, 3);
  // The default passed here is 1, so reading 3 proves that the choice was really written.
  EXPECT_EQ(engine::Prefs::GetInt("HandSkinSelect", 1), 3);
}

TEST_F(UIControlTest, TheShotButtonParkedWhileItStillComesInStaysParked) {
  // The shot taken while the button still comes in parks it for the finish screen.
  Build();
  for (const bool readyForPlay : {false, true}) {
    ui->CanBeShot();
    // The cut at 0.2 s falls while the button is still on its way in, so the parking call has to
    // win over a move that is already running.
    world.Step(0.2);
    if (readyForPlay) {
      ui->InGameReady();
    } else {
      ui->OffShot();
    }
    // A full second gives the earlier move time to end. If it had been left running beside the
    // exit, it could still pull the button back to its shown place.
    world.Step(1);
    EXPECT_EQ(At(ui->UI_ShotBtn.Get()), Xy(ui->v3_ShotBtn_Out)) << (readyForPlay ? "InGameReady" : "OffShot");
  }
}

TEST_F(UIControlTest, TheFinishScreensHeavyPulsesFollowTheVibrationSetting) {
  Build();
  // The pulse record is not part of the interface, so it is emptied first and the zero below
  // counts this test's finish alone.
  engine::Haptics::ClearPulses();
  Data::Setting_Vibration(false);
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  world.Step(5);
  EXPECT_EQ(engine::Haptics::Count(engine::HapticImpact::Heavy), 0);
  Data::Setting_Vibration(true);
  // The same finish is run again with the setting on. No second clearing is needed, because the
  // silent run has just been shown to leave the count at 0.
  Enter(Screen::InGame, Screen::InGame);
  ui->Btn_Shot();
  world.Step(5);
  EXPECT_GE(engine::Haptics::Count(engine::HapticImpact::Heavy), 6)
      << "five at the celebration, one per count";
}

}  // namespace
