/*
 * Implements the script functions for strings: length, slicing, case, trimming, repetition,
 * comparison, searching and replacing. Scripts count positions from 1 and the code from 0, so
 * positions are shifted on the way in and out. Comparing and searching go through `ComparedText`
 * and `TextFinder`, which handle the choice to ignore case. Repeat and Replace ask the script's
 * allowance before they build a string that may be large.
 */
#include <algorithm>

#include "platform/script/functions/builtin.h"
#include "platform/script/functions/text_finder.h"
#include "platform/script/values/array.h"
#include "platform/system/code_page.h"
#include "platform/system/saturate.h"

namespace orvane::script {
namespace {

constexpr std::size_t kNowhere = std::u16string_view::npos;

std::u16string Reversed(std::u16string_view text) { return {text.rbegin(), text.rend()}; }

std::u16string_view Skip(std::u16string_view text, std::size_t count) {
  // `substr` throws when it starts beyond the end, so the count is cut to the size; `npos` thus
  // skips everything.
  return text.substr(std::min(count, text.size()));
}

Value Len(Arguments args) { return Value::Long(Saturate(args.Text(0).size())); }

Value LenB(Arguments args) {
  // An array of bytes counts its elements; any other value counts two bytes for each character of
  // its text, so "abc" gives 6.
  const bool is_bytes = args[0].Is(Type::kArray) && args[0].array().holds_bytes();
  return Value::Long(
      Saturate(is_bytes ? args[0].array().size() : args.Text(0).size() * sizeof(char16_t)));
}

Value Left(Arguments args) {
  // The lower limit of 0 matters, since a negative length would turn into a huge unsigned one.
  const std::size_t length = args.Whole(1, 0);
  return Value::String(args.Text(0).substr(0, length));
}

Value Right(Arguments args) {
  const std::size_t length = args.Whole(1, 0);
  const std::u16string_view text = args.Text(0);
  // Without `min`, a length beyond the text would wrap the start below zero.
  return Value::String(text.substr(text.size() - std::min(length, text.size())));
}

Value Mid(Arguments args) {
  const std::size_t length = args.Has(2) ? args.Whole(2, 0) : kNowhere;
  // A start beyond the end gives an empty string. For "hello", 2 and 3 this skips 1 and takes
  // "ell".
  return Value::String(Skip(args.Text(0), args.Whole(1, 1) - 1).substr(0, length));
}

template <char16_t (&kMap)(char16_t)>
Value MapCharacters(Arguments args) {
  Bstr text(args.Text(0));
  for (char16_t& c : std::span(text.get(), text.view().size())) c = kMap(c);
  return Value::String(std::move(text));
}

template <bool kLeft, bool kRight>
Value Trim(Arguments args) {
  std::u16string_view text = args.Text(0);
  if (kLeft) text = Skip(text, text.find_first_not_of(u' '));
  // For a text of nothing but spaces `npos` + 1 wraps to 0, which leaves it empty.
  if (kRight) text = text.substr(0, text.find_last_not_of(u' ') + 1);
  return Value::String(text);
}

Value Repeat(Arguments args, char16_t c) {
  const std::size_t count = args.Whole(0, 0);
  // Asked before the allocation, so a count that is too large never takes the memory.
  args.allowance().CheckString(count);
  return Value::String(std::u16string(count, c));
}

Value Space(Arguments args) { return Repeat(args, u' '); }

Value String(Arguments args) {
  if (args[1].Is(Type::kNull)) return Value::Null();
  // A string gives its first character. Any other value is a character code of which the cast
  // keeps the low byte, so 321 acts as 65.
  const std::u16string text = args[1].Is(Type::kString)
                                  ? std::u16string(args.Text(1).substr(0, 1))
                                  : AnsiToWide(std::string(1, static_cast<char>(args.Whole(1, 0))));
  if (text.empty()) Raise(Fault::kInvalidCall);
  return Repeat(args, text.front());
}

Value StrReverse(Arguments args) { return Value::String(Reversed(args.Text(0))); }

Value StrComp(Arguments args) {
  const bool ignores_case = args.IgnoresCase(2);
  if (args[1].Is(Type::kNull)) return Value::Null();
  const ComparedText a(args.Text(0), ignores_case), b(args.Text(1), ignores_case);
  // `compare` promises only a sign, and scripts expect exactly -1, 0 or 1. "a" against "B" gives
  // 1, but -1 when case is ignored.
  return Value::Integer(static_cast<SHORT>(std::clamp(a.view().compare(b.view()), -1, 1)));
}

Value InStr(Arguments all) {
  const bool has_start = all.size() > 2;
  // The optional start comes first, so with more than two arguments the others move up by one;
  // `args` hides that shift.
  const Arguments args = all.From(has_start);
  const bool ignores_case = args.IgnoresCase(2);
  const std::size_t from = has_start ? all.Whole(0, 1) - 1 : 0;
  if (args[0].Is(Type::kNull) || args[1].Is(Type::kNull)) return Value::Null();
  const ComparedText text(args.Text(0), ignores_case);
  const std::size_t found = TextFinder(args.Text(1), ignores_case).Find(text, from);
  // This covers `npos` and also an empty pattern found right at the end of the text, which counts
  // as not found.
  return Value::Long(found < text.view().size() ? Saturate(found + 1) : 0);
}

Value InStrRev(Arguments args) {
  const std::u16string_view whole = args.Text(0);
  const std::size_t end = args.Has(2) && args.Whole(2) != -1 ? args.Whole(2, 1) : whole.size();
  if (end > whole.size()) return Value::Long(0);
  // With both texts reversed, the first match is the last one of the original. Cutting at `end`
  // first means that a match has to end there or earlier.
  const std::u16string text = Reversed(whole.substr(0, end)), pattern = Reversed(args.Text(1));
  if (pattern.empty()) return Value::Long(Saturate(end));
  const bool ignores_case = args.IgnoresCase(3);
  const std::size_t found = TextFinder(pattern, ignores_case).Find({text, ignores_case});
  // "bc" in "abcabc" is found at 0 in the reversed text: 6 - 0 - 2 + 1 = 5.
  return Value::Long(found == kNowhere ? 0 : Saturate(end - found - pattern.size() + 1));
}

Value Replace(Arguments args) {
  // What lies before the start is left out of the result: replacing "b" by "x" in "abcabc" from 3
  // gives "caxc".
  const std::u16string_view text = Skip(args.Text(0), args.Has(3) ? args.Whole(3, 1) - 1 : 0);
  const std::u16string_view pattern = args.Text(1), replacement = args.Text(2);
  // Lower case maps character by character, so places found in `compared` hold for `text` too.
  const ComparedText compared(text, args.IgnoresCase(5));
  const TextFinder finder(pattern, args.IgnoresCase(5));
  std::u16string result;
  std::size_t done = 0;
  // A count of -1 moves away from 0 and so sets no limit. An empty pattern would match without
  // ever advancing.
  for (LONG left = args.Has(4) ? args.Whole(4, -1) : -1; left != 0 && !pattern.empty(); --left) {
    const std::size_t found = finder.Find(compared, done);
    if (found == kNowhere) break;
    args.allowance().CheckString(result.size() + (found - done) + replacement.size());
    result.append(text.substr(done, found - done)).append(replacement);
    // The search goes on after the match, so a replacement is never searched itself.
    done = found + pattern.size();
  }
  return Value::String(result, text.substr(done));
}

constexpr Builtin kFunctions[] = {
    {u"Len", 1, 1, Len, Builtin::kNullGivesNull},
    {u"LenB", 1, 1, LenB, Builtin::kNullGivesNull},
    {u"Left", 2, 2, Left, Builtin::kNullGivesNull},
    {u"Right", 2, 2, Right, Builtin::kNullGivesNull},
    {u"Mid", 2, 3, Mid, Builtin::kNullGivesNull},
    {u"LCase", 1, 1, MapCharacters<CharLower>, Builtin::kNullGivesNull},
    {u"UCase", 1, 1, MapCharacters<CharUpper>, Builtin::kNullGivesNull},
    {u"Trim", 1, 1, Trim<true, true>, Builtin::kNullGivesNull},
    {u"LTrim", 1, 1, Trim<true, false>, Builtin::kNullGivesNull},
    {u"RTrim", 1, 1, Trim<false, true>, Builtin::kNullGivesNull},
    {u"Space", 1, 1, Space},
    {u"String", 2, 2, String, Builtin::kNullGivesNull},
    {u"StrReverse", 1, 1, StrReverse},
    {u"StrComp", 2, 3, StrComp, Builtin::kNullGivesNull},
    {u"InStr", 2, 4, InStr},
    {u"InStrRev", 2, 4, InStrRev},
    {u"Replace", 3, 6, Replace},
};

}  // namespace

std::span<const Builtin> StringFunctions() { return kFunctions; }

}  // namespace orvane::script
