// The live scene built headless as the game builds it: the logo plays, the menu comes in, and a
// tap on the start button's place on the screen, through the pointer input a player uses, takes
// the interface to the play screen with the first finger's tag lit; a tap while the menu still
// comes in is kept until it is at rest, one during the logo or a second one starts nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "content/live/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "tests/content/live/interface_testing.h"
#include "tests/support/screen_press.h"
#include "tests/support/test_world.h"

namespace content {
namespace {

using engine::Vec2;

using testing::ScreenCentre;

Vec2 At(const engine::Component* element) {
  return engine::RectTransform::Of(element->GetGameObject()->GetTransform())->AnchoredPosition();
}

TEST(LiveInterfaceTest, TheStartButtonTappedAfterTheMenuCameInLeadsToPlayWithFingerOneIn) {
  engine::testing::TestWorld world;
  // A player past the first day, back on the same day: no reward panel covers the menu.
  engine::Prefs::SetInt("DailyCount", 2);
  RegisterContentKinds();
  LiveScene scene = BuildLiveScene();
  UIControl* ui = scene.ui.UIControl->GetComponent<UIControl>();
  ASSERT_NE(ui, nullptr);
  int starts = 0, menuAtStart = -1;
  const std::shared_ptr<UiLevelFlow> levelController = UiSeams::LiveLevelFlow();
  ASSERT_TRUE(levelController) << "the scene connects the start button to the level controller";
  // Counts the start button's calls on the way to the scene's level controller.
  struct Watched : UiLevelFlow {
    Watched(std::shared_ptr<UiLevelFlow> live, int& starts, int& menuAtStart)
        : live(std::move(live)), starts(starts), menuAtStart(menuAtStart) {}
    void BackToPlay() override {
      ++starts;
      menuAtStart = Data::shared.isMenu;
      live->BackToPlay();
    }
    std::shared_ptr<UiLevelFlow> live;
    int& starts;
    int& menuAtStart;
  };
  UiSeams::SetLevelFlow(std::make_shared<Watched>(levelController, starts, menuAtStart));
  const auto pair = [] { return std::string(UIControl::ScreenName(UIControl::shared.UIState)) + "/" + std::string(UIControl::ScreenName(UIControl::shared.UIWanna)); };

  world.Step(0.5);
  EXPECT_EQ(UIControl::Instance.Get(), ui);
  EXPECT_EQ(pair(), "LogoPage/MainMenu");
  EXPECT_FLOAT_EQ(scene.ui.LOGO->GetColor().a, 1) << "the logo holds for a second";
  const Vec2 start = ScreenCentre(scene.ui.UIText_StartBtn.Get());
  engine::testing::TapScreen(world, start);
  world.Step(1.2);
  EXPECT_EQ(pair(), "MainMenu/MainMenu");
  EXPECT_LE(scene.ui.LOGO->GetColor().a, 0);
  engine::testing::TapScreen(world, ScreenCentre(scene.ui.UIText_StartBtn.Get()));
  EXPECT_EQ(starts, 0) << "the tap during the logo starts nothing, the one during the menu's entry waits";

  for (int frame = 0; frame < 120 && starts == 0; ++frame) world.StepFrames(1);
  EXPECT_EQ(starts, 1) << "the entering menu kept the tap on its start button and took it at rest";
  EXPECT_EQ(menuAtStart, 1) << "the interface took the press before the level controller cleared the flag";
  EXPECT_EQ(At(scene.ui.UI_Setting.Get()), Vec2(ui->V3_Setting_In.x, ui->V3_Setting_In.y))
      << "the menu came in whole first";
  EXPECT_EQ(pair(), "MainMenu/InGame");
  engine::testing::TapScreen(world, ScreenCentre(scene.ui.UIText_StartBtn.Get()));
  EXPECT_EQ(starts, 1) << "a second tap while the menu leaves";

  world.Step(1.6);
  EXPECT_EQ(pair(), "InGame/InGame");
  world.Step(2);
  EXPECT_EQ(At(scene.ui.UI_Level.Get()), Vec2(ui->V3_Level_In.x, ui->V3_Level_In.y));
  EXPECT_EQ(At(scene.ui.UI_HomeBtn.Get()), Vec2(ui->V3_HomeBtn_In.x, ui->V3_HomeBtn_In.y));
  EXPECT_FLOAT_EQ(scene.ui.UI_BigBubble->GetColor().a, 1);
  EXPECT_TRUE(UIControl::shared.InGame_BubbleDisplay);
  ASSERT_EQ(Data::shared.FingerId, 1);
  for (int f = 0; f < 5; ++f) EXPECT_EQ((*UIElements::LevelTagsOf(scene.ui)[f])->Enabled(), f == 0) << "tag " << f + 1;
  EXPECT_EQ(Data::shared.isMenu, 0);
}

std::filesystem::path ShotFolder() {
  if (const char* dir = std::getenv("NAIL_SCREENSHOT_DIR"); dir && *dir) return dir;
  if (const char* content = std::getenv("NAIL_CONTENT_DIR"); content && *content)
    return std::filesystem::path(content).parent_path() / "interface_screenshots";
  return std::filesystem::temp_directory_path() / "interface_screenshots";
}

engine::Color PixelAt(Vec2 p) {
  std::vector<uint8_t> px;
  if (!engine::Renderer::Current().ReadFramePixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, px))
    return {};
  return engine::Color::FromBytes(px[0], px[1], px[2], px[3]);
}

// Drawn on the GPU as the game runs it: the logo over everything, then the menu in its place, then
// the play screen's level plate where the menu's title was; each frame written as a PNG to look at.
TEST(LiveInterfaceTest, DrawsTheLogoThenTheMenuThenThePlayScreenAsTheyComeIn) {
  engine::testing::TestWorld world;
  engine::Screen::SetSize(540, 960);  // a quarter of the pixels to draw, the same picture
  if (!engine::InstallHeadlessRenderer()) GTEST_SKIP() << "no GPU";
  RegisterContentKinds();
  LiveScene scene = BuildLiveScene();
  const float scale = 540.0f / 1080.0f;
  auto shot = [&](const char* name) {
    const auto file = ShotFolder() / (std::string("live_") + name + ".png");
    EXPECT_TRUE(engine::SaveScreenshot(file)) << file;
  };
  const Vec2 logo = ScreenCentre(scene.ui.LOGO.Get());
  world.Step(0.5);
  shot("logo");
  const engine::Color duringLogo = PixelAt(logo);
  world.Step(1.2 + 1.6);
  shot("menu");
  const engine::Color inMenu = PixelAt(logo);
  EXPECT_GT(std::abs(duringLogo.r - inMenu.r) + std::abs(duringLogo.g - inMenu.g) +
                std::abs(duringLogo.b - inMenu.b),
            0.1f)
      << "the logo faded";
  engine::testing::TapScreen(world, ScreenCentre(scene.ui.UIText_StartBtn.Get()));
  world.Step(1.6 + 2);
  shot("play");
  const engine::Color plate =
      PixelAt(ScreenCentre(scene.ui.UI_Level.Get()) + Vec2{-150, -40} * scale);  // beside the finger pips
  EXPECT_TRUE(plate.r > 0.85f && plate.g > 0.75f)
      << "the level plate came in: " << plate.r << ", " << plate.g;
}

}  // namespace
}  // namespace content
