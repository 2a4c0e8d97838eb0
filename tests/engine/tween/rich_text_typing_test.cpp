/*
 * Tests typing out rich text one visible character at a time. A RichTextTyping is built from the
 * full text, and Prefix(n) must return markup that shows exactly n characters with its tags
 * closed. The helper Visible strips tags independently, so the prefixes are checked against a
 * second reading of the same text. The remaining tests pin down what counts as one character: code
 * points, damaged bytes and things that merely resemble tags.
 */
#include "engine/tween/rich_text_typing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The text without its tags, as a reader sees it.
std::string Visible(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<') {
      size_t close = s.find('>', i);
      std::string inner = s.substr(i + 1, close - i - 1);
      if (!inner.empty() && inner[0] == '/') inner.erase(0, 1);
      for (const char* tag : {"b", "i", "color", "size", "quad"}) {
        // Matching only the start lets tags with values through, such as "color=#ff0000" or "quad
        // material=1 size=20/".
        if (inner.rfind(tag, 0) == 0) {
          i = close;
          // Leaves both loops at once; the outer ++i then steps past the '>'.
          goto next;
        }
      }
    }
    out += s[i];
  next:;
  }
  return out;
}

TEST(RichTextTypingTest, EveryPrefixIsWellFormed) {
  const std::string texts[] = {
      "Hi <color=#ff0000>red</color> end", "<b><i>both</i></b>",
      "<size=40>big <b>bold</b></size>!",  "no tags at all",
      "a <quad material=1 size=20/> b",
  };
  for (const std::string& text : texts) {
    RichTextTyping typing(text, true);
    const std::string plain = Visible(text);
    std::string previous;
    for (int n = 0; n <= typing.VisibleCount(); ++n) {
      const std::string prefix = typing.Prefix(n);
      // Count whole characters of the plain text (these samples are ASCII).
      EXPECT_EQ(Visible(prefix), plain.substr(0, n)) << text << " at " << n;
      // Openings add one and closings take one away. A quad stands alone without a closing tag, so
      // it is left out of the count.
      int depth = 0;
      for (size_t i = 0; i < prefix.size(); ++i) {
        if (prefix.compare(i, 2, "</") == 0)
          --depth;
        else if (prefix[i] == '<' && prefix.compare(i, 5, "<quad") != 0)
          ++depth;
        // Checked at each position, since a closing tag ahead of its opening could still sum to
        // zero at the end.
        EXPECT_GE(depth, 0) << prefix;
      }
      EXPECT_EQ(depth, 0) << "unclosed tags in " << prefix;
      EXPECT_EQ(std::count(prefix.begin(), prefix.end(), '<'), std::count(prefix.begin(), prefix.end(), '>'))
          << "a broken tag in " << prefix;
    }
    EXPECT_EQ(typing.Prefix(typing.VisibleCount()), text);
    EXPECT_EQ(typing.Prefix(0), "");
  }
}

TEST(RichTextTypingTest, PrefixesStopAtTheRightPlaces) {
  RichTextTyping typing("Hi <color=#ff0000>red</color> end", true);
  // "Hi " is 3, "red" is 3 and " end" is 4.
  EXPECT_EQ(typing.VisibleCount(), 10);
  EXPECT_EQ(typing.Prefix(3), "Hi ");
  EXPECT_EQ(typing.Prefix(4), "Hi <color=#ff0000>r</color>");
  EXPECT_EQ(typing.Prefix(6), "Hi <color=#ff0000>red</color>");
  EXPECT_EQ(typing.Prefix(7), "Hi <color=#ff0000>red</color> ");
}

TEST(RichTextTypingTest, CharactersAreWholeCodePoints) {
  // Each of these characters takes three bytes in UTF-8, so counting bytes would give far more
  // than 4.
  RichTextTyping typing("美甲<b>完成</b>", true);
  EXPECT_EQ(typing.VisibleCount(), 4);
  EXPECT_EQ(typing.Prefix(1), "美");
  EXPECT_EQ(typing.Prefix(3), "美甲<b>完</b>");
  // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
  // \x94 escape.
  RichTextTyping damaged(std::string("a\xe7\x94") + "b", true);  // a cut-off character
  EXPECT_EQ(damaged.VisibleCount(), 4) << "stray bytes count one each, nothing is skipped";
}

TEST(RichTextTypingTest, ThingsThatOnlyLookLikeTagsAreText) {
  RichTextTyping comparison("1 < 2 and <3 <bogus>", true);
  // Ten characters up to "and ", three for "<3 " and seven for "<bogus>".
  EXPECT_EQ(comparison.VisibleCount(), 20);
  RichTextTyping unterminated("<b bold", true);
  EXPECT_EQ(unterminated.VisibleCount(), 7);
  RichTextTyping plainMode("<b>x</b>", false);
  EXPECT_EQ(plainMode.VisibleCount(), 8) << "without rich text the markup is typed too";
  EXPECT_EQ(plainMode.Prefix(2), "<b");
}

}  // namespace
}  // namespace engine
