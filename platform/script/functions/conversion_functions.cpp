/*
 * Implements the script functions that convert values: to another subtype, to hexadecimal or octal
 * digits, between characters and their codes, to a colour, and to formatted text. Each function
 * reads its arguments by index and returns a new value or raises a fault, and the table at the end
 * ties it to its script name. Asc and Chr share one string of 256 characters, built on first use.
 * FormatNumber rounds decimal digits, not the double itself.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/script/functions/builtin.h"
#include "platform/system/code_page.h"

namespace orvane::script {
namespace {

template <VARTYPE kType>
Value ConvertTo(Arguments args) {
  return Convert(args[0], kType);
}

Value CDate(Arguments args) {
  // What can't be read as a date directly goes through a number, which then counts as days.
  if (std::optional<Value> date = TryConvert(args[0], VT_DATE)) return *date;
  return Convert(ToNumber(args[0]), VT_DATE);
}

template <int kBase>
Value InBase(Arguments args) {
  const LONG number = args.Whole(0);
  // Subtypes up to Integer keep 16 bits, so -1 gives FFFF as an Integer but FFFFFFFF as a Long.
  const ULONG bits = args[0].type() <= Type::kInteger ? WORD(number) : ULONG(number);
  // Octal is the longest case: 32 bits take 11 digits.
  char digits[12];
  std::u16string text(digits, std::to_chars(digits, std::end(digits), bits, kBase).ptr);
  std::ranges::transform(text, text.begin(), CharUpper);
  return Value::String(text);
}

/// The character of each byte, in the code page.
std::u16string_view AnsiCharacters() {
  static const std::u16string characters = [] {
    std::u16string all;
    for (int byte = 0; byte <= 0xFF; ++byte) {
      const std::u16string wide = AnsiToWide(std::string(1, static_cast<char>(byte)));
      // Each byte must add exactly one character, because the position in the string stands for
      // the byte.
      all += wide.empty() ? u'?' : wide.front();
    }
    return all;
  }();
  return characters;
}

char16_t FirstCharacter(Arguments args) {
  if (args.Text(0).empty()) Raise(Fault::kInvalidCall);
  return args.Text(0).front();
}

Value Asc(Arguments args) {
  const std::size_t byte = AnsiCharacters().find(FirstCharacter(args));
  return Value::Integer(byte == std::u16string_view::npos ? SHORT{'?'} : static_cast<SHORT>(byte));
}

// Codes above 0x7FFF come out negative, U+FFFD as -3; ChrW accepts them in that form too.
Value AscW(Arguments args) { return Value::Integer(static_cast<SHORT>(FirstCharacter(args))); }

Value Chr(Arguments args) {
  return Value::String(AnsiCharacters().substr(args.Whole(0, 0, 0xFF), 1));
}

Value ChrW(Arguments args) {
  const auto c = static_cast<char16_t>(args.Whole(0, -0x8000, 0xFFFF));
  return Value::String({&c, 1});
}

Value Rgb(Arguments args) {
  const auto part = [&](std::size_t i) { return BYTE(std::min(args.Whole(i, 0), 0xFF)); };
  return Value::Long(RGB(part(0), part(1), part(2)));
}

/// The digits of `magnitude` times 10 to the power of `places`, without zeros in front. It is the
/// 15 digits that a script sees that are rounded, halves upwards, so 2.675 gives 268.
std::string ScaledDigits(double magnitude, int places) {
  constexpr int kSignificant = 15;
  // Filled with zeros because `to_chars` writes no terminator and `atoi` below needs one.
  char buffer[32] = {};
  std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific,
                kSignificant - 1);
  // The exponent follows the digits and the "e". For 2.675 and 2 places it is 0, so 0 + 1 + 2 = 3
  // digits are kept.
  const int kept = std::atoi(buffer + kSignificant + 2) + 1 + places;
  // The number is less than a tenth of the last place, so it can't round up to it.
  if (kept < 0) return {};
  // The zero in front takes a last carry, as when 9.99 at one place turns 099 into 100, and so
  // also ends the loop below.
  std::string digits = std::string{'0', buffer[0]}.append(buffer + 2, kSignificant - 1);
  digits.resize(kept + 2, '0');
  bool carries = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carries; ++digit) {
    carries = *digit == '9';
    *digit = carries ? '0' : static_cast<char>(*digit + 1);
  }
  return digits.erase(0, digits.find_first_not_of('0'));
}

Value FormatNumber(Arguments args) {
  constexpr int kMostPlaces = 255, kUseDefault = -2;
  const auto option = [&](std::size_t i, bool usual) {
    return args.Has(i) && args.Whole(i) != kUseDefault ? args.Whole(i) != 0 : usual;
  };
  const bool groups = option(4, true), has_parentheses = option(3, false);
  const bool has_leading_zero = option(2, true);
  const int places = args.Has(1) && args.Whole(1) != -1 ? args.Whole(1, 0, kMostPlaces) : 2;
  if (args[0].Is(Type::kNull)) Raise(Fault::kTypeMismatch);
  const double number = args.Real(0);
  if (!std::isfinite(number)) Raise(Fault::kOverflow);

  std::string text = ScaledDigits(std::abs(number), places);
  // A number that rounds to zero has no digits left and loses its sign: -0.001 gives 0.00.
  const bool is_negative = number < 0 && !text.empty();
  const std::size_t shortest = places + (has_leading_zero || places == 0);
  if (text.size() < shortest) text.insert(0, shortest - text.size(), '0');
  std::size_t point = text.size() - places;
  // With digits 123456789 and 2 places the point goes in at 7; commas follow at 4 and 1, giving
  // 1,234,567.89.
  if (places > 0) text.insert(point, 1, '.');
  while (groups && point > 3) text.insert(point -= 3, 1, ',');
  if (is_negative) text = has_parentheses ? '(' + text + ')' : '-' + text;
  return Value::String(Utf8ToWide(text));
}

constexpr Builtin kFunctions[] = {
    {u"CBool", 1, 1, ConvertTo<VT_BOOL>},
    {u"CByte", 1, 1, ConvertTo<VT_UI1>},
    {u"CInt", 1, 1, ConvertTo<VT_I2>},
    {u"CLng", 1, 1, ConvertTo<VT_I4>},
    {u"CSng", 1, 1, ConvertTo<VT_R4>},
    {u"CDbl", 1, 1, ConvertTo<VT_R8>},
    {u"CCur", 1, 1, ConvertTo<VT_CY>},
    {u"CStr", 1, 1, ConvertTo<VT_BSTR>},
    {u"CDate", 1, 1, CDate},
    {u"Hex", 1, 1, InBase<16>, Builtin::kNullGivesNull},
    {u"Oct", 1, 1, InBase<8>, Builtin::kNullGivesNull},
    {u"Asc", 1, 1, Asc},
    {u"AscW", 1, 1, AscW},
    {u"Chr", 1, 1, Chr},
    {u"ChrW", 1, 1, ChrW},
    {u"RGB", 3, 3, Rgb},
    {u"FormatNumber", 1, 5, FormatNumber},
};

}  // namespace

std::span<const Builtin> ConversionFunctions() { return kFunctions; }

}  // namespace orvane::script
