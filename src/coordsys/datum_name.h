#pragma once

#include <string>
#include <string_view>

#include "platform/system/ascii.h"

namespace orvane {

/// What two names of one datum share: their letters in lower case and their digits. "+" is kept,
/// since "CH1903+" is another datum than "CH1903".
inline std::string DatumNameKey(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+') key += ToAsciiLower(c);
  }
  return key;
}

}  // namespace orvane
