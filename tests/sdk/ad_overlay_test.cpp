// The simulated advertisement as a player sees it on the phone sizes the game is laid out for:
// everything inside the screen with a margin, no text wider than its box, the countdown apart
// from its label and the close button apart from the card; and what a close or the end reports.
#include "sdk/ad_overlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

Rect Screen() { return {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())}; }

Rect Of(const char* name) {
  GameObject* o = GameObject::Find(name);
  EXPECT_NE(o, nullptr) << name;
  return o ? RectTransform::Of(o->GetTransform())->ScreenRect() : Rect{};
}

bool Inside(const Rect& inner, const Rect& outer, float margin) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
         inner.x + inner.width <= outer.x + outer.width - margin &&
         inner.y + inner.height <= outer.y + outer.height - margin;
}

// Each label's text fits the width of its box.
void ExpectTextsFit() {
  for (const char* name : {"AdTitle", "AdCountdownLabel", "AdCountdown", "AdRule"}) {
    GameObject* o = GameObject::Find(name);
    if (!o || !o->ActiveInHierarchy()) continue;
    engine::Text* text = o->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr) << name;
    EXPECT_GT(text->PreferredWidth(), 0) << name << ": laid out";
    EXPECT_LE(text->PreferredWidth(), RectTransform::Of(o->GetTransform())->SizeDelta().x)
        << name << " \"" << text->GetText() << "\"";
  }
}

TEST(AdOverlayTest, LaidOutWithMarginsAndNothingCrowdedAtEachPhoneSize) {
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{540, 960}, Size{1080, 1920}, Size{1080, 2340}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    engine::testing::TestWorld world;
    engine::Screen::SetSize(size.w, size.h);
    sdk::AdOverlay::Create(2, [] {}, [] {});
    world.StepFrames(1);
    const float margin = 0.02f * size.w;
    const Rect card = Of("AdCard"), close = Of("AdCloseButton");
    EXPECT_TRUE(Inside(card, Screen(), 4 * margin)) << "the card keeps wide margins";
    EXPECT_TRUE(Inside(close, Screen(), margin)) << "the close button clear of the screen's edge";
    EXPECT_FALSE(close.Overlaps(card));
    EXPECT_GE(close.width, 0.1f * size.w) << "a close button a finger finds";
    for (const char* name : {"AdTitle", "AdCountdownLabel", "AdRing", "AdRule"})
      EXPECT_TRUE(Inside(Of(name), card, 0)) << name << " inside the card";
    EXPECT_FALSE(Of("AdCountdownLabel").Overlaps(Of("AdRing"))) << "the label above the countdown, apart";
    EXPECT_FALSE(Of("AdRule").Overlaps(Of("AdRing")));
    EXPECT_FALSE(Of("AdTitle").Overlaps(Of("AdCountdownLabel")));
    ExpectTextsFit();

    GameObject* ring = GameObject::Find("AdRing");
    world.Step(2.5);  // ended: one line across the card instead of the ring
    EXPECT_EQ(GameObject::Find("AdCountdown")->GetComponent<engine::Text>()->GetText(), "Reward earned");
    EXPECT_FALSE(ring->ActiveInHierarchy());
    ExpectTextsFit();
  }
}

TEST(AdOverlayTest, TheEndIsReportedOnceAndEachCloseAsItComes) {
  engine::testing::TestWorld world;
  int ends = 0, closes = 0;
  sdk::AdOverlay* overlay = sdk::AdOverlay::Create(1, [&] { ++ends; }, [&] { ++closes; });
  world.Step(0.5);
  EXPECT_NEAR(overlay->Remaining(), 0.5f, 0.05f);
  EXPECT_EQ(GameObject::Find("AdCountdown")->GetComponent<engine::Text>()->GetText(), "1");
  ASSERT_TRUE(GameObject::Find("AdCloseButton")->GetComponent<engine::Button>()->Press());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(ends, 0) << "a close before the end is no end";
  world.Step(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(overlay->Remaining(), 0);
}

}  // namespace
