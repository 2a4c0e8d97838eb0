// The nail's canvas on plain arrays: the mask bounds what a layer paints, layers pile up in order
// by their alpha, the footprint bounds a stroke and the compose writes only what a stroke
// touched, the coverage play reads, the hint and its pulse, and bad input refused whole.
#include "game/second/hand/nail_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

using engine::Color;
using Pixel = std::pair<int, int>;

// Drives NailCanvas on small arrays where every expected pixel can be worked out by hand. Each
// test resets a canvas to a bare colour, begins a layer with an optional mask and a footprint,
// strokes it, then reads the painted flags, the committed colours or the composed bytes. The order
// matters: a stroke paints the layer begun last, and a compose reports what changed since the one
// before. Parameter tables cover the footprint's window and the coverage fraction.
constexpr Color kBare{0, 1, 0, 1};

// The cast comes first so that the product is computed in size_t, not in int.
std::vector<Color> Fill(int size, Color c) { return std::vector<Color>(static_cast<size_t>(size) * size, c); }

// A size x size array whose pixel (x, y) is `at(x, y)`.
std::vector<Color> Draw(int size, const std::function<Color(int, int)>& at) {
  std::vector<Color> out;
  // Rows are the outer loop, so pixel (x, y) lands at index x + y * size, the layout the tests
  // index by.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out.push_back(at(x, y));
  return out;
}

NailCanvas Fresh(int size) {
  NailCanvas canvas;
  EXPECT_TRUE(canvas.Reset(size, Fill(size, kBare)));
  return canvas;
}

std::set<Pixel> PaintedPixels(const NailCanvas& canvas) {
  std::set<Pixel> out;
  // Turns an index back into a pixel: on a 4 wide canvas, index 5 is (1, 1).
  for (int i = 0; i < static_cast<int>(canvas.Painted().size()); ++i)
    if (canvas.Painted()[i]) out.insert({i % canvas.Size(), i / canvas.Size()});
  return out;
}

// `i` counts pixels, not bytes: pixel 5 is bytes 20 to 23.
std::array<uint8_t, 4> BytesAt(const std::vector<uint8_t>& rgba, size_t i) {
  return {rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
}

TEST(NailCanvasTest, AStrokePaintsInsideTheMaskOnlyAndTheLayerIsCutInPlace) {
  NailCanvas canvas = Fresh(16);
  std::vector<Color> layer = Fill(16, Color{1, 0, 0, 1});
  // The right half's mask alpha lies just under 0.01, so it tests the threshold and not merely a
  // zero: those pixels must be cut as if the mask were empty there.
  const std::vector<Color> mask = Draw(16, [](int x, int) { return Color{1, 1, 1, x < 8 ? 1.0f : 0.0099f}; });
  // At 32 wide the window runs from 8 - 16 to 8 + 16, past all sides of the 16 wide canvas, so a
  // single stroke reaches every pixel and only the mask can hold paint back.
  const std::vector<Color> foot = Fill(32, Color::White());
  ASSERT_TRUE(canvas.BeginLayer(layer, mask, {foot, 32}));
  canvas.Stroke({0.5f, 0.5f});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const size_t i = x + y * 16;
      const bool nail = x < 8;
      ASSERT_EQ(canvas.Painted()[i] != 0, nail) << x << ", " << y;
      ASSERT_EQ(canvas.Committed()[i], nail ? Color(1, 0, 0, 1) : kBare) << x << ", " << y;
      ASSERT_EQ(layer[i].a, nail ? 1.0f : 0.0f) << "the caller's layer is cut too, " << x << ", " << y;
    }
  }
  // The cut pixels were there to paint before the cut: they count, and can never be painted.
  EXPECT_EQ(canvas.NeedPaintCount(), 256);
  EXPECT_FLOAT_EQ(canvas.Coverage(), 0.5f);
}

TEST(NailCanvasTest, LayersPileUpInTheirOrderByTheirAlpha) {
  const std::vector<Color> foot = Fill(8, Color::White());
  const Color first{1, 0, 0, 0.5f}, second{0, 0, 1, 0.25f};
  // Paints two full layers one after the other on a new canvas, so that both orders can be
  // compared from the same start.
  auto paint = [&](Color a, Color b) {
    NailCanvas canvas = Fresh(4);
    for (Color c : {a, b}) {
      std::vector<Color> layer = Fill(4, c);
      EXPECT_TRUE(canvas.BeginLayer(layer, {}, {foot, 8}));
      canvas.Stroke({0.5f, 0.5f});
      EXPECT_FLOAT_EQ(canvas.Coverage(), 1) << "a new layer paints over pixels the last one painted";
    }
    return canvas;
  };
  // The first layer gives (0.5, 0.5, 0, 0.75). The second keeps three quarters of that and adds a
  // quarter of (0, 0, 1, 0.25), so alpha ends at 0.5625 + 0.0625 = 0.625. These are all binary
  // fractions, which is why the colours can be compared exactly.
  NailCanvas canvas = paint(first, second);
  // (0, 1, 0, 1) half-way to red, then a quarter of the way to blue, all four channels.
  const Color expected{0.375f, 0.375f, 0.25f, 0.625f};
  for (const Color& c : canvas.Committed()) ASSERT_EQ(c, expected);
  std::vector<uint8_t> rgba(4 * 4 * 4);
  EXPECT_TRUE(canvas.Compose(rgba, false));
  EXPECT_EQ(canvas.Shown(), canvas.Committed());
  // Channels round to the nearest byte: 0.375 * 255 = 95.6 gives 96, and 0.625 * 255 = 159.4 gives
  // 159.
  EXPECT_EQ(BytesAt(rgba, 5), (std::array<uint8_t, 4>{96, 96, 64, 159}));
  // Blue first and then red ends at (0.5, 0.375, 0.125, 0.65625).
  EXPECT_NE(paint(second, first).Committed()[0], expected) << "the other order gives another colour";
}

// A plus of footprint pixels at 0.51 on a field at 0.5 (which does not paint), 5 wide: the window
// of an odd footprint is 2 x half wide, so its last column and row never paint.
struct FootprintCase {
  const char* name;
  // The stroke's centre as a fraction of the canvas: 0.5 on 16 pixels is pixel 8. It may lie
  // outside 0 to 1.
  engine::Vec2 hit;
  std::set<Pixel> painted;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const FootprintCase& c, std::ostream* os) { *os << c.name; }

class FootprintBounds : public ::testing::TestWithParam<FootprintCase> {};

TEST_P(FootprintBounds, OnlyThePixelsUnderTheFootprintArePaintedAndComposedAnew) {
  const FootprintCase& k = GetParam();
  NailCanvas canvas = Fresh(16);
  std::vector<Color> layer = Fill(16, Color{1, 0, 0, 1});
  const std::vector<Color> foot =
      Draw(5, [](int x, int y) { return Color{1, 1, 1, x == 2 || y == 2 ? 0.51f : 0.5f}; });
  ASSERT_TRUE(canvas.BeginLayer(layer, {}, {foot, 5}));
  std::vector<uint8_t> rgba(16 * 16 * 4);
  // This compose takes up the changes made by Reset and BeginLayer, so the next one has only the
  // stroke to write.
  ASSERT_TRUE(canvas.Compose(rgba, false));
  const std::vector<uint8_t> before = rgba;
  // Neither red nor the bare green has a byte of 0xAB, so a pixel still holding it was certainly
  // not written.
  std::fill(rgba.begin(), rgba.end(), uint8_t{0xAB});  // what the next compose leaves stays so
  canvas.Stroke(k.hit);
  EXPECT_EQ(PaintedPixels(canvas), k.painted);
  EXPECT_EQ(canvas.PaintedCount(), static_cast<int>(k.painted.size()));
  EXPECT_EQ(canvas.PaintedCount(), canvas.CalculatePainted());
  canvas.Compose(rgba, false);
  // Every byte written is the pixel's colour; the painted ones were all written.
  const std::array<uint8_t, 4> red{255, 0, 0, 255}, sentinel{0xAB, 0xAB, 0xAB, 0xAB};
  for (int i = 0; i < 256; ++i) {
    const std::array<uint8_t, 4> got = BytesAt(rgba, i);
    if (k.painted.contains({i % 16, i / 16})) {
      ASSERT_EQ(got, red) << i;
    } else {
      // An unpainted pixel inside the window may be rewritten or left alone, but if it is written
      // it must keep its old colour.
      ASSERT_TRUE(got == sentinel || got == BytesAt(before, i)) << i;
    }
  }
  // Not one pixel beyond the stroke's window is written.
  const int cx = static_cast<int>(k.hit.x * 16), cy = static_cast<int>(k.hit.y * 16);
  for (int i = 0; i < 256; ++i) {
    const int x = i % 16, y = i / 16;
    // The window's start is held at the last column and row. For the hit at x = 1.5 the centre is
    // 24, so the start 22 becomes 15 and column 15 may be rewritten, though nothing is painted.
    const bool window = x >= std::min(cx - 2, 15) && x < cx + 2 && y >= std::min(cy - 2, 15) && y < cy + 2;
    if (!window) {
      ASSERT_EQ(BytesAt(rgba, i), sentinel) << x << ", " << y;
    }
  }
  std::fill(rgba.begin(), rgba.end(), uint8_t{0xAB});
  EXPECT_FALSE(canvas.Compose(rgba, false)) << "nothing new to compose";
  EXPECT_EQ(rgba, std::vector<uint8_t>(rgba.size(), 0xAB));
}

// At the middle the window is pixels 6 to 9 both ways and footprint column 2 falls on pixel 8, so
// the plus loses its far arm and paints seven pixels. At the left edge, window columns -2 and -1
// fall off the canvas, which leaves five.
INSTANTIATE_TEST_SUITE_P(
    Strokes, FootprintBounds,
    ::testing::Values(
        FootprintCase{"AtTheMiddle", {0.5f, 0.5f}, {{8, 6}, {8, 7}, {8, 8}, {8, 9}, {6, 8}, {7, 8}, {9, 8}}},
        FootprintCase{"AtTheLeftEdgeTheRightHalf", {0, 0.5f}, {{0, 6}, {0, 7}, {0, 8}, {0, 9}, {1, 8}}},
        FootprintCase{"NearTheTopCorner", {0.99f, 0.99f}, {{15, 13}, {13, 15}, {14, 15}, {15, 14}, {15, 15}}},
        FootprintCase{"BeyondTheCanvasNothing", {1.5f, 0.5f}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The painted fraction the finger compares with its thresholds, on an 8 x 8 canvas.
struct CoverageCase {
  const char* name;
  // Alpha of the layer at (x, y). Below 0.01 the pixel is left out of the total to paint.
  std::function<float(int, int)> layerAlpha;
  std::function<float(int, int)> maskAlpha;  // null: no mask
  int footprint;                             // 0: no stroke; 16 covers the canvas, 4 its middle 4 x 4
  float coverage;
};

void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class Coverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(Coverage, IsThePaintedShareOfThePixelsToPaint) {
  const CoverageCase& k = GetParam();
  NailCanvas canvas = Fresh(8);
  std::vector<Color> layer = Draw(8, [&](int x, int y) { return Color{0, 0, 1, k.layerAlpha(x, y)}; });
  // An empty mask means that nothing is cut, unlike a mask of zero alpha, which would cut
  // everything.
  const std::vector<Color> mask =
      k.maskAlpha ? Draw(8, [&](int x, int y) { return Color{1, 1, 1, k.maskAlpha(x, y)}; }) : std::vector<Color>{};
  // BeginLayer refuses a footprint of no width, so the cases without a stroke still pass one of a
  // single pixel.
  const std::vector<Color> foot = Fill(std::max(k.footprint, 1), Color::White());
  ASSERT_TRUE(canvas.BeginLayer(layer, mask, {foot, std::max(k.footprint, 1)}));
  if (k.footprint) canvas.Stroke({0.5f, 0.5f});
  EXPECT_FLOAT_EQ(canvas.Coverage(), k.coverage);
  EXPECT_EQ(canvas.PaintedCount(), canvas.CalculatePainted());
}

// The middle stroke covers 16 of 64 pixels, 0.25. With columns 0 to 3 below one percent, 32 pixels
// count and the stroke reaches columns 4 and 5 of its four rows: 8 of 32, again 0.25. The mask
// cuts two rows of eight but they stay in the total, so 48 of 64 gives 0.75. With no pixel to
// paint the answer is 1, not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Layers, Coverage,
    ::testing::Values(
        CoverageCase{"NothingStrokedYet", [](int, int) { return 1.0f; }, nullptr, 0, 0},
        CoverageCase{"AllStroked", [](int, int) { return 1.0f; }, nullptr, 16, 1},
        CoverageCase{"TheMiddleStroked", [](int, int) { return 1.0f; }, nullptr, 4, 0.25f},
        CoverageCase{"BelowOnePercentIsNotThereToPaint",
                     [](int x, int) { return x < 4 ? 0.0099f : 0.01f; }, nullptr, 4, 0.25f},
        CoverageCase{"NothingToPaintIsDoneAtOnce", [](int, int) { return 0.005f; }, nullptr, 0, 1},
        CoverageCase{"AMaskedQuarterIsNeverReached", [](int, int) { return 1.0f; },
                     [](int, int y) { return y < 2 ? 0.0f : 1.0f; }, 16, 0.75f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NailCanvasTest, TheHintShowsTheUncutDesignOnUnpaintedPixelsByThePulse) {
  NailCanvas canvas = Fresh(4);
  std::vector<Color> layer = Fill(4, Color{1, 0.5f, 0, 1});
  const std::vector<Color> mask = Draw(4, [](int x, int) { return Color{1, 1, 1, x == 3 ? 0.0f : 1.0f}; });
  // Two wide, so the window starts one pixel before the hit: at the corner it spans -1 to 0 and
  // only pixel 0 is on the canvas.
  const std::vector<Color> foot = Fill(2, Color::White());
  ASSERT_TRUE(canvas.BeginLayer(layer, mask, {foot, 2}));
  canvas.Stroke({0.0f, 0.0f});  // pixel (0, 0) only
  canvas.AdvancePulse(0.5f);
  std::vector<uint8_t> rgba(4 * 4 * 4);
  EXPECT_TRUE(canvas.Compose(rgba, true));
  EXPECT_EQ(canvas.Shown()[0], Color(1, 0.5f, 0, 1)) << "painted: its committed colour";
  // Half-way by the pulse to (0.4, 0.2, 0, 1) from (0, 1, 0, 1), also where the mask cut it.
  const Color half{0.2f, 0.6f, 0, 1};
  // Pixel 1 is bare and uncut; 3 and 15 lie in column 3, which the mask cut.
  for (size_t i : {size_t{1}, size_t{3}, size_t{15}}) {
    EXPECT_NEAR(canvas.Shown()[i].r, half.r, 1e-6f) << i;
    EXPECT_NEAR(canvas.Shown()[i].g, half.g, 1e-6f) << i;
  }
  // No stroke was made since the last compose, yet the hinted pixels must go back to their
  // committed colours, so this counts as a change.
  EXPECT_TRUE(canvas.Compose(rgba, false)) << "the hint going is a change";
  EXPECT_EQ(canvas.Shown(), canvas.Committed());
  EXPECT_FALSE(canvas.Compose(rgba, false));
}

TEST(NailCanvasTest, ThePulseRisesForASecondThenFallsForOne) {
  NailCanvas canvas = Fresh(2);
  // Each step is the seconds passed, then the pulse and direction expected. Reaching an end stops
  // there and turns round, and the overshoot is dropped: 0.7 + 0.7 gives 1, not 0.6 on the way
  // down.
  const std::vector<std::pair<float, std::pair<float, bool>>> steps = {
      {0.7f, {0.7f, true}}, {0.7f, {1, false}}, {0.25f, {0.75f, false}}, {1, {0, true}}, {0.5f, {0.5f, true}},
      {0.6f, {1, false}}, {0.5f, {0.5f, false}}};
  for (const auto& [seconds, after] : steps) {
    canvas.AdvancePulse(seconds);
    EXPECT_FLOAT_EQ(canvas.Pulse(), after.first);
    EXPECT_EQ(canvas.PulseRising(), after.second);
  }
  std::vector<Color> layer = Fill(2, Color{1, 1, 1, 1});
  const std::vector<Color> foot = Fill(2, Color::White());
  // The pulse was falling at 0.5, so this shows that a new layer changes the direction but not the
  // value.
  ASSERT_TRUE(canvas.BeginLayer(layer, {}, {foot, 2}));
  EXPECT_FLOAT_EQ(canvas.Pulse(), 0.5f) << "a layer keeps the phase";
  EXPECT_TRUE(canvas.PulseRising()) << "and rises";
}

TEST(NailCanvasTest, BadInputIsRefusedAndChangesNothing) {
  NailCanvas canvas = Fresh(4);
  std::vector<Color> layer = Fill(4, Color{1, 0, 0, 1});
  const std::vector<Color> foot = Fill(8, Color::White());
  ASSERT_TRUE(canvas.BeginLayer(layer, {}, {foot, 8}));
  canvas.Stroke({0.5f, 0.5f});
  const std::vector<Color> committed = canvas.Committed();

  std::vector<Color> small = Fill(3, Color{0, 0, 1, 1});
  // The mask fits the small layer and would clear it, so a size check made only after the cut
  // would show up in `small` below.
  EXPECT_FALSE(canvas.BeginLayer(small, Fill(3, Color::Clear()), {foot, 8})) << "a layer of another size";
  // 63 pixels at 8 a row leave the last row one short.
  EXPECT_FALSE(canvas.BeginLayer(layer, {}, {std::span(foot).first(63), 8})) << "a footprint cut mid-row";
  EXPECT_FALSE(canvas.BeginLayer(layer, {}, {foot, 0})) << "a footprint of no width";
  EXPECT_FALSE(canvas.Reset(4, Fill(3, kBare))) << "pixels of another count";
  EXPECT_FALSE(canvas.Reset(0, {})) << "no size";
  std::vector<uint8_t> few(4 * 4 * 4 - 1);
  EXPECT_FALSE(canvas.Compose(few, false)) << "bytes short of the canvas";
  EXPECT_EQ(few, std::vector<uint8_t>(few.size(), 0));
  // From here on, everything must still be as the accepted layer and its stroke left it, in spite
  // of the refusals above.
  EXPECT_EQ(canvas.Size(), 4);
  EXPECT_EQ(canvas.Committed(), committed);
  EXPECT_EQ(canvas.Layer(), layer);
  EXPECT_FLOAT_EQ(canvas.Coverage(), 1);
  EXPECT_EQ(small, Fill(3, Color(0, 0, 1, 1))) << "a refused layer is not cut";

  std::vector<Color> whole = Fill(2, Color{1, 1, 1, 1});
  EXPECT_FALSE(NailCanvas::CutToMask(whole, Fill(3, Color::Clear()))) << "a mask larger than the layer";
  EXPECT_EQ(whole, Fill(2, Color(1, 1, 1, 1)));
  // A canvas never reset has no pixels to paint either, but it answers 0, so it can't be taken for
  // a finished layer.
  NailCanvas none;
  none.Stroke({0.5f, 0.5f});
  EXPECT_FLOAT_EQ(none.Coverage(), 0) << "no layer, nothing painted";
}

}  // namespace
