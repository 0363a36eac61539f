#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// Which outcomes of comparing a row's value with the one sought let the row pass.
struct RowComparison {
  bool less = false, equal = false, greater = false;

  bool Accepts(std::partial_ordering order) const {
    return (less && order < 0) || (equal && order == 0) || (greater && order > 0);
  }
  bool operator==(const RowComparison&) const = default;
};

inline constexpr RowComparison kRowEquals{.equal = true};

/// What a recordset's `Find` is asked for: one field, one of `= <> < <= > >=`, and one value.
///
///     name = 'O''Hare'        [first flight] >= #3/5/2001#        runways > 2
///
/// A closing quote or bracket that is doubled stands for itself.
struct FindCriteria {
  /// Nothing for a text of any other form.
  static std::optional<FindCriteria> Parse(std::u16string_view text);

  std::u16string field;
  RowComparison comparison;
  std::u16string value;  ///< The field's type tells what it means.
};

}  // namespace orvane
