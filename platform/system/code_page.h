#pragma once

#include <string>
#include <string_view>

// 8-bit strings are in the ANSI code page. That is UTF-8, in which a byte that is not valid reads
// as Windows-1252, unless ORVANE_CODEPAGE names another one that iconv knows, such as 1251.

namespace orvane {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";  ///< The byte-order mark.

std::u16string AnsiToWide(std::string_view text);

/// Fills the caller's string, so that a loop can keep using its storage.
void AnsiToWide(std::string_view text, std::u16string& wide);

/// A character that the code page lacks becomes a question mark.
std::string WideToAnsi(std::u16string_view text);

/// The ANSI code page as a shapefile's ".cpg" names it for GDAL: "UTF-8", or iconv's name of the
/// one that ORVANE_CODEPAGE sets, such as "CP1251".
std::string AnsiCodePageName();

std::string AnsiToUtf8(std::string_view text);
std::string Utf8ToAnsi(std::string_view text);

/// A byte that is not valid UTF-8 reads as Windows-1252.
std::u16string Utf8ToWide(std::string_view text);

/// A surrogate without its partner becomes U+FFFD.
std::string WideToUtf8(std::u16string_view text);

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeCodePoint(std::u16string_view& text);

/// Case mapping for all of Unicode's basic plane, whatever the locale.
char16_t CharUpper(char16_t c);
char16_t CharLower(char16_t c);

/// Whether two texts differ at most in case, accented letters included.
bool WideEqualsIgnoringCase(std::u16string_view a, std::u16string_view b);
bool AnsiEqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace orvane
