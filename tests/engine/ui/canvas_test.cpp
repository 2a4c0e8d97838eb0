/*
 * Checks that a screen size change reaches the canvas and its children on the next frame, using an
 * element pinned to the top right corner.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, ScreenChangesRefitTheCanvasAndMoveItsChildren) {
  MakeCanvas(1080, 1920, 0);
  RectTransform* topRight = Element("Badge", {100, 100});
  topRight->SetAnchorMin({1, 1});
  topRight->SetAnchorMax({1, 1});
  topRight->SetPivot({1, 1});
  ExpectRectNear(topRight->ScreenRect(), {980, 1820, 100, 100});

  Screen::SetSize(1536, 2048);
  world_.StepFrames(1);
  // Match 0 scales by width alone, so the badge grows to about 142 pixels.
  const float s = 1536.0f / 1080.0f;
  ExpectRectNear(topRight->ScreenRect(), {1536 - 100 * s, 2048 - 100 * s, 100 * s, 100 * s}, 1e-2f);
}

}  // namespace
}  // namespace engine::testing
