#include "content/draw/art_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace content::draw {
namespace {

struct BoxCase {
  const char* name;
  Vec2 centre;
  Vec2 half;
  float radius;
};

class FillBoxTest : public ::testing::TestWithParam<BoxCase> {};

// FillBox fills the inside of each row without measuring it; it must come out exactly as the
// shape measured at every pixel would, or plates would show seams where the shortcut starts.
TEST_P(FillBoxTest, MatchesTheBoxMeasuredAtEveryPixel) {
  const BoxCase& c = GetParam();
  const Color bottom = Color::FromBytes(255, 111, 159), top = Color::FromBytes(250, 188, 210, 200);
  ArtCanvas fast(96, 64), measured(96, 64);
  fast.FillBox(c.centre, c.half, c.radius, bottom, top, 4, 60);
  const float radius = std::min({c.radius, c.half.x, c.half.y});
  measured.FillWith(
      measured.Bounds(), [&](Vec2 p) { return sdf::Box(p, c.centre, c.half, radius); },
      [&](Vec2 p) { return Color::Lerp(bottom, top, (p.y - 4) / 56); });
  EXPECT_EQ(fast.ToBytes(), measured.ToBytes());
}

INSTANTIATE_TEST_SUITE_P(Boxes, FillBoxTest,
                         ::testing::Values(BoxCase{"Rounded", {48, 32}, {40, 24}, 12},
                                           BoxCase{"Pill", {48, 32}, {40, 20.5f}, 1000},
                                           BoxCase{"OffPixel", {47.3f, 30.8f}, {20.2f, 10.7f}, 6.5f},
                                           BoxCase{"Square", {48, 32}, {30, 30}, 0},
                                           BoxCase{"PastTheEdge", {90, 5}, {30, 20}, 8}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ArtCanvasTest, DrawsOverWithStraightColourAndCoversAnEdgePixelByHalf) {
  ArtCanvas c(4, 1);
  c.FillBox({2, 0.5f}, {1.5f, 10}, 0, Color::FromBytes(0, 0, 255));
  // Half-covered red over opaque blue: straight colour mixes, alpha stays whole.
  c.Fill(
      c.Bounds(), [](Vec2 p) { return p.x - 2.0f; }, Color::Red());
  const std::vector<uint8_t> bytes = c.ToBytes();
  ASSERT_EQ(bytes.size(), 16u);
  // Pixel 0: half outside the blue box, red fully over it.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
  // Pixel 2: centre 2.5, distance 0.5 from the red edge: untouched blue.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 8, bytes.begin() + 12),
            (std::vector<uint8_t>{0, 0, 255, 255}));
  // Pixel 3: half covered by blue over nothing: blue at half alpha, not darkened.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.end()), (std::vector<uint8_t>{0, 0, 255, 128}));
}

}  // namespace
}  // namespace content::draw
