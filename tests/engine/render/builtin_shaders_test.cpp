/*
 * Runs the "Brush" and "Reset" materials through Graphics::Blit and inspects the pixels left in
 * the target. A test sets textures, numbers and a tint on the material, blits once or several
 * times, and compares the result with a copy taken before, with a plain reference blit or with
 * known colours. Targets mostly start as noise, so that a pixel wrongly written or wrongly skipped
 * shows up. NoiseTexture gives the same pixels for the same arguments, and some comparisons rest
 * on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "tests/engine/render/render_testing.h"

namespace engine {
namespace {

using testing::NoiseTexture;

// A round stamp with a soft rim, opaque in the middle and transparent at its border, as a brush
// stamp is drawn.
std::shared_ptr<Texture2D> RoundStamp(int n) {
  auto t = std::make_shared<Texture2D>(n, n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
      // Distances are in parts of the texture's width, measured from texel centres. Alpha is 1 up
      // to 0.325 from the middle and falls to 0 at 0.45. With n = 16 the texel halfway along a
      // side lies about 0.47 out, so the whole border is transparent.
      const float a = math::Clamp01((0.45f - std::sqrt(dx * dx + dy * dy)) * 8.0f);
      t->SetPixel(x, y, {1, 1, 1, a});
    }
  }
  return t;
}

// Being one colour throughout, it gives the same sample at every coordinate, which takes filtering
// and placement out of a test.
std::shared_ptr<Texture2D> Solid(Color c, int n = 4) {
  auto t = std::make_shared<Texture2D>(n, n);
  t->Fill(c);
  return t;
}

class BrushBlit : public ::testing::Test {
 protected:
  void SetUp() override {
    brush_.SetTexture("_BGTex", Solid(Color::Green()));
    brush_.SetTexture("_BrushTex", RoundStamp(16));
    // Size divides: the stamp's square spans 1/3.5, about 0.286, of the target along each axis, so
    // a larger value makes a smaller stamp. On the 64 by 48 target that is roughly 18 by 14
    // pixels.
    brush_.SetFloat("_Size", 3.5f);
    brush_.SetVector("_UV", {0.3f, 0.6f, 0, 0});
  }
  // Pixels whose centres lie outside the stamp's square, [uv - 0.5/size, uv + 0.5/size].
  bool OutsideStamp(int x, int y, const Texture2D& t) const {
    const Vec4 uv = brush_.GetVector("_UV");
    const float half = 0.5f / brush_.GetFloat("_Size");
    // Each axis is scaled by its own length, so a square in these coordinates is not square in
    // pixels on this target.
    const float u = (x + 0.5f) / t.Width(), v = (y + 0.5f) / t.Height();
    return std::abs(u - uv.x) > half || std::abs(v - uv.y) > half;
  }

  Material brush_{"Brush"};
  RenderTexture target_{64, 48};
};

// The registered blit precomputes what the straightforward one works out per pixel; both must
// store the same bytes whatever the stamp, design, tint, size and place.
struct StampCase {
  const char* name;
  float size, u, v;
  // False for stamp or design leaves that texture unset on the material; repeat gives the stamp a
  // repeating wrap mode.
  bool stamp, design, repeat;
  Color tint;
  bool targetSized = false;  // the design as large as the target: sampled on texel centres
};

class BrushMatchesTheStraightforwardBlit : public ::testing::TestWithParam<StampCase> {};

TEST_P(BrushMatchesTheStraightforwardBlit, ByteForByte) {
  const StampCase& c = GetParam();
  Material brush("Brush");
  auto design =
      std::make_shared<Texture2D>(c.targetSized ? NoiseTexture(64, 64, 3) : NoiseTexture(37, 29, 3));
  auto stamp = std::make_shared<Texture2D>(NoiseTexture(16, 16, 5));
  // Soft rim, some texels fully transparent, a few opaque: every branch of the blend.
  for (int i = 0; i < 16 * 16; ++i) stamp->Data()[i * 4 + 3] = static_cast<uint8_t>(i % 5 == 0 ? 0 : i);
  if (c.repeat) stamp->SetWrap(WrapMode::Repeat);
  if (c.design) brush.SetTexture("_BGTex", design);
  if (c.stamp) brush.SetTexture("_BrushTex", stamp);
  brush.SetColor("_Color", c.tint);
  brush.SetFloat("_Size", c.size);
  brush.SetVector("_UV", {c.u, c.v, 0, 0});
  const int height = c.targetSized ? 64 : 48;
  // Both copies start from the same noise, so a difference afterwards can only come from the two
  // blits.
  Texture2D fast = NoiseTexture(64, height, 11), plain = fast;
  ASSERT_TRUE(Graphics::Blit(brush, fast));
  BrushBlitStraightforward(brush, plain);
  // Checked first because std::equal reads as many bytes from the second range as the first one
  // holds.
  ASSERT_EQ(fast.Data().size(), plain.Data().size());
  EXPECT_TRUE(std::equal(fast.Data().begin(), fast.Data().end(), plain.Data().begin()));
  // Two blits that both did nothing would also match, so the result must differ from the starting
  // noise, built again here from the same arguments.
  EXPECT_FALSE(
      std::equal(fast.Data().begin(), fast.Data().end(), NoiseTexture(64, height, 11).Data().begin()))
      << "the stamp drew something";
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, BrushMatchesTheStraightforwardBlit,
    ::testing::Values(
        StampCase{"Polish", 3.5f, 0.3f, 0.6f, true, true, false, Color::White()},
        StampCase{"CarveAtTheEdge", 5.5f, 0.98f, 0.01f, true, true, false, Color::White()},
        StampCase{"DecalOverTheWhole", 0.5f, 0.5f, 0.5f, true, true, false, {1, 0.5f, 0.2f, 0.8f}},
        StampCase{"NoStamp", 3.5f, 0.4f, 0.4f, false, true, false, Color::White()},
        StampCase{"NoDesign", 3.5f, 0.6f, 0.5f, true, false, false, {0.2f, 0.9f, 0.4f, 1}},
        StampCase{"RepeatingStamp", 3.5f, 0.5f, 0.5f, true, true, true, Color::White()},
        StampCase{"DesignOfTheTargetsSize", 3.5f, 0.45f, 0.55f, true, true, false, Color::White(), true},
        StampCase{"TintedDesignOfTheTargetsSize",
                  5.5f,
                  0.1f,
                  0.9f,
                  true,
                  true,
                  false,
                  {0.7f, 0.3f, 1, 0.6f},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrushBlit, LeavesEveryPixelOutsideTheStampUntouched) {
  // Assigning through the base class fills the render target's pixels and leaves it a
  // RenderTexture.
  static_cast<Texture2D&>(target_) = NoiseTexture(64, 48);
  const Texture2D before = target_;
  const uint64_t version = target_.Version();
  ASSERT_TRUE(Graphics::Blit(brush_, target_));
  // The blit has to raise the version by itself, as no Apply is called here; the renderer uploads
  // a texture again only when its version has changed.
  EXPECT_GT(target_.Version(), version);
  int changedInside = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Pixels are four bytes each, stored row by row, 64 to a row.
      const bool same = std::equal(&before.Data()[(y * 64 + x) * 4], &before.Data()[(y * 64 + x) * 4 + 4],
                                   &target_.Data()[(y * 64 + x) * 4]);
      if (OutsideStamp(x, y, target_)) {
        ASSERT_TRUE(same) << "pixel " << x << "," << y << " outside the stamp changed";
      } else if (!same) {
        ++changedInside;
      }
    }
  }
  // The square holds 18 by 14 pixel centres, 252 in all, some of them under the transparent rim,
  // so this is a loose lower bound.
  EXPECT_GT(changedInside, 20);
  // The stamp's centre takes the design fully.
  EXPECT_EQ(target_.GetPixel(19, 28), Color::Green());
}

// Both pixels checked lie far outside the stamp's square yet take the design, because the stamp's
// opaque edge carries on beyond it. The round stamp leaves the outside alone only because its
// border is transparent.
TEST_F(BrushBlit, DesignFollowsTheTargetsOwnCoordinates) {
  auto design = std::make_shared<Texture2D>(2, 1);
  design->SetPixel(0, 0, Color::Red());
  design->SetPixel(1, 0, Color::Blue());
  // Without point filtering the two texels would mix and the colours would not be pure.
  design->SetFilter(FilterMode::Point);
  brush_.SetTexture("_BGTex", design);
  brush_.SetTexture("_BrushTex", Solid(Color::White()));  // opaque to its edges: the whole target
  target_.Fill(Color::Black());
  ASSERT_TRUE(Graphics::Blit(brush_, target_));
  EXPECT_EQ(target_.GetPixel(0, 0), Color::Red());
  EXPECT_EQ(target_.GetPixel(63, 47), Color::Blue());
}

TEST_F(BrushBlit, TransparentDesignAndZeroSizeChangeNothing) {
  static_cast<Texture2D&>(target_) = NoiseTexture(64, 48);
  const Texture2D before = target_;
  brush_.SetTexture("_BGTex", Solid(Color::Clear()));
  ASSERT_TRUE(Graphics::Blit(brush_, target_));
  // The visible design is put back so that the zero size alone has to keep the target unchanged.
  brush_.SetTexture("_BGTex", Solid(Color::Green()));
  // Half the stamp's width is 0.5 divided by this, so zero needs its own handling; the blit still
  // reports success.
  brush_.SetFloat("_Size", 0.0f);
  ASSERT_TRUE(Graphics::Blit(brush_, target_));
  EXPECT_TRUE(std::equal(before.Data().begin(), before.Data().end(), target_.Data().begin()));
}

struct ResetCase {
  const char* name;
  bool withTexture;
};

class ResetBlit : public ::testing::TestWithParam<ResetCase> {};

TEST_P(ResetBlit, OnePassEqualsTenAndCoversEveryPixel) {
  Material reset("Reset");
  reset.SetColor("_Color", {0.9f, 0.8f, 0.7f, 1});
  if (GetParam().withTexture) {
    auto nail = std::make_shared<Texture2D>(NoiseTexture(8, 8));
    reset.SetTexture("_MainTex", nail);
  }
  // The two targets start from different noise. They can end up equal only if a pass overwrites
  // every pixel without blending in the old one, and if further passes change nothing.
  RenderTexture once(32, 16), ten(32, 16);
  static_cast<Texture2D&>(once) = NoiseTexture(32, 16, 1);
  static_cast<Texture2D&>(ten) = NoiseTexture(32, 16, 2);  // a different painting underneath
  ASSERT_TRUE(Graphics::Blit(reset, once));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Graphics::Blit(reset, ten));
  EXPECT_TRUE(std::equal(once.Data().begin(), once.Data().end(), ten.Data().begin()));
  // With a texture the colours depend on the noise, so exact values are known only for the plain
  // tint.
  if (!GetParam().withTexture) {
    // 0.9, 0.8 and 0.7 of 255 are 229.5, 204 and 178.5, stored rounded to the nearest byte.
    EXPECT_EQ(once.GetPixel(0, 0), Color::FromBytes(230, 204, 179));
    EXPECT_EQ(once.GetPixel(31, 15), Color::FromBytes(230, 204, 179));
  }
}

INSTANTIATE_TEST_SUITE_P(Materials, ResetBlit,
                         ::testing::Values(ResetCase{"PlainColour", false}, ResetCase{"NailTexture", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Repeated textured passes reuse the last result; a change of the texture, the tint or the
// target's size must still show.
TEST(ResetBlitTest, FollowsChangesOfTextureTintAndSize) {
  auto nail = std::make_shared<Texture2D>(2, 2);
  nail->Fill(Color::Red());
  nail->Apply();
  Material reset("Reset");
  reset.SetTexture("_MainTex", nail);
  RenderTexture target(8, 8), other(4, 4);
  ASSERT_TRUE(Graphics::Blit(reset, target));
  EXPECT_EQ(target.GetPixel(3, 3), Color::Red());
  nail->Fill(Color::Blue());
  // Apply marks the new pixels as current; the texture object is the same, so a kept result cannot
  // be matched by the object alone.
  nail->Apply();
  ASSERT_TRUE(Graphics::Blit(reset, target));
  EXPECT_EQ(target.GetPixel(3, 3), Color::Blue());
  // Zero alpha is written to the target as it is, with the blue kept; a blend would have left the
  // old opaque pixel.
  reset.SetColor("_Color", {1, 1, 1, 0});
  ASSERT_TRUE(Graphics::Blit(reset, target));
  EXPECT_EQ(target.GetPixel(3, 3), (Color{0, 0, 1, 0}));
  other.Fill(Color::White());
  // The kept result was made for 8 by 8 pixels and does not fit this 4 by 4 target.
  ASSERT_TRUE(Graphics::Blit(reset, other));
  EXPECT_EQ(other.GetPixel(3, 3), (Color{0, 0, 1, 0}));
}

}  // namespace
}  // namespace engine
