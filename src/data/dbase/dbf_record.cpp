#include "data/dbase/dbf_record.h"

#include <chrono>
#include <limits>

#include "platform/com/exact_number.h"
#include "server/conversions.h"
#include "server/number_text.h"

namespace orvane {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kRun = "        ";  // Wide fields are mostly padding.
  while (text.ends_with(kRun)) text.remove_suffix(kRun.size());
  while (text.ends_with(' ')) text.remove_suffix(1);
  while (text.starts_with(' ')) text.remove_prefix(1);
  return text;
}

/// A `VT_I4` where that holds the value, else a `VT_DECIMAL`, and beyond that a `VT_R8`.
Variant IntegerValue(std::string_view text, int width) {
  constexpr int kWidestLong = 11;
  using Limits = std::numeric_limits<LONG>;
  const std::string_view digits = WholeNumberPrefix(text);
  const double value = ParseNumber(digits);
  const LONG largest = width > kWidestLong ? Limits::max() - 1 : Limits::max();
  if (value >= Limits::min() && value <= largest) return Variant(static_cast<LONG>(value));

  Variant result(value);
  if (const std::optional<ExactNumber> exact = ExactNumber::Parse(digits)) {
    result.decVal = exact->ToDecimal();
    result.vt = VT_DECIMAL;
  }
  return result;
}

/// The text is YYYYMMDD, of a Gregorian day from the year 1 to 9999; each of the three numbers is
/// read as `atoi` reads it, so that a year before 1000 may be written with blanks in front of it
/// (" 1000101" is the first day of the year 100). What is no such day gives day 0. The years before
/// 100 lie outside the range that scripts can format, and are their days still.
Variant DateValue(std::string_view text) {
  namespace chrono = std::chrono;
  const auto number = [&](std::size_t start, std::size_t length) {
    return ParseInteger(text.substr(std::min(start, text.size()), length));
  };
  const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    return Variant::Date(0);
  }
  const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
  if (!date.ok()) return Variant::Date(0);
  constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;
  return Variant::Date((chrono::sys_days(date) - kDayZero).count());
}

}  // namespace

bool CDbfRecord::GetFieldAsString(int field, std::string& text) const {
  const std::optional<std::string_view> stored = FieldText(field);
  if (stored) text = *stored;
  return stored.has_value();
}

std::optional<LONG> CDbfRecord::GetFieldAsInteger(int field) const {
  const std::optional<std::string_view> text = FieldText(field);
  return text ? std::optional(ParseInteger(*text)) : std::nullopt;
}

std::optional<double> CDbfRecord::GetFieldAsDouble(int field) const {
  const std::optional<std::string_view> text = FieldText(field);
  return text ? std::optional(ParseNumber(*text)) : std::nullopt;
}

std::optional<Variant> CDbfRecord::GetFieldAsVariant(int field) const {
  const std::optional<std::string_view> text = FieldText(field);
  if (!text) return std::nullopt;
  switch (layout_->fields.GetFieldType(field)) {
    case mcInteger:
      return IntegerValue(*text, layout_->fields.GetFieldWidth(field));
    case mcDouble:
      return Variant(ParseNumber(*text));
    case mcBoolean:
      return Variant(EqualsIgnoringCase(*text, "T") || EqualsIgnoringCase(*text, "Y"));
    case mcDate:
      return DateValue(StoredText(field));
    default:
      return CStringToVariant(*text);
  }
}

std::string_view CDbfRecord::StoredText(int field) const {
  const std::size_t start = layout_->offsets[field];
  const auto stored = std::string_view(row_).substr(start, layout_->offsets[field + 1] - start);
  return stored.substr(0, stored.find('\0'));
}

std::optional<std::string_view> CDbfRecord::FieldText(int field) const {
  if (!layout_->fields.HasField(field)) return std::nullopt;
  return TrimBlanks(StoredText(field));
}

}  // namespace orvane
