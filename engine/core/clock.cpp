/*
 * Converts between a count of seconds and calendar fields, and supplies the current time from a
 * replaceable source. Each DateTime getter derives its field from seconds_ by splitting it into
 * whole days and a second of the day. Clock forwards to the source held by Current, which starts
 * as the system clock and returns to it on a static reset.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/statics.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr int64_t kDay = 86400;

// Rounds down where plain division rounds towards zero: -1 / 86400 gives -1 instead of 0, so the
// second before 1970 falls on 31 December 1969.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

year_month_day Civil(int64_t seconds) {
  return year_month_day{sys_days{days{FloorDiv(seconds, kDay)}}};
}

// Stays within 0 to 86399 for negative times too: -1 gives -1 + 86400 = 86399, which is 23:59:59.
int64_t SecondOfDay(int64_t seconds) { return seconds - FloorDiv(seconds, kDay) * kDay; }

std::shared_ptr<ClockSource>& Current() {
  static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
  return source;
}

const StaticReset kReset("Clock", [] { Current() = std::make_shared<SystemClock>(); });

// Does no bounds check, so the caller must know that the text reaches pos + count. On failure out
// may hold a partial number.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
  out = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  // Months roll into years first so that year_month_day sees a valid month.
  int m0 = month - 1;
  // Month 14 of 2025 has m0 = 13, which adds one year and leaves 1, February 2026. Month 0 becomes
  // December of the year before.
  year += static_cast<int>(FloorDiv(m0, 12));
  m0 -= static_cast<int>(FloorDiv(m0, 12) * 12);
  sys_days base{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(m0 + 1)} / 1};
  // Days are added as a plain count, so 30 February 2025 becomes 2 March and day 0 is the last day
  // of the previous month.
  int64_t days = base.time_since_epoch().count() + (day - 1);
  return DateTime(days * kDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The length is tested first, since the fixed positions read after it exist only in a text of 19
  // characters.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int y, mo, d, h, mi, s;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s)) {
    return std::nullopt;
  }
  year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                     std::chrono::day{static_cast<unsigned>(d)}};
  // FromCivil would roll an impossible date over, so 2025-02-30 has to be refused here. Digits
  // cannot give a negative number, which leaves only upper limits to test.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return FromCivil(y, mo, d, h, mi, s);
}

int DateTime::Year() const { return static_cast<int>(Civil(seconds_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(seconds_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(seconds_).day())); }
int DateTime::Hour() const { return static_cast<int>(SecondOfDay(seconds_) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondOfDay(seconds_) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondOfDay(seconds_) % 60); }

int DateTime::DayOfWeek() const {
  return static_cast<int>(weekday{sys_days{days{FloorDiv(seconds_, kDay)}}}.c_encoding());
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(seconds_, kDay) * kDay); }

std::string DateTime::Format() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

DateTime SystemClock::UtcNow() {
  return DateTime(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

DateTime SystemClock::LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec);
}

DateTime Clock::Now() { return Current()->LocalNow(); }
DateTime Clock::UtcNow() { return Current()->UtcNow(); }
ClockSource& Clock::Source() { return *Current(); }

void Clock::SetSource(std::shared_ptr<ClockSource> source) {
  // Current never holds null, so its users dereference it without a check.
  Current() = source ? std::move(source) : std::make_shared<SystemClock>();
}

}  // namespace engine
