#include "game/shared/open_blades.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// A screen whose shorter side is 1000 px: the place about the cut reaches 30 px.
constexpr float kSide = 1000;
constexpr float kFrame = 1 / 60.0f;

void Hold(OpenBlades& blades, Vec2 at, float seconds) {
  for (float t = 0; t < seconds - kFrame / 2; t += kFrame) blades.Frame(at, kSide, kFrame);
}

TEST(OpenBlades, OpenOnTheBaredPlaceAndForAMomentOnceMovedOff) {
  OpenBlades blades;
  EXPECT_FALSE(blades.Open()) << "closed until the first cut";
  // The piece lay along a strip to the right of where it was cut.
  const Vec2 cut{500, 500};
  blades.Cut(cut, {{Vec2{490, 490}, Vec2{800, 490}, Vec2{800, 520}}});
  Hold(blades, cut + Vec2{-29, 0}, 5);
  EXPECT_TRUE(blades.Open()) << "resting beside where it was cut";
  Hold(blades, Vec2{790, 495}, 5);
  EXPECT_TRUE(blades.Open()) << "resting where the piece lay";
  Hold(blades, cut + Vec2{-31, 0}, 0.2f);
  Hold(blades, cut, 1);
  EXPECT_TRUE(blades.Open()) << "back on the spot, the time off it still counts";
  Hold(blades, cut + Vec2{0, -200}, 0.1f);
  EXPECT_TRUE(blades.Open()) << "0.3 s off the spot in all";
  Hold(blades, cut + Vec2{0, -200}, 0.1f);
  EXPECT_FALSE(blades.Open()) << "closed 0.35 s off the spot";
  Hold(blades, cut, 1);
  EXPECT_FALSE(blades.Open()) << "closed for good until the next cut";

  blades.Cut(cut);
  EXPECT_TRUE(blades.Open());
  blades.Close();
  EXPECT_FALSE(blades.Open()) << "the tool set down afresh";
}

}  // namespace
