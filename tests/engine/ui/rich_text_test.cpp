/*
 * Feeds one string through DecodeUtf8 until its end and compares the code points.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8Test, DecodesEveryLengthAndRejectsOverlongForms) {
  const std::string s = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\x85\xC0\xAF";  // A é € 💅, overlong '/'
  std::vector<uint32_t> cps;
  for (size_t pos = 0; pos < s.size();) cps.push_back(DecodeUtf8(s, &pos));
  // The last two bytes are refused separately, so 12 bytes give six code points.
  EXPECT_EQ(cps, (std::vector<uint32_t>{'A', 0xE9, 0x20AC, 0x1F485, 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace engine
