/*
 * Implements the script functions for dates and times: the clock, parts of a date, building a date
 * from numbers, arithmetic by intervals, and names of months and weekdays. Most of them turn an
 * argument into a `Moment`, compute there in whole seconds or days, and turn the result back into
 * a date or a number. DateAdd, DateDiff and DatePart look up their interval in one shared table.
 * The optional arguments for the first day and first week are read by common helpers, which also
 * check their range.
 */
#include <cmath>
#include <ctime>

#include "platform/script/functions/builtin.h"
#include "platform/script/functions/moment.h"
#include "platform/system/ascii.h"
#include "platform/system/saturate.h"

namespace orvane::script {
namespace {

enum class Unit {
  kYear,
  kQuarter,
  kMonth,
  kDayOfYear,
  kDay,
  kWeekday,
  kWeek,
  kHour,
  kMinute,
  kSecond
};

/// What the date functions name by a few letters. It lasts some months, or else some seconds.
struct Interval {
  std::u16string_view name;
  Unit unit;
  // One of the two is zero. DateAdd applies both without asking which, and `Ordinal` takes
  // `seconds` above zero as the sign that months don't matter.
  int months, seconds;
};

// "y", "d" and "w" all last a day, so DateAdd treats them alike; their units tell them apart in
// DatePart, and "w" also in DateDiff.
constexpr Interval kIntervals[] = {
    {u"yyyy", Unit::kYear, 12, 0},
    {u"q", Unit::kQuarter, 3, 0},
    {u"m", Unit::kMonth, 1, 0},
    {u"y", Unit::kDayOfYear, 0, kSecondsPerDay},
    {u"d", Unit::kDay, 0, kSecondsPerDay},
    {u"w", Unit::kWeekday, 0, kSecondsPerDay},
    {u"ww", Unit::kWeek, 0, 7 * kSecondsPerDay},
    {u"h", Unit::kHour, 0, 3600},
    {u"n", Unit::kMinute, 0, 60},
    {u"s", Unit::kSecond, 0, 1},
};

// Reads argument 0, where all callers have the interval's name. An unknown name raises a fault, so
// the reference is always to an entry of the table.
const Interval& IntervalOf(Arguments args) {
  for (const Interval& interval : kIntervals) {
    if (EqualsIgnoringCase(interval.name, args.Text(0))) return interval;
  }
  Raise(Fault::kInvalidCall);
}

Moment MomentOf(const Value& value) {
  const std::optional<DateParts> parts = PartsFromDate(Convert(value, VT_DATE).real());
  if (!parts) Raise(Fault::kOverflow);
  return Moment(*parts);
}

Value DateOf(Moment moment) { return Value::Date(moment.ToDate()); }
Value DayOf(Moment moment) { return Value::Date(static_cast<double>(moment.Days())); }
// The seconds of the day alone make a moment on day 0, so 18:00 becomes the date 0.75.
Value TimeOf(Moment moment) { return DateOf(Moment(moment.SecondOfDay())); }

/// The optional first day of the week; Sunday, which is 1, unless it is given.
int FirstDay(Arguments args, std::size_t i) {
  // Zero is accepted and means Sunday as well.
  return args.Has(i) ? std::max(args.Whole(i, 0, 7), 1) : 1;
}

/// How many days of the year the first week has at least, by the argument's constant.
int FirstWeek(Arguments args, std::size_t i) {
  // Indexed by the constant: 0 and 1 take the week of 1 January, 2 asks for four days and 3 for a
  // full week.
  constexpr int kFewestDaysInFirstWeek[] = {1, 1, 4, 7};
  return kFewestDaysInFirstWeek[args.Whole(i, 0, 3)];
}

Moment LocalMoment(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  // `tm` counts years from 1900 and months from 0.
  return Moment({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                 local.tm_sec});
}

// The clock read once and reduced by `kPart`, so that Now, Date and Time differ only in the
// template argument.
template <Value (&kPart)(Moment)>
Value Current(Arguments) {
  return kPart(LocalMoment(std::time(nullptr)));
}

Value Timer(Arguments) { return FitReal(SecondsSinceMidnight(), Type::kSingle); }

template <Value (&kPart)(Moment)>
Value Given(Arguments args) {
  return kPart(MomentOf(args[0]));
}

template <int DateParts::*kField>
Value Field(Arguments args) {
  return Value::Integer(static_cast<SHORT>(MomentOf(args[0]).Parts().*kField));
}

Value Weekday(Arguments args) {
  const int first_day = FirstDay(args, 1);
  return Value::Integer(static_cast<SHORT>(MomentOf(args[0]).Weekday(first_day)));
}

// The limit to 16 bits keeps the sums in DateSerial and TimeSerial far from overflowing 64 bits.
std::int64_t IntegerOf(const Value& value) { return Convert(value, VT_I2).whole(); }

Value DateSerial(Arguments args) {
  const std::int64_t year = IntegerOf(args[0]);
  // Years below 100 are short forms: 29 means 2029 and 30 means 1930.
  const int century = year >= 100 ? 0 : year < 30 ? 2000 : 1900;
  return DateOf(Moment::OfDay(century + year, IntegerOf(args[1]), IntegerOf(args[2])));
}

Value TimeSerial(Arguments args) {
  const auto seconds = IntegerOf(args[0]) * 3600 + IntegerOf(args[1]) * 60 + IntegerOf(args[2]);
  // No `Moment` is made here, so the hours may pass a day: 25 hours give 90000 / 86400, which is
  // 1:00 on day 1.
  return Value::Date(static_cast<double>(seconds) / kSecondsPerDay);
}

Value DateAdd(Arguments args) {
  const std::int64_t count = Saturate(args.Real(1));
  const Interval& interval = IntervalOf(args);
  // Tested after the count and the interval are read, so a wrong interval raises a fault even when
  // the date is Null.
  if (args[2].Is(Type::kNull)) return Value::Null();
  // For an interval in seconds this adds 0 months, and for one in months the next line adds 0
  // seconds. One month after 31 January 2023 is 28 February.
  const Moment moment = MomentOf(args[2]).AddMonths(count * interval.months);
  return DateOf(Moment(moment.seconds() + count * interval.seconds));
}

/// The number of the interval in which a moment lies, counted from a fixed one.
std::int64_t Ordinal(const Interval& interval, Moment moment, int first_day) {
  // Must come before the test of `seconds`, which is positive for weeks too. Day 1 was a Sunday,
  // so subtracting `first_day` makes the quotient step up just where a week begins.
  if (interval.unit == Unit::kWeek) return FloorDivide(moment.Days() - first_day, 7);
  if (interval.seconds > 0) return FloorDivide(moment.seconds(), interval.seconds);
  // Months since year 0, in groups of 1, 3 or 12; years start at 100, so plain division rounds
  // downwards.
  return (moment.Parts().year * 12 + moment.Parts().month - 1) / interval.months;
}

Value DateDiff(Arguments args) {
  if (args.Has(4)) FirstWeek(args, 4);  // Checked, though no interval depends on it.
  const int first_day = FirstDay(args, 3);
  const Interval& interval = IntervalOf(args);
  if (args[1].Is(Type::kNull) || args[2].Is(Type::kNull)) return Value::Null();
  // Counts the boundaries crossed, not the time passed: from 31 December to 1 January is one year
  // for "yyyy".
  const std::int64_t count = Ordinal(interval, MomentOf(args[2]), first_day) -
                             Ordinal(interval, MomentOf(args[1]), first_day);
  // "w" counts full spans of seven days in either direction, so 13 days give 1 and -13 give -1,
  // while "ww" counts beginnings of weeks.
  return FitWhole(interval.unit == Unit::kWeekday ? count / 7 : count, Type::kLong);
}

std::int64_t PartOf(Moment moment, Unit unit, int first_day, int fewest_days) {
  const DateParts parts = moment.Parts();
  switch (unit) {
    case Unit::kYear:
      return parts.year;
    case Unit::kQuarter:
      // March gives 5 / 3 = 1 and April 6 / 3 = 2.
      return (parts.month + 2) / 3;
    case Unit::kMonth:
      return parts.month;
    case Unit::kDayOfYear:
      return moment.Days() - Moment::OfDay(parts.year, 1, 1).Days() + 1;
    case Unit::kDay:
      return parts.day;
    case Unit::kWeekday:
      return moment.Weekday(first_day);
    case Unit::kWeek:
      return moment.WeekOfYear(first_day, fewest_days);
    case Unit::kHour:
      return parts.hour;
    case Unit::kMinute:
      return parts.minute;
    default:
      return parts.second;
  }
}

Value DatePart(Arguments args) {
  const int fewest_days = args.Has(3) ? FirstWeek(args, 3) : 1;
  const int first_day = FirstDay(args, 2);
  const Unit unit = IntervalOf(args).unit;
  if (args[1].Is(Type::kNull)) return Value::Null();
  return FitWhole(PartOf(MomentOf(args[1]), unit, first_day, fewest_days), Type::kInteger);
}

bool IsAbbreviated(Arguments args) { return args.Has(1) && ToBoolean(args[1]); }

Value Abbreviated(std::u16string_view name, bool is_abbreviated) {
  return Value::String(is_abbreviated ? name.substr(0, 3) : name);
}

Value MonthName(Arguments args) {
  const bool is_abbreviated = IsAbbreviated(args);
  // The range is checked before the name is looked up, so the index stays within 0 to 11.
  const std::string_view name = kMonthNames[args.Whole(0, 1, 12) - 1];
  return Abbreviated(std::u16string(name.begin(), name.end()), is_abbreviated);
}

Value WeekdayName(Arguments args) {
  constexpr std::u16string_view kNames[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                            u"Thursday", u"Friday", u"Saturday"};
  const int first_day = FirstDay(args, 2);
  const bool is_abbreviated = IsAbbreviated(args);
  // With Monday (2) as first day, 1 gives index 1, Monday, and 7 gives 7 % 7 = 0, Sunday. The sum
  // is at least 0.
  return Abbreviated(kNames[(args.Whole(0, 1, 7) + first_day - 2) % 7], is_abbreviated);
}

constexpr Builtin kFunctions[] = {
    {u"Now", 0, 0, Current<DateOf>},
    {u"Date", 0, 0, Current<DayOf>},
    {u"Time", 0, 0, Current<TimeOf>},
    {u"Timer", 0, 0, Timer},
    {u"DateValue", 1, 1, Given<DayOf>, Builtin::kNullGivesNull},
    {u"TimeValue", 1, 1, Given<TimeOf>, Builtin::kNullGivesNull},
    {u"Year", 1, 1, Field<&DateParts::year>, Builtin::kNullGivesNull},
    {u"Month", 1, 1, Field<&DateParts::month>, Builtin::kNullGivesNull},
    {u"Day", 1, 1, Field<&DateParts::day>, Builtin::kNullGivesNull},
    {u"Hour", 1, 1, Field<&DateParts::hour>, Builtin::kNullGivesNull},
    {u"Minute", 1, 1, Field<&DateParts::minute>, Builtin::kNullGivesNull},
    {u"Second", 1, 1, Field<&DateParts::second>, Builtin::kNullGivesNull},
    {u"Weekday", 1, 2, Weekday, Builtin::kNullGivesNull},
    {u"DateSerial", 3, 3, DateSerial},
    {u"TimeSerial", 3, 3, TimeSerial},
    {u"DateAdd", 3, 3, DateAdd},
    {u"DateDiff", 3, 5, DateDiff},
    {u"DatePart", 2, 4, DatePart},
    {u"MonthName", 1, 2, MonthName},
    {u"WeekdayName", 1, 3, WeekdayName},
};

}  // namespace

double SecondsSinceMidnight() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  // Both the second and its fraction come from one reading of the clock; two readings could
  // straddle a second.
  return LocalMoment(now.tv_sec).SecondOfDay() + double(now.tv_nsec) / 1e9;
}

std::span<const Builtin> DateFunctions() { return kFunctions; }

}  // namespace orvane::script
