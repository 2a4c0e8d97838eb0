#pragma once
// How both front ends print a count. Two forms: the short badge form ("999", "1.2K", "1,234K")
// that the live menu, the book and the second generation's views use for totals, and whole digits
// grouped by three with commas ("2,340") for a count shown in full.
#include <cstdint>
#include <string>

namespace number_text {

/// Whole numbers up to 999, then thousands with one decimal ("12.3K"), and from 100000 on whole
/// thousands grouped ("1,234K"). Thousands are truncated to a tenth in single precision, as the
/// counts have always been shown (1099 reads "1.0K", 99999 "99.9K", 1999999 "2,000K"); any int,
/// negative or huge, gives a short text.
std::string ShortCount(int count);
/// All digits of `count`, a comma between groups of three, a minus sign before a negative one.
std::string Grouped(int64_t count);

}  // namespace number_text
