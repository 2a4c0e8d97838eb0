// The play screen's and the menu's buttons as the scene binds them, pressed through the pointer a
// player uses: the reset button starts the current finger over once the player has held the tool
// over it; the start button pressed while the menu still comes in starts play once the menu is at
// rest, unless a reward panel has come over it by then.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/ui/ui_control.h"
#include "tests/content/live/interface_testing.h"
#include "tests/support/live_world.h"
#include "tests/support/screen_press.h"

namespace content {
namespace {

using engine::testing::LiveWorld;
using Screen = UIControl::Screen;

void Tap(LiveWorld& live, const engine::Component* element) {
  engine::testing::TapScreen(live.pointer, testing::ScreenCentre(element));
}

TEST(WireInterfaceTest, TheResetButtonStartsTheFingerOverWithAWholeShellAndFullHealth) {
  LiveWorld live;
  live.StartLevel();
  live.pointer.Step(0.5);  // the reset button comes in with the play screen
  const auto* reset = live.scene.ui.UI_ResetBtn->GetGameObject()->GetComponent<engine::Button>();
  EXPECT_FALSE(reset->IsInteractable()) << "the finger untouched: nothing to start over";
  ASSERT_TRUE(live.Clip(2));
  live.Lift();
  const int shells = LoadAndParseXML::GetKeyByKey(1, 1)->ShellCount;
  ASSERT_LT(static_cast<int>(live.PiecesToCut().size()), shells);
  Data::shared.HP = 1;  // as after two slips of the clippers
  live.pointer.Step(0.1);
  EXPECT_TRUE(reset->IsInteractable());

  Tap(live, live.scene.ui.UI_ResetBtn.Get());
  EXPECT_EQ(static_cast<int>(live.PiecesToCut().size()), shells) << "a whole shell set again";
  EXPECT_EQ(Data::shared.SHELLCOUNT, shells);
  EXPECT_EQ(Data::shared.HP, 3);
  EXPECT_EQ(Data::shared.FingerId, 1);
  EXPECT_EQ(UIControl::shared.UIState, Screen::InGame);
  live.pointer.Step(0.1);
  EXPECT_FALSE(reset->IsInteractable()) << "started over: nothing to start over again";
}

// A fresh store opens the daily panel half a second into the menu's entry, over the start button.
struct KeptStartCase {
  const char* name;
  bool freshStore;
  bool startsAtRest;  // the tap made early in the entry starts play as the menu comes to rest
};

class KeptStart : public ::testing::TestWithParam<KeptStartCase> {};

TEST_P(KeptStart, ATapWhileTheMenuComesInIsTakenAtRestUnlessAPanelCameOverIt) {
  const KeptStartCase& c = GetParam();
  LiveWorld live([&] {
    if (c.freshStore) engine::Prefs::DeleteKey("DailyCount");
  });
  const LiveInterface& ui = live.scene.ui;
  ASSERT_TRUE(live.world.StepUntil([] { return UIControl::shared.UIState == Screen::MainMenu; }, 30));
  live.pointer.Step(0.3);  // the start button is fading in
  ASSERT_GT(ui.UIText_StartBtn->GetColor().a, 0.3f);
  Tap(live, ui.UIText_StartBtn.Get());
  EXPECT_EQ(UIControl::shared.UIWanna, Screen::MainMenu) << "the menu is not at rest yet";

  live.pointer.Step(1.3);
  EXPECT_EQ(UIControl::shared.UIWanna, c.startsAtRest ? Screen::InGame : Screen::MainMenu);
  if (c.startsAtRest) {
    live.pointer.Step(3.6);
    EXPECT_EQ(UIControl::shared.UIState, Screen::InGame);
    EXPECT_EQ(Data::shared.FingerId, 1) << "the level controller started the level";
    return;
  }
  // The panel took over; once it is collected the start button acts at once, a press after
  // "Just claim" as a player makes it.
  engine::Image* claim = ui.UI_DRGetBtn.Get();
  ASSERT_TRUE(live.world.StepUntil([&] { return claim->GetGameObject()->ActiveInHierarchy(); }, 30));
  Tap(live, claim);
  ASSERT_FALSE(ui.UI_DailyModel->ActiveSelf());
  live.pointer.Step(2);
  Tap(live, ui.UIText_StartBtn.Get());
  EXPECT_EQ(UIControl::shared.UIWanna, Screen::InGame);
  EXPECT_EQ(Data::shared.isMenu, 0) << "the level controller took the start";
}

INSTANTIATE_TEST_SUITE_P(Menu, KeptStart,
                         ::testing::Values(KeptStartCase{"NoPanel", false, true},
                                           KeptStartCase{"UnderTheDailyPanel", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
