#pragma once

#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/system/ascii.h"
#include "platform/system/out_of_range_number.h"
#include "platform/system/saturate.h"

// Numbers in texts are read and written with a point, whatever the locale.

namespace orvane {

/// The number that the text begins with, as the C library's `atof` reads it; 0 when there is none.
inline double ParseNumber(std::string_view text) {
  text = TrimSpace(text);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return 0;  // One sign only.
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return OutOfRangeNumber({text.data(), end});
  return value;
}

/// The sign and the digits that the text begins with.
inline std::string_view WholeNumberPrefix(std::string_view text) {
  text = TrimSpace(text);
  std::size_t end = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  while (end < text.size() && IsAsciiDigit(text[end])) ++end;
  return text.substr(0, end);
}

/// The whole number that the text begins with, or the nearest that fits; 0 when there is none.
inline LONG ParseInteger(std::string_view text) {
  return Saturate(ParseNumber(WholeNumberPrefix(text)));
}

/// `style` is a `std::chars_format`, and a precision unless the shortest exact text is wanted.
std::string FormatNumber(double value, auto... style) {
  char text[400];  // The largest double has 309 digits.
  return {text, std::to_chars(text, std::end(text), value, style...).ptr};
}

}  // namespace orvane
