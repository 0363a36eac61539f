/*
 * Does the calendar arithmetic behind `Moment`. Years and months become a day number through
 * `FirstDayOf`, and weeks are found from that number by division. The public constructors and
 * `OfDay` all end in the constructor from seconds, which checks the range of years.
 */
#include "platform/script/functions/moment.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/script/script_error.h"

namespace orvane::script {
namespace {

namespace chrono = std::chrono;

/// The number of a month's first day. Months beyond their range carry over.
std::int64_t FirstDayOf(std::int64_t year, std::int64_t month) {
  constexpr chrono::sys_days kDayZero = chrono::year{1899} / 12 / 30;
  // Month 14 carries 1 and leaves 2; month 0 carries -1 and leaves 12, December of the year
  // before.
  const std::int64_t carried = FloorDivide(month - 1, 12);
  // Checked before the casts to `int`, which could cut off a large year.
  if (!std::in_range<SHORT>(year + carried)) Raise(Fault::kInvalidCall);
  const chrono::sys_days day = chrono::year(int(year + carried)) / int(month - carried * 12) / 1;
  return (day - kDayZero).count();
}

/// Day 0 was a Saturday.
int DaysIntoWeek(std::int64_t day, int first_day) {
  // Rounding downwards keeps the result in 0 to 6 for days before day 0 too.
  return static_cast<int>(day - first_day - 7 * FloorDivide(day - first_day, 7));
}

}  // namespace

Moment::Moment(std::int64_t seconds) : seconds_(seconds) {
  // `FirstDayOf` returns a plain number; were it a `Moment`, this check would call itself.
  if (Days() < FirstDayOf(100, 1) || Days() >= FirstDayOf(10'000, 1)) Raise(Fault::kInvalidCall);
}

Moment::Moment(const DateParts& parts)
    : Moment(OfDay(parts.year, parts.month, parts.day).seconds() + parts.hour * 3600 +
             parts.minute * 60 + parts.second) {}

Moment Moment::OfDay(std::int64_t year, std::int64_t month, std::int64_t day) {
  return Moment((FirstDayOf(year, month) + day - 1) * kSecondsPerDay);
}

DATE Moment::ToDate() const {
  const double time = double(SecondOfDay()) / kSecondsPerDay;
  // In a `DATE` the fraction counts forwards even when the day is negative: 6:00 on day -1 is
  // -1.25, not -0.75.
  return double(Days()) + (Days() < 0 ? -time : time);
}

Moment Moment::AddMonths(std::int64_t months) const {
  const DateParts parts = Parts();
  const std::int64_t month = parts.month + months;
  const std::int64_t length = FirstDayOf(parts.year, month + 1) - FirstDayOf(parts.year, month);
  const Moment day = OfDay(parts.year, month, std::min<std::int64_t>(parts.day, length));
  return Moment(day.seconds() + SecondOfDay());
}

int Moment::Weekday(int first_day) const { return DaysIntoWeek(Days(), first_day) + 1; }

int Moment::WeekOfYear(int first_day, int fewest_days) const {
  // With `fewest_days` above 1 the last days of December may belong to week 1 of the next year, so
  // the search starts there and steps back.
  for (int year = Parts().year + (fewest_days > 1);; --year) {
    // 1 January plus `fewest_days` - 1 always lies in the first week. For Monday and 4 days, 1
    // January 2023 falls before that year's first week and counts from 3 January 2022: 363 / 7 + 1
    // = 52.
    const std::int64_t in_first_week = FirstDayOf(year, 1) + fewest_days - 1;
    const std::int64_t start = in_first_week - DaysIntoWeek(in_first_week, first_day);
    if (start <= Days()) return static_cast<int>((Days() - start) / 7 + 1);
  }
}

}  // namespace orvane::script
