/*
 * Checks that text bound for a log line is shortened to a byte limit without splitting a UTF-8
 * character, and that control bytes are written as visible hex codes.
 */
#include "engine/store/log_excerpt.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

TEST(LogExcerptTest, LongTextIsCutAtACharacterAndSaysItsSize) {
  EXPECT_EQ(LogExcerpt("2026-05-06 07:08:09"), "2026-05-06 07:08:09");
  // Exactly 200 bytes still pass whole under the default limit.
  EXPECT_EQ(LogExcerpt(std::string(200, 'a')), std::string(200, 'a'));
  EXPECT_EQ(LogExcerpt(std::string(100'000'000, 'a')), std::string(200, 'a') + "... (100000000 bytes)");
  // "时" is three bytes: a cut inside it backs off to the character before.
  EXPECT_EQ(LogExcerpt("ab时间", 4), "ab... (8 bytes)");
  EXPECT_EQ(LogExcerpt("ab时间", 5), "ab时... (8 bytes)");
  EXPECT_EQ(LogExcerpt("时间", 0), "... (6 bytes)");
}

TEST(LogExcerptTest, ControlBytesAreWrittenOutSoTheTextStaysOnItsLine) {
  EXPECT_EQ(LogExcerpt("1\r\n[info] Debug: on"), "1\\x0D\\x0A[info] Debug: on");
  // The length is given because the text holds a zero byte, which would otherwise end it early.
  EXPECT_EQ(LogExcerpt(std::string("\x1B[2J\0\x7F", 6)), "\\x1B[2J\\x00\\x7F");
  EXPECT_EQ(LogExcerpt("tab\there", 4), "tab\\x09... (8 bytes)") << "the cut counts the bytes as stored";
  EXPECT_EQ(LogExcerpt("时间 ok"), "时间 ok");
}

}  // namespace
}  // namespace engine::testing
