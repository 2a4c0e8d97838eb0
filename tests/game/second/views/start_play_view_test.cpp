// The home screen's counters, level and skin choice; the play view across five fingers.
#include "game/second/views/start_view.h"

#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/view_seams.h"
#include "game/services/facebook_manager.h"
#include "game/shared/stored_settings.h"
#include "sdk/event_log.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using views_testing::ViewsTest;

class StartViewTest : public ViewsTest {
 protected:
  void Prepare() override {
    StoredSettings::Set(progress_keys::kLevelUnlock, 7);
    StoredSettings::Set(progress_keys::kGold, 120);
  }
};

struct HandLog : ViewHandCalls {
  int* confirms;
  int* changes;
  HandLog(int* c, int* f) : confirms(c), changes(f) {}
  void ConfirmHandColor() override { ++*confirms; }
  void ChangeFinger() override { ++*changes; }
};

TEST_F(StartViewTest, ShowsTheNextNormalLevelAndFollowsGoldAndStars) {
  StartView& start = *StartView::Instance;
  EXPECT_EQ(start._levelType, 1);
  EXPECT_EQ(start._levelIndex, 7) << "GetNextNormalLevel";
  EXPECT_EQ(start.GoldTxt->GetText(), "120");
  EXPECT_EQ(start.StarTxt->GetText(), "0");
  DataManager::Instance().ChangeGold(-20);
  DataManager::Instance().SetStar(45);
  EXPECT_EQ(start.GoldTxt->GetText(), "100");
  EXPECT_EQ(start.StarTxt->GetText(), "45");
}

TEST_F(StartViewTest, ChoosingASkinShowsOnlyItsElementsStoresItAndReskinsTheHand) {
  int confirms = 0, changes = 0;
  ViewSeams::SetHand(std::make_unique<HandLog>(&confirms, &changes));
  Tap("HandColor3");
  StartView& start = *StartView::Instance;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(start.SelectHandColorArray[i]->ActiveSelf(), i == 2);
    EXPECT_EQ(start.HandColorBackObjArray[i]->ActiveSelf(), i == 2);
    EXPECT_EQ(start.HandColorFrontObjArray[i]->ActiveSelf(), i == 2);
  }
  EXPECT_EQ(StoredSettings::Get(stored::kHandSkinSelect), 3);
  EXPECT_EQ(confirms, 1);
  start.OnClickSelectHandColor(4);
  EXPECT_EQ(DataManager::Instance().HandSkinSelect(), 3) << "no fourth skin";
}

TEST_F(StartViewTest, StartHidesTheHomePartButKeepsTheView) {
  Tap("StartBtn");
  EXPECT_TRUE(StartView::Instance->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(StartView::Instance->NeedHideObj->ActiveSelf());
}

// Every text of the home screen, the bottom bar's captions included, lies whole on the screen.
TEST_F(StartViewTest, EveryTextLiesWithinTheScreen) {
  const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  for (engine::Text* text : StartView::Instance->GetGameObject()->GetComponentsInChildren<engine::Text>()) {
    engine::Vec2 corners[4];
    engine::RectTransform::Of(text->GetGameObject()->GetTransform())->GetScreenCorners(corners);
    for (const engine::Vec2& c : corners) {
      EXPECT_TRUE(c.x >= 0 && c.x <= w && c.y >= 0 && c.y <= h)
          << text->GetGameObject()->Name() << " reaches (" << c.x << ", " << c.y << ")";
    }
  }
}

class PlayViewTest : public ViewsTest {
 protected:
  void Play() {
    bool open = false;
    levels = world.Create("PaintAssets")->AddComponent<PaintAssetBundleMananger>();
    levels->Init();
    levels->LoadPaintAssetBundle(1, 3, [&] { open = true; });
    ASSERT_TRUE(world.StepUntil([&] { return open; }));
    ViewSeams::SetHand(std::make_unique<HandLog>(&confirms, &changes));
    StartView::Instance->OnClickStartGame();
    PlayView::Instance->Show();
  }
  PaintAssetBundleMananger* levels = nullptr;
  int confirms = 0, changes = 0;
};

TEST_F(PlayViewTest, MarkersPreviewsAndButtonsAcrossFiveFingersThroughTheBox) {
  Play();
  PlayView& play = *PlayView::Instance;
  for (int finger = 1; finger <= 5; ++finger) {
    SCOPED_TRACE(finger);
    EXPECT_EQ(play._progressIndex, finger);
    for (int m = 0; m < 5; ++m) EXPECT_EQ(play.ProgressObjArray[m]->ActiveSelf(), m == finger - 1);
    EXPECT_EQ(play.PreviewImg->GetSprite(), levels->GetSprite("preview" + std::to_string(finger)));
    EXPECT_NE(play.PreviewImg->GetSprite(), nullptr);
    play.ShowNextFingerOrPhoto();
    EXPECT_EQ(play.NextFingerBtnObj->ActiveSelf(), finger < 5);
    EXPECT_EQ(play.PhotoBtnObj->ActiveSelf(), finger == 5);
    Tap(finger < 5 ? "NextFingerBtn" : "PhotoBtn");
    EXPECT_TRUE(Shown(BoxRewardView::Instance.Get())) << "the box comes between fingers";
    Tap("PlayView");  // a press on the play view behind the box does nothing
    world.Step(0.6);
    Tap(BoxRewardView::Instance->OpenBtnObj->ActiveSelf() ? BoxRewardView::Instance->OpenBtnObj.Get()
                                                           : BoxRewardView::Instance->NextBtnObj.Get());
    if (Shown(BoxRewardOpenView::Instance.Get())) Tap("OpenBtn");
    world.StepFrames(2);
  }
  EXPECT_EQ(changes, 4);
  EXPECT_FALSE(Shown(&play)) << "after the thumb the level is over";
  EXPECT_FALSE(Shown(StartView::Instance.Get()));
}

TEST_F(PlayViewTest, FingerStepsAreReportedToLevel14Only) {
  FacebookManager::shared.IsInitSuccess = true;  // the social service started
  Play();
  const size_t before = sdk::EventLog::Find("Facebook", "LevelProgress").size();
  EXPECT_GE(before, 1u) << "finger 1 of level 1";
  DataManager::Instance().SetLevel(14);
  PlayView::Instance->ChangeProgress();
  DataManager::Instance().SetLevel(15);
  PlayView::Instance->ChangeProgress();
  const auto events = sdk::EventLog::Find("Facebook", "LevelProgress");
  ASSERT_EQ(events.size(), before + 1) << "level 15 sends nothing";
  EXPECT_EQ(events.back().params.at("step"), "14_2");
}

TEST_F(PlayViewTest, TheWheelShowsTheFingersStepsAndItsButtonTurnsItOn) {
  Play();
  PlayView& play = *PlayView::Instance;
  ASSERT_TRUE(play.PlayToolStep) << "the template gives the view its wheel";
  play.SetTotalStep(3);  // clipping and two layers
  const auto& bubbles = play.PlayToolStep->BubbleImgArray;
  ASSERT_EQ(bubbles.size(), 4u);
  for (size_t b = 0; b < bubbles.size(); ++b) EXPECT_EQ(Shown(bubbles[b].Get()), b < 3) << b;
  engine::GameObject* button = play.PlayToolStep->NextStepBtnObj.Get();
  EXPECT_FALSE(Shown(button)) << "offered only when a step is done";
  play.PlayToolStep->ShowNextStepBtn();
  ASSERT_TRUE(Shown(button));
  Tap(button);
  EXPECT_EQ(play.PlayToolStep->_step, 1);
  EXPECT_FALSE(Shown(button));
  play.ShowOrHideInFail(true);
  EXPECT_EQ(play.PlayToolStep->_step, 0) << "a retried finger starts its wheel again";
}

// The rows along the screen's edges follow the screen fit: on the design's screen they lie where
// the layouts place them, and on a tall one at the screen's edges less the tall-screen insets
// (90 at the top, 75 at the bottom), measured on the screen as the player sees them.
class ScreenFitTest : public ViewsTest, public ::testing::WithParamInterface<int> {
 protected:
  void Prepare() override { engine::Screen::SetSize(1080, GetParam()); }
};

TEST_P(ScreenFitTest, TheViewsRowsLieTheirInsetsFromTheScreensEdges) {
  const bool tall = GetParam() == 2340;
  const float topInset = tall ? 90 : 0, bottomInset = tall ? 75 : 0;
  struct Row {
    const char* view;
    const char* element;
    bool top;
    float fromEdge;  // the design's distance of its centre from the top or bottom edge
  };
  const Row rows[] = {
      {"StartView", "GoldTxtBadge", true, 90}, {"StartView", "Title", true, 300},
      {"StartView", "StartBtn", false, 330},   {"StartView", "BottomObj", false, 150},
      {"PlayView", "Progress", true, 195},     {"PlayView", "SkipBtn", true, 300},
      {"PlayView", "PhotoBtn", false, 190},    {"PlayView", "NextFingerBtn", false, 360},
      {"EndView", "Title", true, 190},         {"EndView", "NextBtn", false, 130},
  };
  PlayView::Instance->Show();
  EndView::Instance->Show(nullptr);
  world.StepFrames(3);
  Layout();
  const float h = static_cast<float>(engine::Screen::Height());
  for (const Row& row : rows) {
    engine::GameObject* o = FindIn(Find(row.view)->GetTransform(), row.element);
    ASSERT_NE(o, nullptr) << row.element;
    const float y = engine::testing::ScreenCentreOf(*o).y;
    if (row.top) {
      EXPECT_NEAR(h - y, row.fromEdge + topInset, 0.5f) << row.view << "/" << row.element;
    } else {
      EXPECT_NEAR(y, row.fromEdge + bottomInset, 0.5f) << row.view << "/" << row.element;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenFitTest, ::testing::Values(1920, 2340));

}  // namespace
