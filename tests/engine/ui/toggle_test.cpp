/*
 * Drives a Toggle both through its setter and through pointer events, and compares its state, the
 * visibility of its checkmark image and the values its listener received. The fixture builds a
 * canvas, an event system and a toggle with the checkmark as its child; the toggle starts on.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

class ToggleTest : public UiFixture {
 protected:
  void SetUp() override {
    MakeCanvas();
    events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* rect = Element("Sound", {120, 60});
    rect->GetGameObject()->AddComponent<Image>();
    toggle_ = rect->GetGameObject()->AddComponent<Toggle>();
    check_ = Element("Check", {40, 40}, {0, 0}, rect)->GetGameObject()->AddComponent<Image>();
    toggle_->SetCheckmark(check_);
    toggle_->AddOnValueChanged([this](bool on) { heard_.push_back(on); });
  }

  // Hits the middle of the default 1080 x 1920 screen, where both the toggle and its checkmark are
  // centred; no frame is stepped between down and up.
  void Tap() {
    events_->PointerDown({540, 960});
    events_->PointerUp({540, 960});
  }

  EventSystem* events_ = nullptr;
  Toggle* toggle_ = nullptr;
  Image* check_ = nullptr;
  std::vector<bool> heard_;
};

TEST_F(ToggleTest, ListenersHearOnlyRealChanges) {
  ASSERT_TRUE(toggle_->IsOn());
  toggle_->SetIsOn(true);  // already on
  EXPECT_TRUE(heard_.empty());
  toggle_->SetIsOn(false);
  toggle_->SetIsOn(false);
  toggle_->SetIsOn(true, /*notify=*/false);  // a silent set, as a settings panel does at start
  EXPECT_EQ(heard_, std::vector<bool>({false}));
  EXPECT_TRUE(toggle_->IsOn());
  EXPECT_TRUE(check_->Enabled());
}

TEST_F(ToggleTest, ClicksFlipItAndShowTheCheckmark) {
  Tap();
  EXPECT_FALSE(toggle_->IsOn());
  EXPECT_FALSE(check_->Enabled());
  Tap();
  EXPECT_EQ(heard_, std::vector<bool>({false, true}));
  EXPECT_TRUE(check_->Enabled());

  // The checkmark hides with the toggle off, so a click on it still reaches the toggle.
  toggle_->SetIsOn(false);
  Tap();
  EXPECT_TRUE(toggle_->IsOn());

  toggle_->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap();
  EXPECT_FALSE(toggle_->Press());
  EXPECT_TRUE(toggle_->IsOn());
  // The four are false and true from the first taps, false from the setter and true from the third
  // tap; the blocked tap and Press add none.
  EXPECT_EQ(heard_.size(), 4u);
}

}  // namespace
}  // namespace engine::testing
