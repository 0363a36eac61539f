#include "platform/ado/sqlite_column.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "platform/com/exact_number.h"
#include "platform/com/variant_change_type.h"
#include "platform/system/ascii.h"
#include "platform/system/byte_reader.h"
#include "platform/system/code_page.h"
#include "platform/system/saturate.h"

namespace orvane {
namespace {

/// As in SQLite, a word anywhere in the declaration decides: "VARCHAR(20)" is text.
DataTypeEnum DeclaredType(const std::string& declaration) {
  constexpr std::pair<std::string_view, DataTypeEnum> kWords[] = {
      {"int", adInteger},   {"char", adVarWChar},      {"clob", adVarWChar},
      {"text", adVarWChar}, {"blob", adLongVarBinary}, {"real", adDouble},
      {"floa", adDouble},   {"doub", adDouble},        {"dec", adDouble},
      {"bool", adBoolean},  {"date", adDBTimeStamp},   {"timestamp", adDBTimeStamp},
  };
  const std::string text = ToAsciiLower(declaration);
  for (const auto& [word, type] : kWords) {
    if (text.find(word) != text.npos) return type;
  }
  return adEmpty;
}

/// Beyond a `VT_I4` it is a `VT_DECIMAL`, which keeps every digit.
Variant WholeNumber(std::int64_t number) {
  if (std::in_range<LONG>(number)) return Variant(static_cast<LONG>(number));
  Variant value;
  value.decVal = ExactNumber{number}.ToDecimal();
  value.vt = VT_DECIMAL;
  return value;
}

/// A Julian day, or where it is too large or too small for one, a Unix time: SQLite's own rule.
std::optional<DATE> DateOfNumber(double number) {
  constexpr double kLastJulianDay = 5373484.5, kJulianDayZero = 2415018.5;
  constexpr double kUnixEpoch = 25569, kSecondsPerDay = 24 * 60 * 60;
  const bool is_julian = number >= 0 && number < kLastJulianDay;
  const double days = is_julian ? number - kJulianDayZero : kUnixEpoch + number / kSecondsPerDay;
  const double day = std::floor(days);
  const std::optional<DateParts> parts = PartsFromDate(day + std::copysign(days - day, day));
  return parts ? DateFromParts(*parts) : std::nullopt;
}

/// A fraction of a second and a closing "Z" are left out.
std::optional<DATE> DateOfText(std::string_view text) {
  return ParseDate(text.substr(0, text.find_first_of(".Z", text.find(':'))));
}

Variant NumberValue(sqlite3_value* stored, DataTypeEnum type) {
  const double number = sqlite3_value_double(stored);
  if (type == adBoolean) return Variant(number != 0);
  if (const auto date = type == adDBTimeStamp ? DateOfNumber(number) : std::nullopt) {
    return Variant::Date(*date);
  }
  const bool is_whole = sqlite3_value_type(stored) == SQLITE_INTEGER;
  return is_whole ? WholeNumber(sqlite3_value_int64(stored)) : Variant(number);
}

Variant TextValue(std::string_view text, DataTypeEnum type) {
  if (const auto date = type == adDBTimeStamp ? DateOfText(text) : std::nullopt) {
    return Variant::Date(*date);
  }
  Variant value(Utf8ToWide(text));
  if (type == adBoolean) VariantChangeType(&value, &value, 0, VT_BOOL);
  return value;
}

/// Of a text or a BLOB.
std::span<const BYTE> BytesOf(sqlite3_value* stored) {
  const bool is_text = sqlite3_value_type(stored) == SQLITE_TEXT;
  const void* bytes = is_text ? sqlite3_value_text(stored) : sqlite3_value_blob(stored);
  if (is_text && !bytes) throw std::bad_alloc();
  return {static_cast<const BYTE*>(bytes), bytes ? std::size_t(sqlite3_value_bytes(stored)) : 0};
}

Variant ValueOf(sqlite3_value* stored, DataTypeEnum type) {
  switch (sqlite3_value_type(stored)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return NumberValue(stored, type);
    case SQLITE_TEXT:
      return TextValue(AsText(BytesOf(stored)), type);
    case SQLITE_BLOB:
      return Variant::Bytes(BytesOf(stored));
    default:
      return Variant::Null();
  }
}

bool Holds(const RowColumn& column, VARTYPE type) {
  return std::ranges::find(column.values, type, &VARIANT::vt) != column.values.end();
}

/// The narrowest type that takes all of the values.
DataTypeEnum TypeOfValues(const RowColumn& column) {
  constexpr std::pair<VARTYPE, DataTypeEnum> kWidestFirst[] = {
      {kByteArray, adLongVarBinary}, {VT_BSTR, adVarWChar}, {VT_R8, adDouble},
      {VT_DECIMAL, adBigInt},        {VT_I4, adInteger},
  };
  for (const auto& [held, type] : kWidestFirst) {
    if (Holds(column, held)) return type;
  }
  return adVarWChar;
}

/// Adds to `added` the bytes that the converted values hold besides, and stops once that passes
/// `room`.
void ConvertValues(RowColumn& column, VARTYPE from, VARTYPE to, std::size_t room,
                   std::size_t& added) {
  for (auto value = column.values.begin(); value != column.values.end() && added <= room; ++value) {
    if (value->vt != from) continue;
    const std::size_t before = HeldBytes(*value);
    VariantChangeType(&*value, &*value, 0, to);
    added += HeldBytes(*value) - std::min(before, HeldBytes(*value));
  }
}

/// In bytes, a text's as UTF-8: a table that is exported with this width loses nothing.
std::size_t SizeOf(const VARIANT& value) {
  if (value.vt == VT_BSTR) return WideToUtf8(BstrView(value.bstrVal)).size();
  return value.vt == kByteArray ? VariantBytes(value)->size() : 0;
}

/// SQLite does not hold values to a declared length, so the longest of them counts too.
LONG DefinedSizeOf(const RowColumn& column) {
  constexpr LONG kTimeStampSize = 16;
  switch (column.type) {
    case adBoolean:
      return sizeof(VARIANT_BOOL);
    case adInteger:
      return sizeof(LONG);
    case adVarWChar:
    case adLongVarBinary: {
      LONG size = std::max(column.defined_size, 1);
      for (const Variant& value : column.values) size = std::max(size, Saturate(SizeOf(value)));
      return size;
    }
    case adDBTimeStamp:
      return kTimeStampSize;
    default:
      return sizeof(double);
  }
}

}  // namespace

RowColumn DescribeSqliteColumn(sqlite3_stmt* statement, int index) {
  const char* name = sqlite3_column_name(statement, index);
  if (!name) throw std::bad_alloc();
  RowColumn column{.name = Utf8ToWide(name)};
  if (const char* declaration = sqlite3_column_decltype(statement, index)) {
    column.type = DeclaredType(declaration);
    std::sscanf(declaration, "%*[^(](%9d ,%2d", &column.defined_size, &column.numeric_scale);
  }
  return column;
}

std::size_t SqliteValueBytes(sqlite3_stmt* statement, int index) {
  // A text becomes UTF-16, of at most two bytes to each of UTF-8, in a string and then its copy.
  constexpr std::size_t kTextCopies = 4;
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_TEXT:
      return kTextCopies * sqlite3_column_bytes(statement, index);
    case SQLITE_BLOB:
      return sqlite3_column_bytes(statement, index);
    default:
      return 0;
  }
}

std::size_t AppendSqliteValue(RowColumn& column, sqlite3_stmt* statement, int index) {
  return HeldBytes(
      column.values.emplace_back(ValueOf(sqlite3_column_value(statement, index), column.type)));
}

std::size_t CompleteSqliteColumn(RowColumn& column, std::size_t room) {
  std::size_t added = 0;
  if (column.type == adEmpty) column.type = TypeOfValues(column);
  if (column.type == adInteger && Holds(column, VT_DECIMAL)) column.type = adBigInt;
  if (column.type == adDouble) ConvertValues(column, VT_I4, VT_R8, room, added);
  if (column.type == adVarWChar) {
    for (const VARTYPE number : {VT_I4, VT_DECIMAL, VT_R8}) {
      ConvertValues(column, number, VT_BSTR, room, added);
    }
  }
  if (added <= room) column.defined_size = DefinedSizeOf(column);
  return added;
}

}  // namespace orvane
