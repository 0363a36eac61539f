#pragma once

#include <cstdint>

#include "platform/com/date.h"

namespace orvane::script {

/// The quotient, rounded downwards. `divisor` is positive.
constexpr std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
  return dividend / divisor - (dividend % divisor < 0);
}

/// A date as whole seconds since day 0, which unlike a `DATE` run evenly before that day too.
/// What lies outside the years 100 to 9999 is an invalid argument.
class Moment {
 public:
  explicit Moment(std::int64_t seconds);
  explicit Moment(const DateParts& parts);

  /// Months and days beyond their range carry over.
  static Moment OfDay(std::int64_t year, std::int64_t month, std::int64_t day);

  std::int64_t seconds() const { return seconds_; }
  std::int64_t Days() const { return FloorDivide(seconds_, kSecondsPerDay); }
  int SecondOfDay() const { return static_cast<int>(seconds_ - Days() * kSecondsPerDay); }
  DATE ToDate() const;
  DateParts Parts() const { return *PartsFromDate(ToDate()); }

  /// Keeps the day of the month, as far as the new month has it.
  Moment AddMonths(std::int64_t months) const;

  /// From 1, in a week that begins on `first_day` (1 is Sunday).
  int Weekday(int first_day) const;

  /// From 1. The first week is the first that has `fewest_days` of its days in the year.
  int WeekOfYear(int first_day, int fewest_days) const;

 private:
  std::int64_t seconds_;
};

/// The local time of day in seconds, with their fraction.
double SecondsSinceMidnight();

}  // namespace orvane::script
