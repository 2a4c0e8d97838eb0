#pragma once
// The live interface on a chosen screen, with what the tests need to look at it: the shown and
// parked places of the moving elements, the tall-screen rule, an element's drawn extent on screen,
// and a staging of each screen as the screen state machine leaves it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/live/interface_live.h"
#include "content/live/interface_stage.h"
#include "engine/math/rect.h"
#include "tests/support/test_world.h"

namespace content::testing {

using engine::Rect;
using engine::Vec2;

struct ScreenSize {
  int width;
  int height;
  const char* name;
};
inline void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }
inline constexpr ScreenSize kScreens[] = {
    {1080, 1920, "Phone16x9"}, {1080, 2340, "Phone19x9"}, {1536, 2048, "Tablet4x3"}};

using Stage = InterfaceStage;

class InterfaceFixture : public ::testing::Test {
 protected:
  /// Builds the interface on a width x height screen and lays out one frame.
  void Build(int width, int height);
  engine::GameObject* Find(std::string_view name) const;
  engine::RectTransform* Rect(std::string_view name) const;
  /// Places `name` at `position` (anchored) and lays out.
  void Place(std::string_view name, Vec2 position);
  /// The screen rectangle covering every drawn (active, enabled) graphic of `name`'s subtree; or
  /// of the element alone. Empty when nothing is drawn.
  engine::Rect DrawnExtent(std::string_view name, bool subtree = true) const;
  engine::Rect ScreenRect() const;
  /// Puts every element where the screen state machine leaves it on `stage`, the tall-screen
  /// rule applied.
  void StageScreen(Stage stage);
  void Layout();

  engine::testing::TestWorld world_;
  LiveInterface ui_;
  int width_ = 0, height_ = 0;
  float offset_ = 0;
};

/// The screen point at the centre of `element`'s rectangle: where a player taps it.
Vec2 ScreenCentre(const engine::Component* element);

/// The share of `a`'s area inside `b` (0 for an empty `a`).
float ShareInside(const engine::Rect& a, const engine::Rect& b);

}  // namespace content::testing
