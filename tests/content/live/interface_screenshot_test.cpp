// The interface draws headless on the GPU: each screen is staged as the screen state machine
// leaves it, drawn, checked at a few points and written as a PNG for people to look at (into
// $NAIL_SCREENSHOT_DIR, or "interface_screenshots" beside the content folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/content/live/interface_testing.h"

namespace content::testing {
namespace {

using namespace engine;

// Takes the first of three places that applies; a variable that is set but empty counts as not
// set. With NAIL_CONTENT_DIR at "/data/content" the pictures go to "/data/interface_screenshots",
// beside the content and not in it.
std::filesystem::path ShotFolder() {
  if (const char* dir = std::getenv("NAIL_SCREENSHOT_DIR"); dir && *dir) return dir;
  if (const char* content = std::getenv("NAIL_CONTENT_DIR"); content && *content)
    return std::filesystem::path(content).parent_path() / "interface_screenshots";
  return std::filesystem::temp_directory_path() / "interface_screenshots";
}

// One picture to take: the stage to set, what to open over it, and where to look for which colour
// afterwards. The name becomes part of both the file name and the test name.
struct Shot {
  const char* name;
  Stage stage;
  // May be null when the stage alone is the picture, so the caller tests it before the call.
  std::function<void(LiveInterface&, InterfaceFixture&)> extra;  // opens a panel over the stage
  const char* probe;  // an element whose face must show its own colour family
  bool (*looksRight)(Color);
};

// The colour checks are loose ranges, not exact values, so shading and smoothing on a button's
// face do not fail them. Rosy needs strong red with green held below 0.75; Sky and Minty need blue
// or green to lead red by more than 0.2.
bool Rosy(Color c) { return c.r > 0.75f && c.g < 0.75f; }
bool Sky(Color c) { return c.b > c.r + 0.2f; }
bool Minty(Color c) { return c.g > c.r + 0.2f; }
bool Bright(Color c) { return c.r > 0.85f && c.g > 0.75f; }

const std::vector<Shot>& Shots();

// The normal page as the book fills it: levels 1 to 4 open, 5 and 6 still locked.
void FillBookPage(LiveInterface& ui) {
  // The unlock buttons do not belong to the normal page that is staged here.
  ui.UI_SpecialBtnGroup->GetGameObject()->SetActive(false);
  const Vec2 origin = ui.BookBox->GetRectTransform()->AnchoredPosition();
  // Cells go two to a row, 485 apart, and rows go downwards, so y falls. Integer division gives
  // the row: k = 4 lands at (485, -485) from the origin and k = 5 at (0, -970).
  for (int k = 1; k <= 6; ++k) {
    GameObject* cell = Instantiate(Resources::Load<ObjectTemplate>("LevelView"), ui.PanelTransform.Get());
    RectTransform::Of(cell->GetTransform())
        ->SetAnchoredPosition(origin + Vec2{485.0f * ((k - 1) % 2), -485.0f * ((k - 1) / 2)});
    const bool open = k <= 4;
    // Open and locked cells differ in three things that must agree: an open cell has this image
    // on, an empty label and its own picture; a locked one has the image off and a label such as
    // "Level 5".
    cell->GetTransform()->Find("Image")->GetGameObject()->GetComponent<Image>()->SetEnabled(open);
    cell->GetTransform()
        ->Find("Txt_Level")
        ->GetGameObject()
        ->GetComponent<Text>()
        ->SetText(open ? "" : "Level " + std::to_string(k));
    if (open) {
      auto picture = Resources::Load<Texture2D>("Icon/0/L" + std::to_string(k) + "_Book");
      cell->GetTransform()->Find("RawImage")->GetGameObject()->GetComponent<RawImage>()->SetTexture(picture);
    }
  }
}

// The parameter holds an index into Shots() and not the row itself. There is no SetUp here, so the
// test body must call Build before it touches the interface.
class ScreenshotTest : public InterfaceFixture,
                       public ::testing::WithParamInterface<std::tuple<ScreenSize, int>> {
 protected:
  // Reads a single pixel of the frame last drawn, so it is meaningful only after RenderFrame. A
  // failed read gives a default Color, and the fraction of a pixel in the position is cut off.
  Color PixelAt(Vec2 p) {
    std::vector<uint8_t> px;
    if (!Renderer::Current().ReadFramePixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, px))
      return {};
    return Color::FromBytes(px[0], px[1], px[2], px[3]);
  }

  // What the live game would have put in: a design preview, a photo, counters.
  void FillSampleContent() {
    // A picture that does not load leaves the element as it was built, with no null texture set.
    if (auto preview = Resources::Load<Texture2D>("icon/0/L3_Icon")) ui_.UI_PreImg->SetTexture(preview);
    if (auto photo = Resources::Load<Texture2D>("Icon/0/L3_Book")) ui_.rawImage->SetTexture(photo);
    ui_.txt_Poster->SetText("Sunny checks for a <color=#E0457B>picnic</color> day");
    ui_.UIText_LikeNum->SetText("12.3K");
    ui_.UIText_BookLikeNum->SetText("12.3K");
    ui_.UIText_LikeNumForLevel->SetText("356");
    ui_.UI_LevelNum->SetText("LEVEL 3");
  }
};

// The list is built on the first call and lives until the program ends, so references to its rows
// stay valid. The tests pick rows by position, so a new row gets its test for each screen without
// further changes.
const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots = {
      {"menu", Stage::Menu, nullptr, "UIText_StartBtn", Rosy},
      {"play", Stage::Play, nullptr, "UI_Tips", Minty},
      {"failure", Stage::Failure, nullptr, "UI_TryAgainBtn", Rosy},
      {"finish", Stage::Finish, nullptr, "UI_LikeNumX2Btn", Sky},
      {"book", Stage::Menu,
       [](LiveInterface& ui, InterfaceFixture&) {
         // Moves the strip left by one canvas width, read from the canvas because it can be wider
         // than the design on some screens.
         ui.UI_Book->SetAnchoredPosition({-ui.MainCanvas->GetRect().width, 0});
         FillBookPage(ui);
       },
       "NormalTab", Bright},
      {"settings", Stage::Menu,
       [](LiveInterface& ui, InterfaceFixture&) {
         ui.UI_SettingBG->GetRectTransform()->SetAnchoredPosition({-540, 0});
       },
       "PrivacyButton", [](Color c) { return c.b > c.g; }},
      {"daily", Stage::Menu,
       [](LiveInterface& ui, InterfaceFixture&) {
         // The third day: two collected, today's lit.
         ui.UI_DailyModel->SetActive(true);
         ui.UI_DRGetBtn->GetGameObject()->SetActive(true);
         // Indices are one below the day, so UI_D_L[0] belongs to day one and UI_D_L[2] to day
         // three.
         ui.UI_D_L[0]->SetEnabled(false);
         ui.UI_D_D[0]->SetEnabled(true);
         ui.UI_D_D[1]->SetEnabled(true);
         ui.UI_D_L[2]->SetEnabled(true);
       },
       "UI_DRDoubleBtn", Sky},
      {"offline", Stage::Menu,
       [](LiveInterface& ui, InterfaceFixture&) {
         ui.UI_OfflineModel->SetActive(true);
         ui.UIText_ORCanGet->SetText("\u00d7 260");
       },
       "UI_ORDoubleBtn", Sky},
      {"consent1", Stage::Menu, [](LiveInterface& ui, InterfaceFixture&) { ui.GDPRView->SetActive(true); },
       "GDPR_AcceptBtn", Rosy},
      {"consent3", Stage::Menu,
       [](LiveInterface& ui, InterfaceFixture&) {
         ui.GDPRView->SetActive(true);
         // The first page is the one on at the start, so it is turned off before the third,
         // View[2], is turned on; otherwise both would be drawn.
         ui.View[0]->SetActive(false);
         ui.View[2]->SetActive(true);
         // The two looks of the switch are flipped together, which keeps exactly one of them
         // showing.
         ui.BtnAdsObj->SetActive(false);
         ui.BtnAdsUnObj->SetActive(true);
       },
       "GDPR_SaveBtn", Rosy},
  };
  return shots;
}

TEST_P(ScreenshotTest, DrawsTheScreenAsStaged) {
  const auto& [screen, index] = GetParam();
  const Shot& shot = Shots()[index];
  Build(screen.width, screen.height);
  // Without a GPU the test is skipped, not failed, and nothing below this line runs.
  if (!InstallHeadlessRenderer()) GTEST_SKIP() << "no GPU";
  GameObject* camera = world_.Create("MainCamera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(236, 214, 222));
  FillSampleContent();
  // The order matters: the stage is set first, the extra step then opens its panel over it, and
  // the layout runs last so that both the drawing and the probe's extent use the final places.
  StageScreen(shot.stage);
  if (shot.extra) shot.extra(ui_, *this);
  Layout();
  Renderer::Current().RenderFrame();

  const std::filesystem::path file =
      ShotFolder() / (std::string("interface_") + shot.name + "_" + screen.name + ".png");
  // Saved before the colour is checked, so a picture with the wrong colour is still on disk to
  // look at.
  ASSERT_TRUE(SaveScreenshot(file)) << file;
  // Looked at above its caption, in the upper part of its face.
  const engine::Rect face = DrawnExtent(shot.probe, false);
  // Screen y grows upwards, so 0.8 of the height is near the top: a face from y = 100 with height
  // 200 is read at 260.
  const Color seen = PixelAt({face.Center().x, face.y + face.height * 0.8f});
  EXPECT_TRUE(shot.looksRight(seen)) << shot.probe << " shows " << seen.r << ", " << seen.g << ", " << seen.b;
  // Nothing complained while building and drawing (a missing picture, a missing font).
  for (const auto& entry : Log::Entries()) EXPECT_EQ(entry.level, LogLevel::Info) << entry.text;
}

// Every screen is combined with every row of Shots(), and each pair is a test of its own.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Range(0, static_cast<int>(Shots().size()))),
                         [](const ::testing::TestParamInfo<std::tuple<ScreenSize, int>>& info) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // wants them unique, so the names of shots and screens must keep to
                           // that.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  Shots()[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace content::testing
