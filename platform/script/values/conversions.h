#pragma once

#include <optional>

#include "platform/script/values/value.h"

// A conversion that fails raises the language's error for it. An object stands for the value of
// its default member.

namespace orvane::script {

/// The value of an object's default member.
Value DefaultValueOf(const Value& object);

inline void ResolveObject(Value& value) {
  if (value.Is(Type::kObject)) value = DefaultValueOf(value);
}

Value Convert(const Value& value, VARTYPE type);

/// Nothing instead of an error.
std::optional<Value> TryConvert(const Value& value, VARTYPE type);

/// The number that arithmetic takes the value for: a Byte or wider, or a Date.
Value ToNumber(const Value& value);

inline LONG ToLong(const Value& value) {
  return static_cast<LONG>(value.IsWhole() ? value.whole() : Convert(value, VT_I4).whole());
}

inline double ToDouble(const Value& value) {
  if (value.IsWhole()) return static_cast<double>(value.whole());
  return value.Is(Type::kDouble) ? value.real() : Convert(value, VT_R8).real();
}

inline bool ToBoolean(const Value& value) {
  return (value.IsWhole() ? value.whole() : Convert(value, VT_BOOL).whole()) != 0;
}

inline Value ToString(const Value& value) {
  return value.Is(Type::kString) ? value : Convert(value, VT_BSTR);
}

/// The number as `narrowest` (a Byte, an Integer or a Long) or the first wider subtype that holds
/// it.
inline Value FitWhole(std::int64_t number, Type narrowest) {
  if (narrowest == Type::kByte && std::in_range<BYTE>(number)) {
    return Value::Whole(Type::kByte, number);
  }
  if (narrowest <= Type::kInteger && std::in_range<SHORT>(number)) {
    return Value::Whole(Type::kInteger, number);
  }
  if (std::in_range<LONG>(number)) return Value::Whole(Type::kLong, number);
  return Value::Double(static_cast<double>(number));
}

/// The number as a Single (a Double when it is too large), a Double, a Currency or a Date.
/// Raises "Overflow" when it is beyond the subtype's range.
Value FitReal(double number, Type type);

}  // namespace orvane::script
