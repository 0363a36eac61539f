/*
 * Converts between text, calendar parts and a `DATE`, a count of days from 30 December 1899 with
 * the time of day as its fraction. `ParseDate` splits the text into tokens, decides which numbers
 * are month, day and year, and leaves the range checks to `DateFromParts`. `PartsFromDate` goes
 * the other way, and `FormatDate` writes such parts as text. Input that is no date gives an empty
 * result, not an error code.
 */
#include "platform/com/date.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/system/ascii.h"

namespace orvane {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year{1899} / 12 / 30;
constexpr int kFirstDay = (chrono::sys_days(chrono::year{100} / 1 / 1) - kDayZero).count();
constexpr int kLastDay = (chrono::sys_days(chrono::year{9999} / 12 / 31) - kDayZero).count();

/// 1 to 12 for a month's name or its first three letters, else 0.
int MonthNamed(std::string_view word) {
  for (int month = 0; month < 12; ++month) {
    // Any longer start of the name passes too, so "Sept" gives 9, while "Ma" is too short to tell
    // March from May.
    if (word.size() >= 3 && StartsWithIgnoringCase(kMonthNames[month], word)) return month + 1;
  }
  return 0;
}

/// Sorts the numbers and words of a text into those of the day and those of the time, then
/// decides from their sizes which is which.
class DateParser {
 public:
  std::optional<DATE> Parse(std::string_view text) {
    while (!text.empty()) {
      if (!TakeToken(text)) return std::nullopt;
    }
    if ((day_.empty() && time_.empty()) || !ReadDay() || !ReadTime()) return std::nullopt;
    return DateFromParts(parts_);
  }

 private:
  bool TakeToken(std::string_view& text) {
    if (IsAsciiDigit(text.front())) return TakeNumber(text);
    if (IsAsciiLetter(text.front())) return TakeWord(text);
    const char separator = text.front();
    text.remove_prefix(1);
    after_colon_ = separator == ':';
    return std::string_view(" /-,:").find(separator) != text.npos;
  }

  bool TakeNumber(std::string_view& text) {
    int value = 0;
    for (; !text.empty() && IsAsciiDigit(text.front()); text.remove_prefix(1)) {
      value = value * 10 + (text.front() - '0');
      if (value > 9999) return false;
    }
    // In "10:30" the colon after 10 and the one before 30 mark both as time; without a colon a
    // number belongs to the day.
    std::vector<int>& numbers = after_colon_ || text.starts_with(':') ? time_ : day_;
    numbers.push_back(value);
    return numbers.size() <= 3;
  }

  bool TakeWord(std::string_view& text) {
    const std::string_view word(text.begin(), std::ranges::find_if_not(text, IsAsciiLetter));
    text.remove_prefix(word.size());
    if (EqualsIgnoringCase(word, "AM") || EqualsIgnoringCase(word, "PM")) {
      afternoon_ = EqualsIgnoringCase(word, "PM");
      if (time_.empty() && !day_.empty()) {  // An hour alone: "3 PM".
        time_.push_back(day_.back());
        day_.pop_back();
      }
      return true;
    }
    if (word == "T") return day_.size() == 3;
    if (named_month_ != 0) return false;
    named_month_ = MonthNamed(word);
    return named_month_ != 0;
  }

  bool ReadDay() {
    if (named_month_ != 0) {
      if (day_.size() != 2) return false;
      // The month goes first, or second after a leading year: "5 Jan 2024" becomes 1, 5, 2024, and
      // "2024 Jan 5" becomes 2024, 1, 5 for the rotation below.
      day_.insert(day_.begin() + (day_[0] > 31), named_month_);
    }
    if (day_.size() != 3) return day_.empty();
    if (day_[0] > 31) std::ranges::rotate(day_, day_.begin() + 1);  // The year came first.
    if (day_[0] > 12) std::swap(day_[0], day_[1]);                  // The day came first.
    // Two-digit years fall in 1930 to 2029: 29 gives 2029 and 30 gives 1930.
    const int century = day_[2] >= 100 ? 0 : day_[2] < 30 ? 2000 : 1900;
    parts_ = {.year = century + day_[2], .month = day_[0], .day = day_[1]};
    return true;
  }

  bool ReadTime() {
    if (time_.size() == 1 && !afternoon_) return false;
    time_.resize(3);
    // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15; an hour above 12 stays as it is.
    parts_.hour = afternoon_ && time_[0] <= 12 ? time_[0] % 12 + 12 * *afternoon_ : time_[0];
    parts_.minute = time_[1];
    parts_.second = time_[2];
    return true;
  }

  std::vector<int> day_, time_;
  int named_month_ = 0;
  bool after_colon_ = false;
  std::optional<bool> afternoon_;
  DateParts parts_;
};

}  // namespace

std::optional<DATE> DateFromParts(const DateParts& parts) {
  const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
  if (!within(parts.year, 100, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31) ||
      !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day day = chrono::year{parts.year} / parts.month / parts.day;
  if (!day.ok()) return std::nullopt;
  const auto days = static_cast<double>((chrono::sys_days(day) - kDayZero).count());
  const double time = (parts.hour * 3600.0 + parts.minute * 60 + parts.second) / kSecondsPerDay;
  // Before day zero the fraction still counts forward from midnight, so 6:00 on 29 December 1899
  // is -1.25, not -0.75.
  return days < 0 ? days - time : days + time;
}

std::optional<DateParts> PartsFromDate(DATE date) {
  // Written as a negation so that NaN is refused too, before the cast to `int`.
  if (!(date > kFirstDay - 1 && date < kLastDay + 1)) return std::nullopt;
  int days = static_cast<int>(date);
  int seconds = static_cast<int>(std::lround(std::abs(date - days) * kSecondsPerDay));
  // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes day 2 at midnight.
  // That carry may pass the last day, hence the next check.
  if (seconds == kSecondsPerDay) ++days, seconds = 0;
  if (days > kLastDay) return std::nullopt;
  const chrono::year_month_day day = kDayZero + chrono::days{days};
  return DateParts{int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())),
                   seconds / 3600,  seconds / 60 % 60,          seconds % 60};
}

std::string FormatDate(const DateParts& parts) {
  char day[40], time[48];
  std::snprintf(day, sizeof day, "%d/%d/%d", parts.month, parts.day, parts.year);
  // Hours 0 and 12 both print as 12, and 13 prints as 1.
  std::snprintf(time, sizeof time, "%d:%02d:%02d %s", (parts.hour + 11) % 12 + 1, parts.minute,
                parts.second, parts.hour < 12 ? "AM" : "PM");
  if (parts.year == 1899 && parts.month == 12 && parts.day == 30) return time;
  if (parts.hour == 0 && parts.minute == 0 && parts.second == 0) return day;
  return std::string(day) + ' ' + time;
}

std::optional<DATE> ParseDate(std::string_view text) { return DateParser().Parse(text); }

}  // namespace orvane
