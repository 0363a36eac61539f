/*
 * Joins a field name and a key into one comparison. The key's type decides how Literal writes it,
 * and a key for which it has no form gives no criteria at all.
 */
#include "data/ado/find_criteria_text.h"

#include <algorithm>

#include "data/ado/ado_values.h"
#include "platform/system/ascii.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

std::u16string Enclose(char16_t opener, std::u16string_view text, char16_t closer) {
  std::u16string enclosed(1, opener);
  // A closer within the text is doubled so that it does not end it: a]b in brackets becomes
  // [a]]b].
  for (const char16_t c : text) enclosed.append(c == closer ? 2 : 1, c);
  return enclosed += closer;
}

std::u16string FieldText(std::u16string_view name) {
  // A name with any other character, such as a space, needs brackets: Road Name becomes [Road
  // Name].
  const auto is_plain = [](char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; };
  return std::ranges::all_of(name, is_plain) ? std::u16string(name) : Enclose('[', name, ']');
}

std::optional<std::u16string> DateLiteral(DATE date) {
  const std::optional<DateParts> parts = PartsFromDate(date);
  if (!parts) return std::nullopt;
  using std::to_string;
  // Month first and without leading zeros: 5 March 2001 gives '3/5/2001'.
  return Utf8ToWide('\'' + to_string(parts->month) + '/' + to_string(parts->day) + '/' +
                    to_string(parts->year) + '\'');
}

std::optional<std::u16string> Literal(const Variant& key) {
  if (key.vt == VT_DATE) return DateLiteral(key.date);
  if (key.vt == VT_BSTR) return Enclose('\'', TrimTrailingSpace(BstrView(key.bstrVal)), '\'');
  if (OwnsResource(key.vt)) return std::nullopt;  // An object's text could be anything.
  // Other keys, such as numbers, stand without quotes: a VT_I4 of 42 gives 42.
  const std::optional<Variant> number = ConvertAdoValue(key, VT_BSTR);
  return number ? std::optional(std::u16string(BstrView(number->bstrVal))) : std::nullopt;
}

}  // namespace

std::optional<std::u16string> FindCriteriaText(std::u16string_view field_name, const Variant& key) {
  const std::optional<std::u16string> literal = Literal(key);
  return literal ? std::optional(FieldText(field_name) + u" = " + *literal) : std::nullopt;
}

}  // namespace orvane
