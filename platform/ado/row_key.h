#pragma once

#include <compare>
#include <string_view>
#include <variant>

#include "platform/ado/ado_constants.h"
#include "platform/com/variant.h"

namespace orvane {

/// A value as rows are found by it: a number, whatever its type, or a borrowed text, which
/// compares exactly. Null and bytes are no key: they equal nothing, and have no order.
class RowKey {
 public:
  explicit RowKey(const VARIANT& value);

  explicit operator bool() const { return value_.index() != 0; }

  /// A number and a text have no order either.
  std::partial_ordering operator<=>(const RowKey& other) const {
    if (!*this || value_.index() != other.value_.index()) return std::partial_ordering::unordered;
    return value_ <=> other.value_;
  }
  bool operator==(const RowKey& other) const { return *this && value_ == other.value_; }

  std::size_t Hash() const;

 private:
  /// A `long double` holds every 64-bit whole number and every double.
  std::variant<std::monostate, long double, std::u16string_view> value_;
};

/// What to look for in a column of that type: "12" among numbers is 12, and 12 among texts "12".
/// A value that cannot be converted stays as it is.
Variant ConvertForColumn(const VARIANT& value, DataTypeEnum type);

}  // namespace orvane
