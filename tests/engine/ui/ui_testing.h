#pragma once
// A canvas on a chosen screen, and shorthands for making interface elements in tests.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
 protected:
  /// A canvas with a 1080 x 1920 scaler (match 0) on a screen of `width` x `height`.
  void MakeCanvas(int width = 1080, int height = 1920, float match = 0) {
    Screen::SetSize(width, height);
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    canvas_ = root->AddComponent<Canvas>();
    scaler_ = root->AddComponent<CanvasScaler>();
    scaler_->SetMatchWidthOrHeight(match);
  }

  /// An element under `parent` (the canvas when null) of `size` at `position` from the centre.
  RectTransform* Element(const std::string& name, Vec2 size, Vec2 position = {0, 0},
                         Transform* parent = nullptr) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent ? parent : canvas_->GetTransform());
    auto* rect = static_cast<RectTransform*>(o->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  TestWorld world_;
  Canvas* canvas_ = nullptr;
  CanvasScaler* scaler_ = nullptr;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.width, expected.width, eps);
  EXPECT_NEAR(actual.height, expected.height, eps);
}

}  // namespace engine::testing
