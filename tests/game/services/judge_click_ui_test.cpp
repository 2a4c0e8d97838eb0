// The interface-touch check: a touch on a button is the interface's, one on the play field is
// not, and no touch is never the interface's; the ray cast answers where no event system runs.
#include "game/services/judge_click_ui.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_testing.h"

namespace {

using engine::Vec2;

class JudgeClickUITest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    MakeCanvas();
    Element("Btn_Next", {200, 200})->GetGameObject()->AddComponent<engine::Image>();
  }
  /// Whether a touch at `at` (none when null) is the interface's, asked in the frame it lands.
  bool TouchAt(const Vec2* at) {
    if (at) engine::Input::PointerDown(*at);
    world_.StepFrames(1);
    const bool onUi = JudgeClickUI::Instance().IsClickUI();
    if (at) engine::Input::PointerUp(*at);
    world_.StepFrames(2);
    return onUi;
  }
};

TEST_F(JudgeClickUITest, OnlyATouchOnAnElementIsTheInterfaces) {
  const Vec2 onButton{540, 960}, onField{540, 300};
  for (bool withEvents : {true, false}) {
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    if (withEvents) events->AddComponent<engine::EventSystem>();
    EXPECT_FALSE(TouchAt(nullptr)) << withEvents;
    EXPECT_TRUE(TouchAt(&onButton)) << withEvents;
    EXPECT_FALSE(TouchAt(&onField)) << withEvents;
    engine::DestroyImmediate(events);
  }
}

}  // namespace
