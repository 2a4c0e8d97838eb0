#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

struct ScaleCase {
  int width, height;
  float match;
  float scale;  // worked out by hand: 2 ^ lerp(log2(w / 1080), log2(h / 1920), match)
};

class CanvasScalerTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerTest, ScalesTheReferenceLayoutToTheScreen) {
  const ScaleCase c = GetParam();
  MakeCanvas(c.width, c.height, c.match);
  EXPECT_NEAR(canvas_->ScaleFactor(), c.scale, 1e-4f);
  // The canvas covers the screen exactly: its size in units times the scale is the screen.
  const Rect size = canvas_->GetRectTransform()->GetRect();
  EXPECT_NEAR(size.width, c.width / c.scale, 1e-2f);
  EXPECT_NEAR(size.height, c.height / c.scale, 1e-2f);
  ExpectRectNear(canvas_->GetRectTransform()->ScreenRect(), {0, 0, float(c.width), float(c.height)}, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(ScaleCase{1080, 1920, 0, 1}, ScaleCase{1080, 1920, 0.5f, 1},
                      ScaleCase{1080, 1920, 1, 1},
                      // Tall phone: the width matches, the height ratio is 2340 / 1920 = 1.21875.
                      ScaleCase{1080, 2340, 0, 1}, ScaleCase{1080, 2340, 0.5f, 1.1039701f},
                      ScaleCase{1080, 2340, 1, 1.21875f},
                      // Tablet: width ratio 1.4222, height ratio 1.0667; the middle is their geometric mean.
                      ScaleCase{1536, 2048, 0, 1.4222222f}, ScaleCase{1536, 2048, 0.5f, 1.2316806f},
                      ScaleCase{1536, 2048, 1, 1.0666667f}),
    [](const auto& info) {
      const ScaleCase& c = info.param;
      return std::to_string(c.width) + "x" + std::to_string(c.height) + "_match" +
             std::to_string(static_cast<int>(c.match * 100));
    });

}  // namespace
}  // namespace engine::testing
