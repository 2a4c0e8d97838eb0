/*
 * Checks LayoutText by what it leaves behind: glyphs, lines and total size for a given text,
 * settings and rectangle. Tests adjust the fixture's settings, lay text out and read the one
 * shared layout, which the next call overwrites; changed settings stay in force for the rest of a
 * test. The alignment cases reuse the fixture and work out expected positions from the font's
 * metrics.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/font.h"
#include "tests/support/test_world.h"

namespace engine::testing {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no test runs
  // without a font. The settings hold a bare pointer, which font_ keeps alive. The rectangle is
  // centred on the origin: x from -300 to 300, y from -100 to 100.
  void SetUp() override {
    font_ = Font::Default();
    ASSERT_TRUE(font_) << "DejaVu Sans missing: install fonts-dejavu-core";
    settings_.font = font_.get();
    settings_.fontSize = 40;
    settings_.rect = {-300, -100, 600, 200};
  }

  const TextLayout& Lay(const std::string& text) {
    LayoutText(text, settings_, layout_);
    return layout_;
  }

  // Narrows each code point to a char, so it suits ASCII text only. Spaces leave no glyph in the
  // layout: "Paint the" reads back as "Paintthe".
  std::string LineText(int line) const {
    std::string s;
    for (const LaidGlyph& g : layout_.glyphs) {
      if (g.line == line) s += static_cast<char>(g.codepoint);
    }
    return s;
  }

  TestWorld world_;
  std::shared_ptr<Font> font_;
  TextSettings settings_;
  TextLayout layout_;
};

TEST_F(TextLayoutTest, RichTextTagsStyleRunsAndAreNotDrawn) {
  Lay("<color=#FF0000>ab</color>c<b>d</b><color=#00FF0080>x<color=#0000FF>y</color>z</color>");
  ASSERT_EQ(layout_.glyphs.size(), 7u);
  EXPECT_EQ(LineText(0), "abcdxyz");
  // Indices count drawn letters only: a b c d x y z are 0 to 6.
  const auto& g = layout_.glyphs;
  EXPECT_TRUE(g[0].hasColor && g[1].hasColor);
  EXPECT_EQ(g[0].color, Color(1, 0, 0, 1));
  EXPECT_FALSE(g[2].hasColor);
  EXPECT_TRUE(g[3].bold);
  EXPECT_FALSE(g[2].bold);
  // Bold comes from the bold face, which has its own atlas.
  EXPECT_NE(g[3].atlas, g[2].atlas);
  EXPECT_NEAR(g[4].color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(g[5].color, Color(0, 0, 1, 1));  // the inner colour, then back to the outer one
  EXPECT_EQ(g[6].color, g[4].color);
}

TEST_F(TextLayoutTest, MalformedOrUnopenedTagsAreOrdinaryText) {
  Lay("<colour=#FF0000>a</b>");
  EXPECT_EQ(LineText(0), "<colour=#FF0000>a</b>");
  Lay("<color=#12345>x");  // five digits is no colour
  // Fourteen characters of failed tag plus the x.
  EXPECT_EQ(layout_.glyphs.size(), 15u);
  settings_.richText = false;
  Lay("<b>x</b>");
  EXPECT_EQ(layout_.glyphs.size(), 8u);
  EXPECT_FALSE(layout_.glyphs[3].bold);
}

TEST_F(TextLayoutTest, WrapsAtSpacesInsideLongWordsAndAtLineFeeds) {
  settings_.rect.width = 260;  // "Paint the" fits in 40-unit DejaVu, "Paint the nails" does not
  Lay("Paint the nails\nbright pink");
  ASSERT_EQ(layout_.lines.size(), 3u);
  EXPECT_EQ(LineText(0), "Paintthe");
  EXPECT_EQ(LineText(1), "nails");
  EXPECT_EQ(LineText(2), "brightpink");
  for (const TextLine& line : layout_.lines) EXPECT_LE(line.width, settings_.rect.width);

  settings_.rect.width = 120;
  Lay("Unbreakable");
  EXPECT_GT(layout_.lines.size(), 1u);
  std::string joined;
  for (int i = 0; i < static_cast<int>(layout_.lines.size()); ++i) {
    EXPECT_LE(layout_.lines[i].width, 120.0f);
    joined += LineText(i);
  }
  // Joining the pieces shows that breaking inside a word neither drops nor repeats a letter.
  EXPECT_EQ(joined, "Unbreakable");

  // The rectangle is still 120 wide, so only the overflow mode keeps this on one line.
  settings_.horizontalOverflow = HorizontalWrapMode::Overflow;
  Lay("Paint the nails");
  EXPECT_EQ(layout_.lines.size(), 1u);
  EXPECT_GT(layout_.lines[0].width, 120.0f);
}

TEST_F(TextLayoutTest, TruncatesLinesThatDoNotFitUnlessAllowedToOverflow) {
  const float lineHeight = font_->Metrics(40).lineHeight;
  // Room for two whole lines and half of a third, which is dropped; the reported height still
  // counts all three.
  settings_.rect.height = lineHeight * 2.5f;
  Lay("one\ntwo\nthree");
  EXPECT_EQ(layout_.lines.size(), 2u);
  EXPECT_TRUE(layout_.truncated);
  EXPECT_NEAR(layout_.size.y, 3 * lineHeight, 1e-3f);
  settings_.verticalOverflow = VerticalWrapMode::Overflow;
  Lay("one\ntwo\nthree");
  EXPECT_EQ(layout_.lines.size(), 3u);
  EXPECT_FALSE(layout_.truncated);
}

struct AlignCase {
  TextAnchor anchor;
  float h, v;  // where the block sits: 0 left / top, 0.5 centre, 1 right / bottom
};

class TextAlignmentTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignmentTest, PlacesTheBlockInTheRectangle) {
  const AlignCase c = GetParam();
  settings_.alignment = c.anchor;
  Lay("Nail\nart");
  ASSERT_EQ(layout_.lines.size(), 2u);
  const Rect& r = settings_.rect;
  const FontMetrics m = font_->Metrics(40);
  // y grows upwards, and v is the share of the free height that goes above the block: with v = 1
  // the top lies two line heights above the rectangle's bottom edge.
  const float top = r.YMax() - (r.height - 2 * m.lineHeight) * c.v;
  EXPECT_NEAR(layout_.lines[0].baseline, top - m.ascender, 1e-3f);
  EXPECT_NEAR(layout_.lines[1].baseline, top - m.ascender - m.lineHeight, 1e-3f);
  for (const TextLine& line : layout_.lines) {
    // Each line is placed by its own width: one 100 wide and centred starts at -300 + 500 * 0.5 =
    // -50.
    EXPECT_NEAR(line.x, r.x + (r.width - line.width) * c.h, 1e-3f);
  }
}

std::string AlignName(const ::testing::TestParamInfo<AlignCase>& info) {
  static const char* const kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                       "MiddleLeft", "MiddleCenter", "MiddleRight",
                                       "LowerLeft",  "LowerCenter",  "LowerRight"};
  // The anchor's numeric value picks the name, so the table must keep the order of TextAnchor.
  return std::string(kNames[static_cast<int>(info.param.anchor)]);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAlignmentTest,
    ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::UpperCenter, .5f, 0},
                      AlignCase{TextAnchor::UpperRight, 1, 0}, AlignCase{TextAnchor::MiddleLeft, 0, .5f},
                      AlignCase{TextAnchor::MiddleCenter, .5f, .5f},
                      AlignCase{TextAnchor::MiddleRight, 1, .5f}, AlignCase{TextAnchor::LowerLeft, 0, 1},
                      AlignCase{TextAnchor::LowerCenter, .5f, 1}, AlignCase{TextAnchor::LowerRight, 1, 1}),
    AlignName);

TEST_F(TextLayoutTest, CjkAndBrokenUtf8NeitherCrashNorVanish) {
  settings_.rect.width = 60;                                // less than two ideographs (or boxes) at 40 units
  Lay("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C");  // 你好世界: wraps between characters
  ASSERT_EQ(layout_.glyphs.size(), 4u);
  EXPECT_GE(layout_.lines.size(), 2u);
  for (const LaidGlyph& g : layout_.glyphs) {
    // DejaVu has none of them: each is the missing-glyph box unless a CJK fallback is installed.
    EXPECT_EQ(g.glyph->missing, !font_->HasGlyph(g.codepoint) && g.atlas == &font_->Atlas(40));
    EXPECT_GT(g.quad.width, 0);
  }
  settings_.rect.width = 600;
  // A stray byte, a two-byte form cut by '(', a three-byte form cut by the end: each bad byte
  // becomes one replacement character.
  Lay("a\xFF\xC3(b\xE2\x82");
  EXPECT_EQ(layout_.glyphs.front().codepoint, 'a');
  // a, FF, C3, (, b, E2 and 82 make seven.
  EXPECT_EQ(layout_.glyphs.size(), 7u);
  EXPECT_EQ(layout_.glyphs[1].codepoint, 0xFFFDu);
}

}  // namespace
}  // namespace engine::testing
