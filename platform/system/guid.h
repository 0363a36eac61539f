#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/ascii.h"
#include "platform/system/types.h"

namespace orvane {

struct GUID {
  DWORD Data1 = 0;
  WORD Data2 = 0;
  WORD Data3 = 0;
  std::array<BYTE, 8> Data4{};
  friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

inline constexpr GUID GUID_NULL{};

/// Reads the form "{5C2EA2A0-4F5D-11D4-A1CF-C1BD8A54860E}", in either case.
constexpr std::optional<GUID> ParseGuid(std::string_view text) {
  constexpr std::string_view kForm = "{########-####-####-####-############}";
  if (text.size() != kForm.size()) return std::nullopt;
  std::uint64_t halves[2] = {};
  for (std::size_t i = 0, digits = 0; i < kForm.size(); ++i) {
    if (kForm[i] != '#') {
      if (text[i] != kForm[i]) return std::nullopt;
      continue;
    }
    const std::size_t digit = std::string_view("0123456789abcdef").find(ToAsciiLower(text[i]));
    if (digit == text.npos) return std::nullopt;
    std::uint64_t& half = halves[digits++ / 16];
    half = half << 4 | digit;
  }
  GUID guid{DWORD(halves[0] >> 32), WORD(halves[0] >> 16), WORD(halves[0])};
  for (int i = 0; i < 8; ++i) guid.Data4[i] = BYTE(halves[1] >> (56 - 8 * i));
  return guid;
}

/// An identifier written in the code; a malformed one does not compile.
consteval GUID Guid(std::string_view text) { return ParseGuid(text).value(); }

/// The form that `ParseGuid` reads, in upper case.
std::string StringFromGuid(const GUID& guid);

/// A new random identifier. Throws `std::system_error` when the system has no randomness.
GUID UuidCreate();

/// 36 characters: lower case, with hyphens, without braces.
std::string UuidToString(const GUID& guid);

}  // namespace orvane
