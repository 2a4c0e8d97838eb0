// The sweep itself on a screen made for it: a control with no effect is named, and so is one a
// player sees but cannot reach past a card laid over it; one that stores a value, one that opens
// a panel and one that asks for a haptic pulse count as doing something; a hidden or switched-off
// control, or one under a panel, is not pressed; and a label that changes by itself is no press's
// effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/platform/haptics.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/control_sweep.h"
#include "tests/support/made_screen.h"
#include "tests/support/test_world.h"

namespace {

using namespace engine;
using engine::testing::Element;
using engine::testing::ReachedScreen;
using engine::testing::TestWorld;

// A label that counts frames: it changes whether anything is pressed or not; and a control that
// comes in half a second after the screen.
class Ticker : public Behaviour {
 public:
  Text* label = nullptr;
  GameObject* late = nullptr;
  int frames = 0;
  void Update() override {
    label->SetText(std::to_string(++frames));
    if (frames == 30) late->SetActive(true);
  }
};

Button* MakeButton(const std::string& name, Transform* parent, Vec2 at) {
  RectTransform* rect = Element(name, parent, {200, 120}, at);
  rect->GetGameObject()->AddComponent<Image>();
  return rect->GetGameObject()->AddComponent<Button>();
}

ReachedScreen MadeScreen() {
  auto world = std::make_shared<TestWorld>();
  Screen::SetSize(1080, 1920);
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Transform* canvas = root->GetTransform();

  MakeButton("Dead", canvas, {-300, 600});
  MakeButton("Stores", canvas, {0, 600})->AddOnClick([] { Prefs::SetInt("Pressed", 1); });
  RectTransform* panel = Element("Panel", canvas, {600, 300}, {0, -600});
  panel->GetGameObject()->AddComponent<Image>();
  panel->GetGameObject()->SetActive(false);
  MakeButton("Opens", canvas, {300, 600})->AddOnClick([panel] { panel->GetGameObject()->SetActive(true); });
  MakeButton("Buzzes", canvas, {-300, 300})->AddOnClick([] { Haptics::Impact(HapticImpact::Medium); });
  MakeButton("Hidden", canvas, {0, 300})->GetGameObject()->SetActive(false);
  MakeButton("Off", canvas, {300, 300})->SetInteractable(false);
  // A control under a card drawn over most of it, and one under a panel drawn over all of it.
  MakeButton("Covered", canvas, {0, 0});
  Element("Card", canvas, {180, 140}, {0, 0})->GetGameObject()->AddComponent<Image>();
  MakeButton("UnderPanel", canvas, {0, -300});
  Element("Sheet", canvas, {400, 300}, {0, -300})->GetGameObject()->AddComponent<Image>();

  Text* label = Element("Clock", canvas, {300, 80}, {0, -700})->GetGameObject()->AddComponent<Text>();
  Button* late = MakeButton("Late", canvas, {300, 0});
  late->AddOnClick([] { Prefs::SetInt("Late", 1); });
  late->GetGameObject()->SetActive(false);
  root->AddComponent<Ticker>([label, late](Ticker& t) {
    t.label = label;
    t.late = late->GetGameObject();
  });
  world->StepFrames(1);
  return {world, &world->Pointer(), ""};
}

engine::testing::SweepOptions Quick(double settle, double watch) {
  engine::testing::SweepOptions options;
  options.timing = {.settle = settle, .latest = 1, .watch = watch};
  return options;
}

TEST(ControlSweepTest, NamesTheDeadAndTheCoveredAndPressesEveryOtherShownControl) {
  std::vector<std::string> pressed;
  const std::vector<std::string> faults =
      engine::testing::SweepScreen("made", MadeScreen, Quick(0.2, 0.5), &pressed);
  EXPECT_EQ(faults, (std::vector<std::string>{"made: Canvas/Covered: shown but covered where a tap would press it",
                                              "made: Canvas/Dead: nothing a player could see or that was recorded"}));
  EXPECT_EQ(pressed, (std::vector<std::string>{"made: Canvas/Dead", "made: Canvas/Stores", "made: Canvas/Opens",
                                               "made: Canvas/Buzzes", "made: Canvas/Late"}));
}

TEST(ControlSweepTest, AScreenWithNothingToPressIsAFault) {
  const auto faults = engine::testing::SweepScreen(
      "empty",
      [] {
        auto world = std::make_shared<TestWorld>();
        GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
        return ReachedScreen{world, &world->Pointer(), ""};
      },
      Quick(0.1, 0.1));
  EXPECT_EQ(faults, std::vector<std::string>{"empty: no control a player can press"});
}

}  // namespace
