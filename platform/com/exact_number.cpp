/*
 * Converts between text, `DECIMAL`, double and a 128-bit integer with a decimal scale. `Parse`
 * gathers digits and scale, then trims them to what a `DECIMAL` holds: under 96 bits and at most
 * 28 decimals. The spare room in 128 bits lets `Parse` and `DigitsAt` multiply before they round.
 */
#include "platform/com/exact_number.h"

#include <algorithm>
#include <charconv>

#include "platform/system/ascii.h"

namespace orvane {
namespace {

constexpr int kLargestScale = 28;
constexpr Int128 kLimit = Int128{1} << 96;

Int128 Magnitude(Int128 value) { return value < 0 ? -value : value; }

Int128 PowerOfTen(int exponent) {
  Int128 power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

/// Drops `count` digits from the end. Halves round to even.
Int128 DropDigits(Int128 digits, long count) {
  // Twice a remainder of 10 to the 38th could overflow. Digits that `Parse` collects stay below 10
  // to the 33rd, so they round to zero here anyway.
  if (count > 37) return 0;
  const Int128 divisor = PowerOfTen(static_cast<int>(count));
  const Int128 quotient = digits / divisor, twice_rest = 2 * Magnitude(digits % divisor);
  // Dropping one digit of 25 gives 2, of 35 gives 4: twice the rest is 10 in both, and only the
  // odd quotient moves.
  const bool away = twice_rest > divisor || (twice_rest == divisor && quotient % 2 != 0);
  return away ? quotient + (digits < 0 ? -1 : 1) : quotient;
}

int ReadExponent(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  int exponent = text.starts_with('-') ? -9999 : 9999;  // Stays when the text is out of range.
  std::from_chars(text.data(), text.data() + text.size(), exponent);
  return exponent;
}

}  // namespace

std::optional<ExactNumber> ExactNumber::Parse(std::string_view text) {
  const std::size_t mark = text.find_first_of("eE");
  long scale = mark == text.npos ? 0 : -long{ReadExponent(text.substr(mark + 1))};
  Int128 digits = 0;
  bool in_fraction = false;
  for (const char c : text.substr(0, mark)) {
    in_fraction |= c == '.';
    if (!IsAsciiDigit(c)) continue;
    const bool has_room = digits < kLimit * 1000;
    if (has_room) digits = digits * 10 + (c - '0');
    // A kept fraction digit raises the scale. A whole digit without room lowers it, to keep the
    // magnitude; a fraction digit without room does neither.
    scale += in_fraction - !has_room;
  }
  if (digits == 0) return ExactNumber{};
  for (; scale < 0 && digits < kLimit; ++scale) digits *= 10;
  long surplus = std::max(0L, scale - kLargestScale);
  while (DropDigits(digits, surplus) >= kLimit) ++surplus;
  // Only fraction digits may go: a larger surplus would cut whole digits, so the number is too
  // large.
  if (surplus > scale) return std::nullopt;
  return ExactNumber{DropDigits(text.starts_with('-') ? -digits : digits, surplus),
                     static_cast<int>(scale - surplus)};
}

ExactNumber ExactNumber::FromDecimal(const DECIMAL& value) {
  const Int128 magnitude = Int128{value.Hi32} << 64 | value.Lo64;
  return {value.sign ? -magnitude : magnitude, std::min<int>(value.scale, kLargestScale)};
}

DECIMAL ExactNumber::ToDecimal() const {
  return {.scale = static_cast<BYTE>(scale),
          .sign = digits < 0 ? DECIMAL::kNegative : BYTE{0},
          .Hi32 = static_cast<ULONG>(Magnitude(digits) >> 64),
          .Lo64 = static_cast<std::uint64_t>(Magnitude(digits))};
}

double ExactNumber::ToDouble() const {
  return static_cast<double>(digits) / static_cast<double>(PowerOfTen(scale));
}

Int128 ExactNumber::DigitsAt(int new_scale) const {
  return new_scale >= scale ? digits * PowerOfTen(new_scale - scale)
                            : DropDigits(digits, scale - new_scale);
}

std::string ExactNumber::ToString() const {
  std::string reversed;
  Int128 rest = Magnitude(digits);
  for (int place = -scale; rest != 0 || place <= 0; ++place, rest /= 10) {
    if (place == 0 && !reversed.empty()) reversed += '.';
    const auto digit = static_cast<char>('0' + rest % 10);
    // Zeros are skipped while nothing is written yet: 1500 at scale 3 gives 1.5. Later ones stay:
    // 5 at scale 2 gives 0.05.
    if (place >= 0 || digit != '0' || !reversed.empty()) reversed += digit;
  }
  if (digits < 0) reversed += '-';
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace orvane
