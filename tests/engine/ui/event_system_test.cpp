/*
 * Sends presses, moves and releases at screen points to the UI event system and checks which
 * button, if any, is clicked. Most tests call the event system directly, so a tap is handled at
 * once; the last one feeds the platform input and steps frames instead. Click callbacks add to
 * counters that run on through a test, so a later expectation includes the earlier clicks.
 * Graphics are what gets hit, and a hit is handed up the tree to an object with a handler.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

// A large button behind a small one, both centred on a 1080 x 1920 screen; the small one comes
// later among the siblings, so it is drawn over the large one.
class EventSystemTest : public UiFixture {
 protected:
  void SetUp() override {
    MakeCanvas();
    events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    back_ = MakeButton("Back", {400, 400}, &backClicks_);
    front_ = MakeButton("Front", {200, 200}, &frontClicks_);
  }

  // The Image is what the pointer hits; the Button alone would not be found. The callback keeps
  // the bare `clicks` pointer, so the counter must outlive the button.
  Button* MakeButton(const std::string& name, Vec2 size, int* clicks) {
    RectTransform* rect = Element(name, size);
    rect->GetGameObject()->AddComponent<Image>();
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->AddOnClick([clicks] { ++*clicks; });
    return button;
  }

  void Tap(Vec2 at) {
    events_->PointerDown(at);
    events_->PointerUp(at);
  }

  static constexpr Vec2 kCentre{540, 960};          // over both buttons
  // The large button reaches 200 to each side of the centre and the small one 100, so 150 to the
  // right (x = 690) lies past the small one's edge at 640 and inside the large one's at 740.
  static constexpr Vec2 kBackOnly{540 + 150, 960};  // over the large one only
  static constexpr Vec2 kNothing{100, 100};

  EventSystem* events_ = nullptr;
  Button* back_ = nullptr;
  Button* front_ = nullptr;
  int backClicks_ = 0;
  int frontClicks_ = 0;
};

TEST_F(EventSystemTest, TheTopMostTargetTakesTheClick) {
  Tap(kCentre);
  EXPECT_EQ(frontClicks_, 1);
  EXPECT_EQ(backClicks_, 0);
  Tap(kBackOnly);
  EXPECT_EQ(backClicks_, 1);
  Tap(kNothing);
  EXPECT_EQ(frontClicks_ + backClicks_, 2);

  // Order among siblings decides, not creation: moved first, the small button goes underneath.
  front_->GetTransform()->SetAsFirstSibling();
  Tap(kCentre);
  EXPECT_EQ(backClicks_, 2);
  EXPECT_EQ(frontClicks_, 1);
}

TEST_F(EventSystemTest, RaycastAllListsHitsTopMostFirstAcrossCanvases) {
  GameObject* overlayRoot = GameObject::CreateWith<RectTransform>("Overlay");
  auto* overlay = overlayRoot->AddComponent<Canvas>();
  overlay->SetSortingOrder(5);
  Element("Popup", {100, 100}, {0, 0}, overlayRoot->GetTransform())->GetGameObject()->AddComponent<Image>();

  auto hits = EventSystem::RaycastAll(kCentre);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->Name(), "Popup");
  EXPECT_EQ(hits[1].gameObject->Name(), "Front");
  EXPECT_EQ(hits[2].gameObject->Name(), "Back");
  Tap(kCentre);  // the popup has no handler: it blocks, and nothing below is clicked
  EXPECT_EQ(frontClicks_, 0);

  // Below the fixture's canvas the popup becomes the last hit instead of the first, though it was
  // created after both buttons.
  overlay->SetSortingOrder(-1);
  hits = EventSystem::RaycastAll(kCentre);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[2].gameObject->Name(), "Popup");
}

TEST_F(EventSystemTest, ANonInteractableButtonBlocksButIgnoresTheClick) {
  front_->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(frontClicks_, 0);
  EXPECT_EQ(backClicks_, 0);
  events_->PointerMove(kCentre);
  EXPECT_TRUE(events_->IsPointerOverGameObject());
  EXPECT_FALSE(front_->Press());

  front_->SetInteractable(true);
  Tap(kCentre);
  EXPECT_EQ(frontClicks_, 1);
}

TEST_F(EventSystemTest, AClickOnAButtonSwitchedOffGoesToItsRefusalsOnly) {
  int refused = 0;
  front_->AddOnRefused([&] { ++refused; });
  Tap(kCentre);
  EXPECT_EQ(refused, 0) << "interactable: a plain click";
  EXPECT_EQ(frontClicks_, 1);

  front_->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(refused, 1);
  EXPECT_FALSE(front_->Press()) << "a press from code is not the player's click";
  EXPECT_EQ(refused, 1);
  front_->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  // The button's own flag is on again, so the group is the only thing left that can refuse the
  // click.
  front_->SetInteractable(true);
  Tap(kCentre);
  EXPECT_EQ(refused, 2) << "switched off by a group above";
  EXPECT_EQ(frontClicks_, 1);
}

TEST_F(EventSystemTest, CanvasGroupsDecideInteractionAndPassThrough) {
  auto* group = front_->GetGameObject()->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  Tap(kCentre);  // passes through the small button to the large one
  EXPECT_EQ(frontClicks_, 0);
  EXPECT_EQ(backClicks_, 1);

  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  Tap(kCentre);
  // The total still holds just the click that passed through above: a group that is not
  // interactable keeps blocking, so the large button does not get this tap either.
  EXPECT_EQ(frontClicks_ + backClicks_, 1);
  EXPECT_FALSE(front_->IsInteractable());

  // A group lower in the tree that ignores its parents starts afresh.
  RectTransform* inner = Element("Inner", {50, 50}, {0, 0}, front_->GetTransform());
  inner->GetGameObject()->AddComponent<Image>();
  int innerClicks = 0;
  inner->GetGameObject()->AddComponent<Button>()->AddOnClick([&] { ++innerClicks; });
  Tap(kCentre);
  // Inner has no group of its own yet, so the switched-off group on its parent holds for it too.
  EXPECT_EQ(innerClicks, 0);
  inner->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  Tap(kCentre);
  EXPECT_EQ(innerClicks, 1);

  // A whole panel that lets hits through leaves the pointer over nothing.
  group->SetBlocksRaycasts(false);
  back_->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  // Inner ignores its parents' groups, so the setting on the small button does not reach it and it
  // needs its own.
  inner->GetGameObject()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  events_->PointerMove(kCentre);
  EXPECT_FALSE(events_->IsPointerOverGameObject());
}

// Counts what a drag handler is sent.
struct DragCounter : Behaviour, DragHandler {
  int begins = 0, ends = 0;
  Vec2 moved{0, 0};
  void OnBeginDrag(const PointerEvent&) override { ++begins; }
  void OnDrag(const PointerEvent& event) override { moved += event.delta; }
  void OnEndDrag(const PointerEvent&) override { ++ends; }
};

TEST_F(EventSystemTest, APressBecomesADragPastTheThresholdAndThenClicksNothing) {
  auto* drag = canvas_->GetGameObject()->AddComponent<DragCounter>();
  events_->PointerDown(kCentre);
  events_->PointerMove(kCentre + Vec2(0, DragHandler::kDragThreshold - 1));
  events_->PointerUp(kCentre);
  EXPECT_EQ(frontClicks_, 1) << "a finger's wobble is still a tap";
  EXPECT_EQ(drag->begins, 0);

  events_->PointerDown(kCentre);
  events_->PointerMove(kCentre + Vec2(0, 25));
  EXPECT_EQ(drag->begins, 1);
  EXPECT_FALSE(front_->IsPressed()) << "the button is let go once the drag begins";
  EXPECT_EQ(events_->PressedObject(), nullptr);
  events_->PointerMove(kCentre + Vec2(0, 40));
  events_->PointerUp(kCentre);
  EXPECT_EQ(frontClicks_, 1) << "back over the button, the release is still no click";
  EXPECT_EQ(drag->ends, 1);
  // The deltas are +25, +15 and -40 on y, which sum to 0. Leaving out the movement that started
  // the drag would give -25, and leaving out the last stretch to the release would give 40.
  EXPECT_EQ(drag->moved, Vec2(0, 0)) << "every pixel from the press to the release";

  // Without a drag handler above it, a press that wanders and comes back still clicks.
  drag->SetEnabled(false);
  events_->PointerDown(kCentre);
  // 40 is farther than the 25 that began a drag above, so only the disabled handler keeps this a
  // click.
  events_->PointerMove(kCentre + Vec2(0, 40));
  events_->PointerUp(kCentre);
  EXPECT_EQ(frontClicks_, 2);
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOverTheSameTarget) {
  events_->PointerDown(kCentre);
  EXPECT_TRUE(front_->IsPressed());
  EXPECT_EQ(events_->PressedObject(), front_->GetGameObject());
  events_->PointerUp(kBackOnly);
  EXPECT_FALSE(front_->IsPressed());
  EXPECT_EQ(frontClicks_ + backClicks_, 0);

  events_->PointerDown(kBackOnly);
  events_->PointerUp(kCentre);
  EXPECT_EQ(frontClicks_ + backClicks_, 0);

  // The button slides away under a held pointer: releasing there is not a click.
  events_->PointerDown(kCentre);
  // The small button spans 860 to 1060 on y, so a shift of 500 either way takes it off the
  // pointer. The release then lands on the large button, which was not the one pressed, so neither
  // counts a click.
  static_cast<RectTransform*>(front_->GetTransform())->SetAnchoredPosition({0, 500});
  events_->PointerUp(kCentre);
  EXPECT_EQ(frontClicks_, 0);
  EXPECT_EQ(backClicks_, 0);
}

TEST_F(EventSystemTest, AGraphicWithoutHandlerPassesThePressToTheButtonAboveIt) {
  RectTransform* label = Element("Label", {180, 60}, {0, 0}, front_->GetTransform());
  label->GetGameObject()->AddComponent<Text>()->SetText("Play");
  Tap(kCentre);
  EXPECT_EQ(frontClicks_, 1);
  ASSERT_FALSE(EventSystem::RaycastAll(kCentre).empty());
  EXPECT_EQ(EventSystem::RaycastAll(kCentre)[0].gameObject->Name(), "Label");

  // Hidden objects and disabled graphics take no hits.
  front_->GetGameObject()->SetActive(false);
  Tap(kCentre);
  EXPECT_EQ(backClicks_, 1);
  front_->GetGameObject()->SetActive(true);
  label->GetGameObject()->GetComponent<Text>()->SetRaycastTarget(false);
  // Either graphic alone would still bring the press to the small button, so both have to stop
  // taking hits: the label by its flag, the image by being disabled.
  front_->GetGameObject()->GetComponent<Image>()->SetEnabled(false);
  Tap(kCentre);
  EXPECT_EQ(backClicks_, 2);
}

TEST_F(EventSystemTest, ReadsThePlatformPointerEachFrame) {
  Platform::InitHeadless(1080, 1920);
  Input::PointerDown(kCentre);
  // The input is read when a frame runs, so press and release each get a frame of their own; the
  // click is counted in the second.
  world_.StepFrames(1);
  EXPECT_TRUE(front_->IsPressed());
  EXPECT_TRUE(events_->IsPointerOverGameObject());
  Input::PointerUp(kCentre);
  world_.StepFrames(1);
  EXPECT_EQ(frontClicks_, 1);
  Input::PointerMove(kNothing);
  world_.StepFrames(1);
  EXPECT_FALSE(events_->IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine::testing
