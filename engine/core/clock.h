#pragma once
// Wall-clock time, injectable so that tests and replays decide what "now" is. Stored times are
// local time as the text "yyyy-MM-dd HH:mm:ss".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and time of day to the second, without a time zone: the seconds since
/// 1970-01-01 00:00:00 on the same clock (local or UTC, whichever produced it).
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t seconds) : seconds_(seconds) {}
  /// From calendar fields (month 1-12, day 1-31); fields out of range roll over.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Parses exactly "yyyy-MM-dd HH:mm:ss" (a real date and time); none for anything else.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// 0 Sunday to 6 Saturday.
  int DayOfWeek() const;
  /// Midnight of the same day.
  DateTime Date() const;
  /// "yyyy-MM-dd HH:mm:ss".
  std::string Format() const;

  int64_t Seconds() const { return seconds_; }
  DateTime AddSeconds(int64_t s) const { return DateTime(seconds_ + s); }
  DateTime AddDays(int64_t d) const { return DateTime(seconds_ + d * 86400); }
  friend int64_t operator-(DateTime a, DateTime b) { return a.seconds_ - b.seconds_; }
  friend auto operator<=>(DateTime, DateTime) = default;

 private:
  int64_t seconds_ = 0;
};

/// Where "now" comes from.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual DateTime LocalNow() = 0;
  virtual DateTime UtcNow() = 0;
};

/// The machine's clock and time zone.
class SystemClock final : public ClockSource {
 public:
  DateTime LocalNow() override;
  DateTime UtcNow() override;
};

/// The machine's clock shifted by a fixed number of seconds: a run started at another time, which
/// then runs on at the real pace.
class ShiftedClock final : public ClockSource {
 public:
  explicit ShiftedClock(int64_t shiftSeconds) : shift_(shiftSeconds) {}
  DateTime LocalNow() override { return system_.LocalNow().AddSeconds(shift_); }
  DateTime UtcNow() override { return system_.UtcNow().AddSeconds(shift_); }

 private:
  SystemClock system_;
  int64_t shift_;
};

/// A clock that moves only when told to; local time is UTC plus a fixed offset.
class ManualClock final : public ClockSource {
 public:
  explicit ManualClock(DateTime local = DateTime::FromCivil(2026, 1, 1, 12), int64_t utcOffsetSeconds = 0)
      : local_(local), offset_(utcOffsetSeconds) {}
  DateTime LocalNow() override { return local_; }
  DateTime UtcNow() override { return local_.AddSeconds(-offset_); }
  void Set(DateTime local) { local_ = local; }
  void Advance(int64_t seconds) { local_ = local_.AddSeconds(seconds); }

 private:
  DateTime local_;
  int64_t offset_;
};

class Clock {
 public:
  static DateTime Now();
  static DateTime UtcNow();
  /// Replaces the source; null restores the system clock. Reset between tests.
  static void SetSource(std::shared_ptr<ClockSource> source);
  static ClockSource& Source();
};

}  // namespace engine
