#pragma once

#include <concepts>
#include <limits>
#include <utility>

#include "platform/system/types.h"

namespace orvane {

/// The nearest value that `To` can hold.
template <std::integral To = LONG, std::integral From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

/// Truncates towards zero, to the nearest value that `To` can hold. NaN gives 0.
template <std::integral To = LONG>
constexpr To Saturate(double value) {
  using Limits = std::numeric_limits<To>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<To>(value);
  return value == value ? Limits::min() : 0;
}

}  // namespace orvane
