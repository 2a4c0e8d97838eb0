#include "engine/ui/rect_mask.h"

#include <gtest/gtest.h>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

// A 400 x 400 masked window at the centre of a 1080 x 1920 screen, a child reaching 300 past its
// right edge, and inside the window a second mask of its own at the lower-left quarter.
class RectMaskTest : public UiFixture {
 protected:
  void SetUp() override {
    MakeCanvas();
    window_ = Element("Window", {400, 400});
    window_->GetGameObject()->AddComponent<Image>();
    window_->GetGameObject()->AddComponent<RectMask>();
    wide_ = Element("Wide", {400, 100}, {300, 0}, window_);
    wide_->GetGameObject()->AddComponent<Image>();
    inner_ = Element("Inner", {200, 200}, {-100, -100}, window_);
    inner_->GetGameObject()->AddComponent<RectMask>();
    Element("Deep", {400, 400}, {0, 0}, inner_)->GetGameObject()->AddComponent<Image>();
  }

  /// The clipping of each graphic's batch, in drawing order.
  std::vector<std::pair<bool, Rect>> Clips() {
    UiDrawList list;
    canvas_->BuildDrawList(list);
    std::vector<std::pair<bool, Rect>> clips;
    for (const UiBatch& b : list.batches) clips.emplace_back(b.clip, b.clipRect);
    return clips;
  }

  RectTransform *window_ = nullptr, *wide_ = nullptr, *inner_ = nullptr;
};

TEST_F(RectMaskTest, ChildrenDrawClippedToTheMasksAboveThem) {
  const auto clips = Clips();
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_FALSE(clips[0].first) << "the masked element itself is not clipped";
  EXPECT_TRUE(clips[1].first);
  ExpectRectNear(clips[1].second, {340, 760, 400, 400});
  EXPECT_TRUE(clips[2].first);
  ExpectRectNear(clips[2].second, {340, 760, 200, 200});  // nested masks clip to their overlap

  window_->GetGameObject()->GetComponent<RectMask>()->SetEnabled(false);
  inner_->GetGameObject()->GetComponent<RectMask>()->SetEnabled(false);
  for (const auto& [clipped, rect] : Clips()) EXPECT_FALSE(clipped) << "a disabled mask clips nothing";
}

TEST_F(RectMaskTest, WhatAMaskHidesTakesNoHits) {
  auto topHit = [](Vec2 at) {
    auto hits = EventSystem::RaycastAll(at);
    return hits.empty() ? std::string() : hits.front().gameObject->Name();
  };
  EXPECT_EQ(topHit({700, 960}), "Wide") << "inside the window";
  EXPECT_EQ(topHit({800, 960}), "") << "past the window's edge, where the child is not drawn";
  EXPECT_EQ(topHit({400, 800}), "Deep");
  EXPECT_EQ(topHit({600, 1000}), "Window") << "outside the inner mask, the child under it is hidden";
}

}  // namespace
}  // namespace engine::testing
