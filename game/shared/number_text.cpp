#include "game/shared/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace number_text {

std::string ShortCount(int count) {
  if (count < 1000) return std::to_string(count);
  // Hundreds, truncated, then back to thousands: both steps in single precision on purpose, so
  // that 99999 reads 99.9K rather than rounding up to 100.0K. The volatile keeps the product in
  // single precision wherever the compiler would carry it wider.
  volatile float hundreds = static_cast<float>(count) * 0.01f;
  const float thousands = std::floor(static_cast<float>(hundreds)) * 0.1f;
  if (count < 100000) return fmt::format("{:.1f}K", thousands);
  return Grouped(std::llround(static_cast<double>(thousands))) + "K";
}

std::string Grouped(int64_t count) {
  // The magnitude as unsigned, so the smallest int64 has one too.
  const uint64_t magnitude = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  std::string digits = std::to_string(magnitude);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
  return count < 0 ? "-" + digits : digits;
}

}  // namespace number_text
