#include "platform/system/out_of_range_number.h"

#include <algorithm>
#include <limits>

namespace orvane {

// Its size is told by the place of its first significant digit, shifted by the exponent: from 1
// upwards it overflowed. An exponent is counted up to a billion, far past any double, so that no
// length of it overflows the sum.
double OutOfRangeNumber(std::string_view number) {
  const bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  const std::size_t exponent_mark = std::min(number.find_first_of("eE"), number.size());
  const std::string_view mantissa = number.substr(0, exponent_mark);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == mantissa.npos) return negative ? -0.0 : 0.0;

  long long place = first < point ? static_cast<long long>(point - first) - 1
                                  : static_cast<long long>(point) - static_cast<long long>(first);
  if (exponent_mark < number.size()) {
    std::string_view exponent = number.substr(exponent_mark + 1);
    const bool down = exponent.starts_with('-');
    if (down || exponent.starts_with('+')) exponent.remove_prefix(1);
    long long shift = 0;
    for (const char digit : exponent) shift = std::min(shift * 10 + (digit - '0'), 1'000'000'000LL);
    place += down ? -shift : shift;
  }
  const double size = place >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -size : size;
}

}  // namespace orvane
