#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// Days since 30 December 1899. The fraction is the time of day, also before that day.
/// Dates run from the year 100 to the year 9999.
using DATE = double;

inline constexpr int kSecondsPerDay = 24 * 60 * 60;
inline constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

/// Nothing when there is no such day or time.
std::optional<DATE> DateFromParts(const DateParts& parts);

/// Rounded to the second. Nothing for a value outside the range of dates.
std::optional<DateParts> PartsFromDate(DATE date);

/// "12/31/1999 1:05:00 PM", without the time at midnight and without the day on day 0.
std::string FormatDate(const DateParts& parts);

/// Reads a day (12/31/1999, 1999-12-31, December 31, 1999, 31 Dec 1999), a time, or both.
std::optional<DATE> ParseDate(std::string_view text);

}  // namespace orvane
