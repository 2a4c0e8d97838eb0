#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

// An 800 x 1000 viewport at the centre of the screen over a 3000 tall content hung from its top,
// so the content scrolls 2000 units; a button sits near the content's top, inside the view.
class ScrollRectTest : public UiFixture {
 protected:
  void Build(int width = 1080, int height = 1920, float contentHeight = 3000) {
    MakeCanvas(width, height);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* view = Element("View", {800, 1000});
    view->GetGameObject()->AddComponent<Image>();
    view->GetGameObject()->AddComponent<RectMask>();
    content_ = Element("Content", {800, contentHeight}, {0, 0}, view);
    content_->SetAnchorMin({0.5f, 1});
    content_->SetAnchorMax({0.5f, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetAnchoredPosition({0, 0});
    RectTransform* cell = Element("Cell", {400, 300}, {0, 0}, content_);
    cell->SetAnchorMin({0.5f, 1});
    cell->SetAnchorMax({0.5f, 1});
    cell->SetAnchoredPosition({0, -300});
    cell->GetGameObject()->AddComponent<Image>();
    cell_ = cell->GetGameObject()->AddComponent<Button>();
    cell_->AddOnClick([this] { ++clicks_; });
    scroll_ =
        view->GetGameObject()->AddComponent<ScrollRect>([this](ScrollRect& s) { s.content = content_; });
    world_.StepFrames(1);
  }

  float Scrolled() const { return content_->AnchoredPosition().y; }
  /// The cell's centre on a 1080 x 1920 screen, where it starts.
  static constexpr Vec2 kCell{540, 1160};

  RectTransform* content_ = nullptr;
  Button* cell_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ScrollRectTest, ADragThatStartsOnACellScrollsAndDoesNotPressIt) {
  Build();
  world_.Pointer().Press(kCell);
  world_.Pointer().StepFrame();
  world_.Pointer().DragTo(kCell + Vec2(0, 200), 0.5);
  EXPECT_NEAR(Scrolled(), 200, 1) << "the content follows the finger";
  world_.Pointer().Step(0.5);  // held still before letting go: nothing to glide on
  world_.Pointer().Release();
  world_.Pointer().StepFrame();
  EXPECT_EQ(clicks_, 0);

  // At rest, a tap on the cell where it now is presses it.
  world_.Pointer().Step(1);
  const float rest = Scrolled();
  world_.Pointer().Step(0.5);
  EXPECT_FLOAT_EQ(Scrolled(), rest);
  world_.Pointer().Press(kCell + Vec2(0, rest));
  world_.Pointer().StepFrame();
  world_.Pointer().Release();
  world_.Pointer().StepFrame();
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollRectTest, AFlickGlidesSlowerAndSlowerAndStopsAtTheEnd) {
  Build();
  world_.Pointer().Press({540, 700});
  world_.Pointer().StepFrame();
  world_.Pointer().DragTo({540, 1000}, 0.05);
  world_.Pointer().Release();
  world_.Pointer().StepFrame();
  const float released = Scrolled();
  const float speed = scroll_->Velocity().y;
  EXPECT_GT(speed, 1000) << "thrown at the finger's speed";
  world_.Pointer().Step(0.25);
  EXPECT_GT(Scrolled(), released) << "glides on";
  EXPECT_LT(scroll_->Velocity().y, speed) << "and slows";

  // A hard flick runs into the end and stops there.
  world_.Pointer().Press({540, 500});
  world_.Pointer().StepFrame();
  world_.Pointer().DragTo({540, 1450}, 0.05);
  world_.Pointer().Release();
  world_.Pointer().Step(3);
  EXPECT_FLOAT_EQ(Scrolled(), 2000);
  EXPECT_EQ(scroll_->Velocity(), Vec2(0, 0));
}

TEST_F(ScrollRectTest, TheContentIsHeldInsideTheViewport) {
  struct Case {
    const char* name;
    float contentHeight;
    float start;
    float drag;  // screen pixels, up
    float expected;
  };
  for (Case c : {Case{"past the top", 3000, 0, -300, 0}, Case{"past the end", 3000, 1500, 900, 2000},
                 Case{"shorter than the view", 600, 0, 300, 0}}) {
    SCOPED_TRACE(c.name);
    Build(1080, 1920, c.contentHeight);
    content_->SetAnchoredPosition({0, c.start});
    world_.Pointer().Press({540, 900});
    world_.Pointer().StepFrame();
    world_.Pointer().DragTo({540, 900 + c.drag}, 0.2);
    world_.Pointer().Release();
    world_.Pointer().Step(2);
    EXPECT_FLOAT_EQ(Scrolled(), c.expected);
    DestroyImmediate(canvas_->GetGameObject());
  }
}

TEST_F(ScrollRectTest, TheWheelScrollsByStepsOnlyOverTheView) {
  Build();
  world_.Pointer().MoveTo({540, 960});
  Input::Scroll({0, -2});  // towards the player: further down the page
  world_.Pointer().StepFrame();
  EXPECT_FLOAT_EQ(Scrolled(), 2 * scroll_->scrollSensitivity);
  world_.Pointer().MoveTo({40, 960});
  Input::Scroll({0, -2});
  world_.Pointer().StepFrame();
  EXPECT_FLOAT_EQ(Scrolled(), 2 * scroll_->scrollSensitivity) << "beside the view";
}

TEST_F(ScrollRectTest, ADragMovesTheContentWithTheFingerOnAnyScreen) {
  Build(540, 960);  // the interface drawn at half size: one pixel is two units
  world_.Pointer().Press({270, 400});
  world_.Pointer().StepFrame();
  world_.Pointer().DragTo({270, 500}, 0.3);
  EXPECT_NEAR(Scrolled(), 200, 1);
  world_.Pointer().Release();
}

}  // namespace
}  // namespace engine::testing
