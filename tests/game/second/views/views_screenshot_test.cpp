// Every view made through the factory from the packages, drawn headless on the GPU in a state a
// player meets it in, checked for its art at its main button and written as a PNG for people to
// look at (into $NAIL_SCREENSHOT_DIR, or "view_screenshots" beside the content folder).
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/result_view.h"
#include "game/second/views/small_views.h"
#include "game/second/views/start_view.h"
#include "game/services/gdpr_view.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using namespace engine;

// Takes the folder asked for, then one beside the content folder, then one in the system's
// temporary folder. A variable set to nothing counts as not set. With the content in /work/content
// the pictures go to /work/view_screenshots.
std::filesystem::path ShotFolder() {
  if (const char* dir = std::getenv("NAIL_SCREENSHOT_DIR"); dir && *dir) return dir;
  if (const char* content = std::getenv("NAIL_CONTENT_DIR"); content && *content)
    return std::filesystem::path(content).parent_path() / "view_screenshots";
  return std::filesystem::temp_directory_path() / "view_screenshots";
}

// `stage` is a plain function pointer, so its lambdas can capture nothing and reach the world
// through the fixture they are given. `name` goes into both the test's name and the file's name,
// so no two shots may share one.
struct Shot {
  const char* name;
  void (*stage)(views_testing::ViewsTest&);
  const char* probe;  // an element whose face must not be the background
};

std::shared_ptr<Texture2D> Photo() { return Resources::Load<Texture2D>("Icon/0/L3_Book"); }

// A stage begins with the views freshly made and only the home screen up, which is why the stages
// of the result and end pages hide it first.
const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots = {
      {"start", [](views_testing::ViewsTest&) {}, "StartBtn"},
      // As a player who left a consent off meets it.
      {"start_consent_tip", [](views_testing::ViewsTest&) { StartView::Instance->GDPRTipObj->SetActive(true); },
       "GDPRTipObj"},
      {"start_unlock_offer",
       [](views_testing::ViewsTest&) {
         StartView::Instance->SetImage(1, 9);
         StartView::Instance->ShowUnlockOffer(10);
       },
       "UnlockBtn"},
      {"play",
       [](views_testing::ViewsTest& t) {
         StartView::Instance->OnClickStartGame();
         PlayView::Instance->Show();
         PlayView::Instance->ChangeProgress();
         // Four steps fill the wheel, which has four bubbles.
         PlayView::Instance->SetTotalStep(4);
         PlayView::Instance->ShowNextFingerOrPhoto();
       },
       "NextFingerBtn"},
      {"result_stars",
       [](views_testing::ViewsTest& t) {
         StartView::Instance->Hide(false);
         ResultView::Instance->SetCompareImg(Resources::Load<Texture2D>("icon/0/L3_Icon"), Photo(), Photo());
         ResultView::Instance->Show(2, 0.4f, 100);
       },
       "StarBonusBtn"},
      {"result_gold",
       [](views_testing::ViewsTest& t) {
         StartView::Instance->Hide(false);
         ResultView::Instance->Show(3, 0, 120);
         // The doubling button comes only with the page's second step, so this view is drawn
         // twice: here, and in the stars shot that stops before the step.
         ResultView::Instance->OnClickNextStep();
       },
       "RewardGoldDoubel"},
      {"end",
       [](views_testing::ViewsTest& t) {
         StartView::Instance->Hide(false);
         EndView::Instance->Show(Photo());
         // Time runs on before the drawing, so the picture shows the page 2.2 seconds after it
         // opened and not in its first frame.
         t.world.Step(2.2);
       },
       "EndView/DoubleBtn"},
      {"fail", [](views_testing::ViewsTest&) { FailView::Instance->Show(); }, "RetryBtn"},
      {"confirm", [](views_testing::ViewsTest&) { ConfirmView::Instance->Show([](bool) {}); }, "YesBtn"},
      {"offline",
       [](views_testing::ViewsTest& t) {
         OfflineView::Instance->Show(180);
         t.world.Step(2.1);
       },
       "OfflineView/DoubleBtn"},
      {"daily",
       [](views_testing::ViewsTest& t) {
         DailyRewardManager::Instance().DailyCount = 3;
         DailyRewardView::Instance->Show();
       },
       "DailyRewardView/DoubleBtn"},
      {"no_video",
       [](views_testing::ViewsTest& t) {
         DailyRewardView::Instance->Show();
         DailyRewardView::Instance->OnClickDouble();  // no advertisement to show
       },
       "NoticeLine"},
      {"box",
       [](views_testing::ViewsTest& t) {
         PlayView::Instance->Show();
         BoxRewardView::Instance->Show();
         t.world.Step(0.6);
       },
       "BoxRewardView/NextBtn"},
      {"box_open", [](views_testing::ViewsTest&) { BoxRewardOpenView::Instance->Show(); }, "BoxRewardOpenView/OpenBtn"},
      {"collection",
       [](views_testing::ViewsTest&) {
         DataManager::Instance().SetLevelUnlock(5);
         BookPicView::Instance->Show();
       },
       "NormalTab"},
      {"collection_refused",
       [](views_testing::ViewsTest&) {
         BookPicView::Instance->Show();
         BookPicView::Instance->BookPicUnlockView->_cellList[2]->OnClickCell();  // locked level 3, high up
       },
       "NoticeLine"},
      {"collection_special",
       [](views_testing::ViewsTest&) {
         DataManager::Instance().ChangeGold(1000);
         BookPicView::Instance->Show();
         BookPicView::Instance->OnClickSpecial();
       },
       "SpecialTab"},
      {"consent", [](views_testing::ViewsTest&) { GDPRView::Instance->Show([](bool) {}, true); }, "AcceptBtn"},
      {"consent_choose",
       [](views_testing::ViewsTest&) {
         GDPRView::Instance->Show([](bool) {}, true);
         // SaveBtn is on the dialog's third page, so the stage turns to it directly instead of
         // pressing through the first.
         GDPRView::Instance->OnClickNext(3);
       },
       "SaveBtn"},
      {"settings", [](views_testing::ViewsTest&) { StartView::Instance->OnClickSet(); }, "CommentButton"},
  };
  return shots;
}

class ViewShotTest : public views_testing::ViewsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ViewShotTest, DrawsTheViewWithItsArt) {
  const Shot& shot = Shots()[GetParam()];
  // Comes before the camera and the stage, so a machine without a GPU skips the test instead of
  // failing it.
  if (!InstallHeadlessRenderer()) GTEST_SKIP() << "no GPU";
  GameObject* camera = world.Create("MainCamera");
  camera->SetTag("MainCamera");
  const Color background = Color::FromBytes(236, 214, 222);
  camera->AddComponent<Camera>()->SetBackgroundColor(background);
  bool open = false;
  auto* levels = world.Create("PaintAssets")->AddComponent<PaintAssetBundleMananger>();
  levels->Init();
  levels->LoadPaintAssetBundle(1, 3, [&] { open = true; });
  // The level opens over some frames, and the play view takes its preview from it. Waiting here
  // also keeps `open` alive until the callback has written to it.
  ASSERT_TRUE(world.StepUntil([&] { return open; }));
  shot.stage(*this);
  world.StepFrames(1);
  // The order matters: the frame lets the views update after the stage, Layout then places their
  // elements, and only after that are they drawn and probed.
  Layout();
  Renderer::Current().RenderFrame();
  const std::filesystem::path file = ShotFolder() / (std::string("view_") + shot.name + ".png");
  std::filesystem::create_directories(file.parent_path());
  // Saved before the probe is checked, so a shot that fails below still leaves its picture to look
  // at.
  ASSERT_TRUE(SaveScreenshot(file)) << file;
  // "View/Element" looks inside that view: several views have a part of the same name.
  const std::string_view path = shot.probe;
  // In "EndView/DoubleBtn" the slash is at 7: the first 7 characters name the view, and the text
  // from 8 on names the element. A probe without a slash is looked up by its name alone.
  const size_t slash = path.find('/');
  GameObject* probe = slash == std::string_view::npos
                          ? Find(path)
                          : FindIn(Find(path.substr(0, slash))->GetTransform(), path.substr(slash + 1));
  ASSERT_TRUE(Shown(probe)) << shot.probe;
  const Vec2 at = engine::testing::ScreenCentreOf(*probe);
  std::vector<uint8_t> px;
  // Reads a single pixel, 20 above the centre, as y grows upwards here. The element must reach
  // that far and be painted there, or the pixel shows what lies behind it.
  ASSERT_TRUE(Renderer::Current().ReadFramePixels(static_cast<int>(at.x), static_cast<int>(at.y + 20), 1, 1, px));
  const Color seen = Color::FromBytes(px[0], px[1], px[2], px[3]);
  // The differences of the three channels are added up. White against this background differs by
  // 19 + 41 + 33 = 93 steps of 255, about 0.36, which is well over the limit of 0.1.
  EXPECT_GT(std::abs(seen.r - background.r) + std::abs(seen.g - background.g) + std::abs(seen.b - background.b),
            0.1f)
      << shot.probe << " shows the background";
  // Reads the log as a whole, so a complaint from making the views or loading the level fails the
  // shot as well as one from drawing it.
  for (const auto& entry : Log::Entries()) {
    EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
    // Every plate and picture a view shows comes drawn with the content, not at start-up.
    EXPECT_EQ(entry.text.find("is missing from the content"), std::string::npos) << entry.text;
  }
}

// The indices run from 0 to 19 for the 20 shots, and a shot added to the table is drawn without a
// change here.
INSTANTIATE_TEST_SUITE_P(Views, ViewShotTest, ::testing::Range(0, static_cast<int>(Shots().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return Shots()[info.param].name; });

}  // namespace
