// The nail's canvas: the stroke's window, what counts as painted, the mask's share, the hint, and
// the fast stroke count and frame compose against their whole-canvas references.
#include "game/second/hand/nail_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/game_object.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/paint_texture_handle.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;

// Runs NailControl inside a test world: a nail is made with a mask, given a layer and a footprint
// by StartPaint, stroked with BrushTex, which returns the painted fraction, and shown by
// BlendTextureChange. The first tests pin down single rules of the window, the one percent
// threshold, the mask and the hint. The last drives two nails with the same random input and
// demands that the fast paths match the whole-canvas ones exactly.
std::shared_ptr<engine::Texture2D> Footprint(int size) {
  auto t = std::make_shared<engine::Texture2D>(size, size);
  t->Fill(Color::White());
  return t;
}

class NailControlTest : public ::testing::Test {
 protected:
  // Makes a nail of `size` x `size` pixels under a mask with its first rows cleared. The row count
  // is truncated: 0.05 of 100 gives 5 rows, 500 of 10,000 pixels.
  NailControl* MakeNail(int size, float maskedShare = 0) {
    auto mask = std::make_shared<engine::Texture2D>(size, size);
    mask->Fill(Color::White());
    // The first rows go, as much of the square as `maskedShare`.
    const int rows = static_cast<int>(maskedShare * size);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < size; ++x) mask->SetPixel(x, y, Color::Clear());
    // The nail is never handed the mask directly; it takes effect through this component.
    auto* masks = world_.Create("Masks")->AddComponent<PaintTextureHandle>();
    masks->MaskTextureArray = {mask};
    masks->Init();
    auto* nail = world_.Create("Nail")->AddComponent<NailControl>();
    nail->Init(size);
    return nail;
  }

  engine::testing::TestWorld world_;
  // StartPaint masks the layer in place, so a test can read the cut here afterwards.
  std::vector<Color> layer_;
};

TEST_F(NailControlTest, AStrokeAtTheCentrePaintsItsFootprintWindowOnly) {
  NailControl* nail = MakeNail(512);
  EXPECT_EQ(nail->_canvas.Committed()[0], NailControl::_defaultColor);
  layer_.assign(512 * 512, Color{0.2f, 0.4f, 0.6f, 1});
  nail->StartPaint(layer_, Footprint(64), false);
  const float fraction = nail->BrushTex({0.5f, 0.5f});
  // 4096 of 262,144 pixels, 0.015625.
  EXPECT_FLOAT_EQ(fraction, 64.0f * 64 / (512 * 512));
  // Looks 24 pixels beyond the window on each side. The window starts at 256 - 32 = 224 and ends
  // at 287.
  for (int y = 200; y < 312; ++y) {
    for (int x = 200; x < 312; ++x) {
      const bool inside = x >= 224 && x <= 287 && y >= 224 && y <= 287;
      ASSERT_EQ(nail->_canvas.Painted()[x + y * 512] != 0, inside) << x << ", " << y;
    }
  }
  const Color painted = nail->_canvas.Committed()[224 + 224 * 512];
  EXPECT_NEAR(painted.r, 0.2f, 1e-6f);
  EXPECT_NEAR(painted.b, 0.6f, 1e-6f);
  EXPECT_EQ(nail->BrushTex({0.5f, 0.5f}), fraction) << "a repeated stroke paints nothing new";
  EXPECT_EQ(nail->_canvas.PaintedCount(), nail->CalculatePainted());
}

TEST_F(NailControlTest, PixelsBelowOnePercentAlphaAreNeitherPaintedNorCounted) {
  NailControl* nail = MakeNail(64);
  layer_.assign(64 * 64, Color{1, 0, 0, 1});
  for (int i = 0; i < 64; ++i) layer_[i].a = 0.0099f;  // the bottom row
  for (int i = 64; i < 128; ++i) layer_[i].a = 0.01f;  // the next one
  // Twice the canvas's width, so one stroke at the centre covers all of it.
  nail->StartPaint(layer_, Footprint(128), false);
  // The row at 0.0099 drops out of the total and the row at exactly 0.01 stays in, so a full
  // stroke can still reach 1.
  EXPECT_EQ(nail->_canvas.NeedPaintCount(), 64 * 63);
  EXPECT_FLOAT_EQ(nail->BrushTex({0.5f, 0.5f}), 1.0f);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(nail->_canvas.Painted()[i], 0);
  EXPECT_EQ(nail->_canvas.Painted()[64], 1);
}

TEST_F(NailControlTest, AMaskTakingFivePercentTopsTheFractionOutNearNinetyFive) {
  NailControl* nail = MakeNail(100, 0.05f);
  layer_.assign(100 * 100, Color{0, 1, 0, 1});
  nail->StartPaint(layer_, Footprint(128), false);
  // Masked pixels stay in the total though they can't be painted: 9500 of 10,000. A finishing
  // threshold above that would never be met on this nail.
  EXPECT_NEAR(nail->BrushTex({0.5f, 0.5f}), 0.95f, 1e-6f);
  EXPECT_EQ(layer_[0].a, 0) << "the finger's layer is masked in place";
}

TEST_F(NailControlTest, TheHintShowsOnlyWhileNoBrushTouches) {
  NailControl* nail = MakeNail(32);
  layer_.assign(32 * 32, Color{1, 1, 1, 1});
  nail->StartPaint(layer_, Footprint(8), true);
  for (int i = 0; i < 30; ++i) {  // the pulse fades in with the frames
    nail->BlendTextureChange();
    world_.StepFrames(1);
  }
  EXPECT_NE(nail->_canvas.Shown()[0], nail->_canvas.Committed()[0]) << "the hint shows on the bare nail";
  // The switch alone redraws nothing; the shown colours change at the next BlendTextureChange.
  nail->SetShowBlend(false);
  nail->BlendTextureChange();
  EXPECT_EQ(nail->_canvas.Shown()[0], nail->_canvas.Committed()[0]) << "a touching brush hides the hint";
  nail->SetShowBlend(true);
  nail->BlendTextureChange();
  EXPECT_NE(nail->_canvas.Shown()[0], nail->_canvas.Committed()[0]) << "lifting brings it back";
}

// Random strokes and frames, with the hint coming and going: the running count and the partial
// compose give the whole-canvas versions' numbers and bytes exactly. The cases reach each way a
// pixel's hint colour is found (few pairs, a pair per pixel, more pairs than the palette holds)
// and footprints with gaps in their rows and of odd size.
struct FastCase {
  const char* name;
  int size;
  int distinctColours;  // 0: every pixel its own colour
  int footprint;
  bool ringFootprint;
};

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class FastMatchesWhole : public NailControlTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastMatchesWhole, StrokesAndFramesGiveTheReferencesNumbersAndBytes) {
  const FastCase& k = GetParam();
  NailControl* fast = MakeNail(k.size);
  // Built by hand because MakeNail would also create a second mask component.
  auto* slow = world_.Create("Nail2")->AddComponent<NailControl>();
  slow->Init(k.size);
  // The seed is fixed so that a failing stroke or frame can be repeated.
  std::mt19937 rng(7);
  // Hits run a tenth of the canvas past each side, so strokes cut off by an edge are covered too.
  std::uniform_real_distribution<float> u(-0.1f, 1.1f), c(0, 1);
  auto foot = Footprint(k.footprint);
  if (k.ringFootprint) {  // a ring: rows with two runs, and the threshold's either side
    const float mid = (k.footprint - 1) / 2.0f;
    for (int y = 0; y < k.footprint; ++y)
      for (int x = 0; x < k.footprint; ++x) {
        // Distance from the middle as a share of the radius. Below 0.4 the alpha is 0.5, which
        // does not paint; from there to 1 it is 0.51, which does. A row through the middle
        // therefore has two painted runs with a gap between.
        const float d = std::hypot(x - mid, y - mid) / mid;
        foot->SetPixel(x, y, Color{1, 1, 1, d > 1 ? 0.0f : d < 0.4f ? 0.5f : 0.51f});
      }
  }
  std::vector<Color> palette(static_cast<size_t>(std::max(k.distinctColours, 1)));
  // About a fifth of the colours get zero alpha, so layers also hold pixels that are not there to
  // paint.
  for (Color& p : palette) p = Color{c(rng), c(rng), c(rng), c(rng) < 0.2f ? 0.0f : c(rng)};
  // The second layer starts on a canvas already painted and with the hint on, so anything left
  // over from the first would show as a difference.
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<Color> a(static_cast<size_t>(k.size) * k.size), b;
    for (size_t i = 0; i < a.size(); ++i) {
      a[i] = k.distinctColours ? palette[(i / 7) % palette.size()]
                               : Color{c(rng), c(rng), c(rng), c(rng) < 0.2f ? 0.0f : c(rng)};
    }
    // Each nail needs its own copy, as StartPaint may change the layer it is given.
    b = a;
    fast->StartPaint(a, foot, layer > 0);
    slow->StartPaint(b, foot, layer > 0);
    for (int i = 0; i < 60; ++i) {
      const engine::Vec2 at{u(rng), u(rng)};
      ASSERT_EQ(fast->BrushTex(at), slow->BrushTex(at));
      ASSERT_EQ(fast->_canvas.PaintedCount(), fast->CalculatePainted());
      ASSERT_EQ(fast->_canvas.Painted(), slow->_canvas.Painted());
      // The brush touches for three frames and is lifted for four, so the hint goes and returns
      // many times in 60 frames.
      const bool touch = i % 7 < 3;
      fast->SetShowBlend(!touch);
      slow->SetShowBlend(!touch);
      fast->BlendTextureChange();
      slow->BlendTextureChangeWhole();
      ASSERT_EQ(fast->_canvas.Committed(), slow->_canvas.Committed()) << "frame " << i;
      ASSERT_EQ(fast->_canvas.Shown(), slow->_canvas.Shown()) << "frame " << i;
      const auto fb = fast->_tex->Data(), sb = slow->_tex->Data();
      ASSERT_TRUE(std::equal(fb.begin(), fb.end(), sb.begin())) << "frame " << i;
      // Time moves on only after both nails have drawn, so their pulses see the same frames.
      world_.StepFrames(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Canvases, FastMatchesWhole,
                         ::testing::Values(FastCase{"FewColours", 128, 5, 24, false},
                                           FastCase{"EachPixelItsOwn", 128, 0, 25, true},
                                           FastCase{"MorePairsThanThePalette", 272, 0, 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
