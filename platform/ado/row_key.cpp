/*
 * Reduces a value to text, a number or nothing, so that values of different types can be compared
 * and hashed alike. `ConvertForColumn` brings a sought value to a type that suits the column
 * before a key is made of it.
 */
#include "platform/ado/row_key.h"

#include <cmath>
#include <functional>

#include "platform/com/variant_change_type.h"

namespace orvane {
namespace {

std::optional<long double> NumberOf(const VARIANT& value) {
  if (value.vt == VT_I4) return value.lVal;
  Variant real, whole;
  if (value.vt == VT_EMPTY || FAILED(VariantChangeType(&real, &value, 0, VT_R8))) return {};
  constexpr double kLargestExact = 0x1p53;
  // From 2^53 on, a double skips whole numbers: 9007199254740993 would become 9007199254740992 and
  // match the wrong row. The value is then read again as a 64-bit integer, if it fits.
  const bool needs_all_digits = std::abs(real.dblVal) >= kLargestExact &&
                                SUCCEEDED(VariantChangeType(&whole, &value, 0, VT_I8));
  return needs_all_digits ? static_cast<long double>(whole.llVal) : real.dblVal;
}

VARTYPE KeyTypeOf(DataTypeEnum type) {
  switch (type) {
    case adVarWChar:
      return VT_BSTR;
    case adDBTimeStamp:
      return VT_DATE;
    case adBoolean:
      return VT_BOOL;
    case adBigInt:
      return VT_DECIMAL;
    default:
      return VT_R8;
  }
}

}  // namespace

// The key only views a string, so the value must outlive it. A value that is neither text nor a
// number leaves the key empty.
RowKey::RowKey(const VARIANT& value) {
  if (value.vt == VT_BSTR) {
    value_ = BstrView(value.bstrVal);
  } else if (const std::optional<long double> number = NumberOf(value)) {
    value_ = *number;
  }
}

std::size_t RowKey::Hash() const {
  if (const auto* text = std::get_if<std::u16string_view>(&value_)) {
    return std::hash<std::u16string_view>()(*text);
  }
  return *this ? std::hash<double>()(static_cast<double>(std::get<long double>(value_))) : 0;
}

Variant ConvertForColumn(const VARIANT& value, DataTypeEnum type) {
  Variant key;
  const bool converted = Dereference(value).vt != VT_EMPTY &&
                         SUCCEEDED(VariantChangeType(&key, &value, 0, KeyTypeOf(type)));
  // A value that does not convert is kept: `abc` sought in a number column stays text and equals
  // no number.
  return converted ? std::move(key) : Variant::CopyOf(value);
}

}  // namespace orvane
