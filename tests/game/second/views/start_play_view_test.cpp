// The home screen's counters, level and skin choice; the play view across five fingers.
#include "game/second/views/start_view.h"

#include "engine/core/screen.h"
#include "engine/platform/haptics.h"
#include "engine/ui/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/render/camera.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/view_seams.h"
#include "game/second/views/view_util.h"
#include "game/services/gdpr_view.h"
#include "game/services/set_view.h"
#include "game/shared/player_settings.h"
#include "game/shared/stored_settings.h"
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
  // A new total is counted to, not jumped to: on the way the label reads a number between the two.
  DataManager::Instance().ChangeGold(2000);
  DataManager::Instance().SetStar(45);
  EXPECT_EQ(start.GoldTxt->GetText(), "120") << "not yet moved";
  world.Step(views::kCounterSeconds / 4);
  const int goldOnTheWay = std::stoi(start.GoldTxt->GetText());
  EXPECT_GT(goldOnTheWay, 120);
  EXPECT_LT(goldOnTheWay, 2120);
  // A change while counting goes on from where the label stands, and ends on the total exactly.
  DataManager::Instance().ChangeGold(-20);
  world.Step(views::kCounterSeconds / 4);
  EXPECT_GE(std::stoi(start.GoldTxt->GetText()), goldOnTheWay) << "no jump back to the old total";
  world.Step(views::kCounterSeconds);
  EXPECT_EQ(start.GoldTxt->GetText(), "2100");
  EXPECT_EQ(start.StarTxt->GetText(), "45");
  // Hidden, a counter is written at once: there is nothing to watch.
  start.GetGameObject()->SetActive(false);
  DataManager::Instance().ChangeGold(5);
  EXPECT_EQ(start.GoldTxt->GetText(), "2105");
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

// The level is played under the start view: its home part and its bottom bar (collection,
// settings) go until the home screen comes back.
TEST_F(StartViewTest, StartHidesTheHomePartButKeepsTheView) {
  Tap("StartBtn");
  EXPECT_TRUE(StartView::Instance->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(StartView::Instance->NeedHideObj->ActiveSelf());
  EXPECT_FALSE(StartView::Instance->BottomObj->ActiveSelf());
  StartView::Instance->Show();
  EXPECT_TRUE(StartView::Instance->BottomObj->ActiveSelf());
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

// The gear opens the settings panel over the home screen (which takes no press while it is up),
// its switches show the stored settings and a press on one changes the setting; the close button
// takes the panel away, and the next opening reads the settings again.
TEST_F(StartViewTest, TheGearOpensTheSettingsPanelWhoseSwitchesChangeTheStoredSettings) {
  player_settings::SetSound(true);
  player_settings::SetVibration(false);
  SetView& panel = *StartView::Instance->SetPanel;
  EXPECT_FALSE(Shown(&panel));
  Tap("SetBtn");
  ASSERT_TRUE(Shown(&panel));
  EXPECT_TRUE(panel.SoundToggle->IsOn());
  EXPECT_FALSE(panel.VibrationToggle->IsOn());

  Tap("VibrationToggle");
  EXPECT_EQ(StoredSettings::Get(stored::kSettingVibration), 1);
  EXPECT_EQ(engine::Haptics::Count(engine::HapticImpact::Medium), 1) << "vibration on is felt once";
  Tap("SoundToggle");
  EXPECT_EQ(StoredSettings::Get(stored::kSettingSound), 0);

  Tap("StartBtn");
  EXPECT_TRUE(StartView::Instance->NeedHideObj->ActiveSelf()) << "the home screen took a press through the panel";
  Tap("SetCloseBtn");
  EXPECT_FALSE(Shown(&panel));
  player_settings::SetSound(true);
  Tap("SetBtn");
  EXPECT_TRUE(panel.SoundToggle->IsOn());
}

// Where consent applies, a returning player who left a consent off meets the question at start-up.
class StartViewConsentTest : public StartViewTest {
 protected:
  void Prepare() override {
    StartViewTest::Prepare();
    StoredSettings::Set(stored::kGDPRStatus, 1);
  }
  /// The advertising front as the start-up makes it; steps until its question is up.
  void StartFront() {
    Mediation().SetConsentRegion(sdk::ConsentRegion::Applies);
    ads = world.Create("ADSDK")->AddComponent<ADSDK>([](ADSDK& a) {
      a.GdprView = GDPRView::Instance;
      StartView::Instance->HandConsentEntries(a);
    });
    ASSERT_TRUE(world.StepUntil([] { return Shown(GDPRView::Instance.Get()); })) << "no consent question";
  }
  static int Stored() { return StoredSettings::Get(stored::kGDPRStatus); }
  static bool TipShown() { return StartView::Instance->GDPRTipObj->ActiveSelf(); }
};

// The answer kept as it was leaves the tip up; a press on the tip reopens the dialog on the
// switches, and turning the one left off on takes the tip away.
TEST_F(StartViewConsentTest, TheTipReopensTheConsentDialog) {
  StartFront();
  Tap("ChooseBtn");
  Tap("SaveBtn");
  Tap("ConfirmBtn");
  ASSERT_FALSE(Shown(GDPRView::Instance.Get()));
  EXPECT_EQ(Stored(), 1);
  ASSERT_TRUE(TipShown());

  Tap("GDPRTipObj");
  ASSERT_TRUE(Shown(GDPRView::Instance.Get()));
  EXPECT_TRUE(Shown(GDPRView::Instance->View3.Get()));
  EXPECT_TRUE(Shown(GDPRView::Instance->BtnSdkObj.Get()));
  Tap("BtnAdsUnObj");
  Tap("SaveBtn");
  EXPECT_FALSE(Shown(GDPRView::Instance.Get()));
  EXPECT_EQ(Stored(), 3);
  EXPECT_FALSE(TipShown());
}

// "Accept all" accepts all for a player who had left a consent off; the settings panel's privacy
// button opens the dialog over the panel, where a consent can be taken back.
TEST_F(StartViewConsentTest, AcceptAllAcceptsAllAndThePanelsPrivacyButtonReopensTheDialog) {
  StartFront();
  Tap("AcceptBtn");
  EXPECT_FALSE(Shown(GDPRView::Instance.Get()));
  EXPECT_EQ(Stored(), 3);
  EXPECT_FALSE(TipShown());

  Tap("SetBtn");
  Tap("PrivacyButton");
  ASSERT_TRUE(Shown(GDPRView::Instance.Get()));
  Tap("BtnAdsObj");
  Tap("SaveBtn");
  Tap("ConfirmBtn");
  EXPECT_EQ(Stored(), 1);
  EXPECT_TRUE(TipShown());
  EXPECT_TRUE(Shown(StartView::Instance->SetPanel.Get())) << "the panel stays under the dialog";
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

// The play view's top: the finger markers, the preview card, the skip offer and the hearts stand
// apart at every screen size.
class PlayTopTest : public ViewsTest, public ::testing::WithParamInterface<engine::Vec2> {
 protected:
  void Prepare() override {
    engine::Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  }
};

TEST_P(PlayTopTest, TheMarkersPreviewSkipAndHeartsDoNotOverlap) {
  PlayView::Instance->Show();
  world.StepFrames(2);
  Layout();
  const char* names[] = {"Progress", "PreviewCard", "SkipBtn", "Hearts"};
  engine::Rect rects[4];
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* o = FindIn(PlayView::Instance->GetTransform(), names[i]);
    ASSERT_NE(o, nullptr) << names[i];
    rects[i] = static_cast<engine::RectTransform*>(o->GetTransform())->ScreenRect();
  }
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      const engine::Rect& p = rects[a];
      const engine::Rect& q = rects[b];
      const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
      EXPECT_TRUE(apart) << names[a] << " and " << names[b];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Views, PlayTopTest,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& size) {
                           return std::to_string(static_cast<int>(size.param.x)) + "x" +
                                  std::to_string(static_cast<int>(size.param.y));
                         });

// The play view over a small rig: a camera looking down at the table as the game's does, the
// clippers with one blade, and a nail with one shell piece beside the rig on a finger of a hand.
class PlayToolsTest : public PlayViewTest {
 protected:
  void Rig() {
    Play();
    engine::GameObject* cam = world.Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->GetTransform()->SetPosition({0, 9, -7});
    cam->GetTransform()->SetEulerAngles({60, 0, 0});
    tools = world.Create("Rig")->AddComponent<PaintToolControl>();
    engine::GameObject* clipperObj = world.Create("Clipper", tools->GetTransform());
    tools->Clipper = clipperObj->AddComponent<Clipper>();
    engine::GameObject* blade = world.Create("Blade", clipperObj->GetTransform());
    tools->Clipper->TriggerPosTransArray.push_back(blade->GetTransform());
    engine::GameObject* nailObj = world.Create("Nail");
    auto* nail = nailObj->AddComponent<NailControl>();
    nail->NailShellControl = world.Create("Shell", nailObj->GetTransform())->AddComponent<NailShellControl>();
    engine::GameObject* piece = world.Create("Piece", nail->NailShellControl->GetTransform());
    piece->SetTag("NailShell");
    piece->AddComponent<engine::MeshCollider>()->SetSharedMesh(engine::Mesh::ParseObj(
        "v -0.1 0 -0.1\nv -0.1 0 0.1\nv 0.1 0 0.1\nvt 0 0\nvt 0 1\nvt 1 1\nf 1/1 2/2 3/3\n", "piece.obj"));
    hand = world.Create("Hand")->AddComponent<HandControl>();
    finger = world.Create("Finger")->AddComponent<FingerControl>();
    hand->_fingerControlList = {finger};
    HandControl::Instance = hand;
    tools->Init();
    tools->StartPaint();
    tools->SetTargetLook(nailObj->GetTransform(), nullptr, 1, nullptr);
    world.StepFrames(1);
  }
  PaintToolControl* tools = nullptr;
  HandControl* hand = nullptr;
  FingerControl* finger = nullptr;
};

// While the clippers work: a heart per hit point, the lost one greyed and shaking for a moment,
// and the glint where the blades cut; with the tools put away neither shows.
TEST_F(PlayToolsTest, HeartsAndTheGlintFollowTheClippers) {
  Rig();
  PlayView& play = *PlayView::Instance;
  ASSERT_TRUE(play.HeartsObj && play.CutMarkRect);
  EXPECT_TRUE(play.HeartsObj->ActiveInHierarchy());
  const engine::Rect mark = play.CutMarkRect->ScreenRect();
  const engine::Vec2 blades = *tools->WorkingPointOnScreen();
  EXPECT_NEAR(mark.x + mark.width / 2, blades.x, 1);
  EXPECT_NEAR(mark.y + mark.height / 2, blades.y, 1);

  auto heartAt = [&](int i) {
    return static_cast<engine::RectTransform*>(play.HeartImgArray[i]->GetGameObject()->GetTransform())->AnchoredPosition();
  };
  const engine::Vec2 rest = heartAt(2);
  tools->Clipper->_hp = 2;
  world.StepFrames(3);
  EXPECT_EQ(play.HeartImgArray[0]->GetColor(), engine::Color::White());
  EXPECT_NE(play.HeartImgArray[2]->GetColor(), engine::Color::White()) << "the lost heart greys";
  EXPECT_NE(heartAt(2).x, rest.x) << "and shakes";
  world.Step(PlayView::kShakeSeconds + 0.1);
  EXPECT_EQ(heartAt(2), rest) << "then stands still";

  tools->Hide();
  world.StepFrames(1);
  EXPECT_FALSE(play.HeartsObj->ActiveInHierarchy());
  EXPECT_FALSE(play.CutMarkRect->GetGameObject()->ActiveSelf());
}

// Until the player's first cut ever, a hand shows the drag from the glint onto the piece (not
// while the player drags); the first cut puts it away for good.
TEST_F(PlayToolsTest, TheFirstCutsHandShowsUntilTheFirstCutEver) {
  Rig();
  PlayView& play = *PlayView::Instance;
  ASSERT_TRUE(play.ClipHintRect);
  EXPECT_TRUE(play.ClipHintRect->GetGameObject()->ActiveSelf());
  world.Step(PlayView::kHintSeconds * 0.8);
  const engine::Rect at = play.ClipHintRect->ScreenRect();
  const engine::Vec2 piece = *tools->NearestUncutPiece(1e9f);
  EXPECT_NEAR(at.x + at.width / 2, piece.x, 2) << "the drag ends on the piece";
  EXPECT_NEAR(at.y + at.height / 2, piece.y, 2);
  world.Pointer().Press({900, 300});
  world.StepFrames(1);
  EXPECT_FALSE(play.ClipHintRect->GetGameObject()->ActiveSelf()) << "out of the way of a drag";
  world.Pointer().Release();
  world.StepFrames(1);
  finger->_nailShellDropCount = 1;
  world.StepFrames(1);
  EXPECT_FALSE(play.ClipHintRect->GetGameObject()->ActiveSelf());
  EXPECT_EQ(StoredSettings::Get(progress_keys::kClipHintDone), 1);
  finger->_nailShellDropCount = 0;  // a later finger, before its first cut
  world.StepFrames(1);
  EXPECT_FALSE(play.ClipHintRect->GetGameObject()->ActiveSelf()) << "never again";
}

}  // namespace
