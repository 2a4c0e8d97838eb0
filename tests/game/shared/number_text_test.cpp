/*
 * Pins down two ways of writing counts as text: a short form that changes style at 1,000 and at
 * 100,000, and plain digits with commas.
 */
#include "game/shared/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

TEST(NumberText, ShortCountsTruncateThousandsAndGroupFromAHundredThousand) {
  struct Case {
    int count;
    const char* text;
  };
  // Below 100,000 the one decimal is cut, so 1250 gives 1.2K; from there on whole thousands are
  // rounded, so 1234567 gives 1,235K.
  for (const Case c :
       {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.0K"}, Case{1099, "1.0K"}, Case{1250, "1.2K"},
        Case{99999, "99.9K"}, Case{100000, "100K"}, Case{1234567, "1,235K"}, Case{1999999, "2,000K"},
        Case{-5, "-5"}, Case{INT_MIN, "-2147483648"}, Case{INT_MAX, "2,147,484K"}})
    EXPECT_EQ(number_text::ShortCount(c.count), c.text) << c.count;
}

TEST(NumberText, GroupedDigitsPutACommaBetweenGroupsOfThree) {
  struct Case {
    int64_t count;
    const char* text;
  };
  // A minus sign is not counted as a digit, so -999 gets no comma; INT64_MIN matters because it
  // has no positive counterpart to format.
  for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1005, "1,005"},
                       Case{999999, "999,999"}, Case{1000000, "1,000,000"}, Case{-1000, "-1,000"},
                       Case{-999, "-999"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}})
    EXPECT_EQ(number_text::Grouped(c.count), c.text) << c.count;
}

}  // namespace
