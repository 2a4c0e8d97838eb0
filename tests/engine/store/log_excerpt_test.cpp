#include "engine/store/log_excerpt.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

TEST(LogExcerptTest, LongTextIsCutAtACharacterAndSaysItsSize) {
  EXPECT_EQ(LogExcerpt("2026-05-06 07:08:09"), "2026-05-06 07:08:09");
  EXPECT_EQ(LogExcerpt(std::string(200, 'a')), std::string(200, 'a'));
  EXPECT_EQ(LogExcerpt(std::string(100'000'000, 'a')), std::string(200, 'a') + "... (100000000 bytes)");
  // "时" is three bytes: a cut inside it backs off to the character before.
  EXPECT_EQ(LogExcerpt("ab时间", 4), "ab... (8 bytes)");
  EXPECT_EQ(LogExcerpt("ab时间", 5), "ab时... (8 bytes)");
  EXPECT_EQ(LogExcerpt("时间", 0), "... (6 bytes)");
}

}  // namespace
}  // namespace engine::testing
