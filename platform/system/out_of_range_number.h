#pragma once

#include <string_view>

namespace orvane {

/// What a number that lies beyond the doubles stands for: an infinity past the largest, a zero
/// below the smallest, with its sign. `number` is its text as `std::from_chars` matched it,
/// [-]digits[.digits][e[sign]digits], with an exponent of any length.
double OutOfRangeNumber(std::string_view number);

}  // namespace orvane
