#include <gtest/gtest.h>

#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

struct PlacementCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect screen;  // expected, on a 1080 x 1920 canvas at scale 1
};

class RectPlacementTest : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacementTest, AnchorsPivotAndPositionGiveTheScreenRect) {
  const PlacementCase c = GetParam();
  MakeCanvas();
  RectTransform* rect = Element("Element", c.sizeDelta);
  rect->SetAnchorMin(c.anchorMin);
  rect->SetAnchorMax(c.anchorMax);
  rect->SetPivot(c.pivot);
  rect->SetAnchoredPosition(c.anchoredPosition);
  ExpectRectNear(rect->ScreenRect(), c.screen);
  EXPECT_EQ(rect->AnchoredPosition(), c.anchoredPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, RectPlacementTest,
    ::testing::Values(
        PlacementCase{"Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {490, 935, 100, 50}},
        PlacementCase{"LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        PlacementCase{
            "UpperRightCorner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {970, 1850, 100, 50}},
        PlacementCase{
            "StretchedWithMargins", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},
        PlacementCase{"TopBar", {0, 1}, {1, 1}, {.5f, 1}, {0, 150}, {0, -100}, {0, 1670, 1080, 150}},
        PlacementCase{
            "PivotAtUpperLeft", {.5f, .5f}, {.5f, .5f}, {0, 1}, {100, 50}, {0, 0}, {540, 910, 100, 50}},
        PlacementCase{
            "PartialStretch", {.25f, 0}, {.75f, 0}, {.5f, 0}, {20, 80}, {0, 30}, {260, 30, 560, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleAndMoves) {
  MakeCanvas();
  RectTransform* panel = Element("Panel", {400, 200});
  panel->SetPivot({0, 0});  // lower-left at the screen centre: (540, 960) to (940, 1160)
  RectTransform* centred = Element("Centred", {100, 50}, {0, 0}, panel);
  RectTransform* filling = Element("Filling", {-20, -20}, {0, 0}, panel);
  filling->SetAnchorMin({0, 0});
  filling->SetAnchorMax({1, 1});
  ExpectRectNear(centred->ScreenRect(), {690, 1035, 100, 50});
  ExpectRectNear(filling->ScreenRect(), {550, 970, 380, 180});

  // Growing the parent stretches the filling child and re-centres the other; their own numbers stay.
  panel->SetSizeDelta({600, 400});
  ExpectRectNear(filling->ScreenRect(), {550, 970, 580, 380});
  ExpectRectNear(centred->ScreenRect(), {790, 1135, 100, 50});
  EXPECT_EQ(centred->AnchoredPosition(), Vec2(0, 0));

  // Moving, scaling and turning the parent carries both along (about the parent's pivot).
  panel->SetAnchoredPosition({-540, -960});  // lower-left of the panel at the screen's
  panel->SetLocalScale({0.5f, 0.5f, 1});
  ExpectRectNear(centred->ScreenRect(), {125, 87.5f, 50, 25});
  panel->SetLocalEulerAngles({0, 0, 90});
  // Turned a quarter anticlockwise about (0, 0): the child's centre (150, 100) goes to (-100, 150).
  ExpectRectNear(centred->ScreenRect(), {-112.5f, 125, 25, 50});
}

TEST_F(RectTransformTest, PlacingByLocalOrWorldPositionReadsBackAsAnchoredPosition) {
  MakeCanvas();
  RectTransform* rect = Element("Button", {100, 100});
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 0});
  // Anchored at the canvas's lower-right: the anchor point is (540, -960) from the canvas centre.
  rect->SetLocalPosition({500, -900, 0});
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(-40, 60));
  rect->SetPosition({1000, 100, 0});  // world = screen pixels for a root canvas at scale 1
  EXPECT_NEAR(rect->AnchoredPosition().x, -80, 1e-3f);
  EXPECT_NEAR(rect->AnchoredPosition().y, 100, 1e-3f);
  rect->SetAnchoredPosition3D({-10, 10, 5});
  EXPECT_EQ(rect->LocalPosition(), Vec3(530, -950, 5));
  ExpectRectNear(rect->ScreenRect(), {1020, -40, 100, 100});
}

TEST_F(RectTransformTest, OffsetsAreTheMarginsToTheAnchors) {
  MakeCanvas();
  RectTransform* rect = Element("Sheet", {0, 0});
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({10, 20});
  rect->SetOffsetMax({-30, -40});
  ExpectRectNear(rect->ScreenRect(), {10, 20, 1040, 1860});
  EXPECT_EQ(rect->OffsetMin(), Vec2(10, 20));
  EXPECT_EQ(rect->OffsetMax(), Vec2(-30, -40));
  rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
  EXPECT_NEAR(rect->GetRect().width, 500, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
