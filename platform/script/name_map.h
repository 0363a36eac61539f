#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/system/ascii.h"

namespace orvane::script {

/// The hash and the equality of names, which ignore case.
struct NameTraits {
  std::size_t operator()(std::u16string_view name) const {
    std::size_t hash = 0;
    for (const char16_t c : name) hash = hash * 131 + ToAsciiLower(c);
    return hash;
  }
  bool operator()(std::u16string_view a, std::u16string_view b) const {
    return EqualsIgnoringCase(a, b);
  }
};

/// The names themselves are kept elsewhere.
template <class T>
using NameMap = std::unordered_map<std::u16string_view, T, NameTraits, NameTraits>;
using NameSet = std::unordered_set<std::u16string_view, NameTraits, NameTraits>;

}  // namespace orvane::script
