#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Character tests and case folding that know ASCII alone, whatever the locale.

namespace orvane {

constexpr bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
constexpr bool IsAsciiSpace(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool IsAscii(const auto& text) {
  return std::all_of(text.begin(), text.end(), [](auto c) { return (c & ~0x7F) == 0; });
}

template <class Char>
constexpr Char ToAsciiLower(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c + ('a' - 'A')) : c;
}

template <class Char>
std::basic_string<Char> ToAsciiLower(std::basic_string<Char> text) {
  for (Char& c : text) c = ToAsciiLower(c);
  return text;
}

inline constexpr auto kSameLetter = [](auto a, auto b) {
  return ToAsciiLower(a) == ToAsciiLower(b);
};

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), kSameLetter);
}

constexpr bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), kSameLetter);
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

template <class Char>
constexpr std::basic_string_view<Char> TrimTrailingSpace(std::basic_string_view<Char> text) {
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

template <class Char>
constexpr std::basic_string_view<Char> TrimSpace(std::basic_string_view<Char> text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  return TrimTrailingSpace(text);
}

}  // namespace orvane
