#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace orvane {

__extension__ using Int128 = __int128;

/// `digits` divided by 10 to the power of `scale`: any integer, currency or decimal value.
struct ExactNumber {
  Int128 digits = 0;
  int scale = 0;

  /// Reads digits with an optional sign, point and exponent. Nothing beyond 96 bits.
  static std::optional<ExactNumber> Parse(std::string_view text);

  static ExactNumber FromDecimal(const DECIMAL& value);
  DECIMAL ToDecimal() const;
  double ToDouble() const;

  /// The digits at another scale, of at most 4. Halves round to even.
  Int128 DigitsAt(int new_scale) const;

  /// Without an exponent and without zeros at the end of the fraction.
  std::string ToString() const;
};

}  // namespace orvane
