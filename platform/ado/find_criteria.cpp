/*
 * Parses the text of a `Find` from left to right into a field, a comparison and a value. The
 * `Take` functions work on one shared view and cut their token off its front, so the order of the
 * calls is the grammar. `Parse` accepts the result only when all three were found and no text is
 * left.
 */
#include "platform/ado/find_criteria.h"

#include <utility>

#include "platform/system/ascii.h"

namespace orvane {
namespace {

// Each of these takes its token off the front of the text, which begins with no white space.

std::optional<std::u16string> TakeEnclosed(std::u16string_view& text, char16_t closer) {
  std::u16string content;
  for (std::size_t i = 1; i < text.size(); ++i) {
    // At a closer, `i` steps on to the next character. The end or a different character there
    // finishes the token; a second closer falls through and is added once, so `'O''Hare'` gives
    // O'Hare.
    if (text[i] == closer && (++i == text.size() || text[i] != closer)) {
      text = TrimSpace(text.substr(i));
      return content;
    }
    content += text[i];
  }
  return std::nullopt;
}

std::optional<std::u16string> TakeBare(std::u16string_view& text, std::u16string_view enders) {
  const std::u16string_view word = text.substr(0, text.find_first_of(enders));
  text.remove_prefix(word.size());
  return word.empty() ? std::nullopt : std::optional(std::u16string(TrimSpace(word)));
}

std::optional<std::u16string> TakeField(std::u16string_view& text) {
  return text.starts_with('[') ? TakeEnclosed(text, ']') : TakeBare(text, u"<=>");
}

std::optional<RowComparison> TakeComparison(std::u16string_view& text) {
  // The signs of two characters stand before `<` and `>`, or `<=` would be taken as `<` with the
  // `=` left over.
  constexpr std::pair<std::u16string_view, RowComparison> kOperators[] = {
      {u"=", kRowEquals},
      {u"<>", {.less = true, .greater = true}},
      {u"<=", {.less = true, .equal = true}},
      {u">=", {.equal = true, .greater = true}},
      {u"<", {.less = true}},
      {u">", {.greater = true}},
  };
  for (const auto& [sign, comparison] : kOperators) {
    if (!text.starts_with(sign)) continue;
    text = TrimSpace(text.substr(sign.size()));
    return comparison;
  }
  return std::nullopt;
}

std::optional<std::u16string> TakeValue(std::u16string_view& text) {
  const bool is_enclosed = text.starts_with('\'') || text.starts_with('#');
  // `''` is a valid empty value, while a bare value must have at least one character.
  return is_enclosed ? TakeEnclosed(text, text.front()) : TakeBare(text, u" '<=>");
}

}  // namespace

std::optional<FindCriteria> FindCriteria::Parse(std::u16string_view text) {
  text = TrimSpace(text);
  std::optional<std::u16string> field = TakeField(text);
  const std::optional<RowComparison> comparison = TakeComparison(text);
  std::optional<std::u16string> value = TakeValue(text);
  if (!field || !comparison || !value || !text.empty()) return std::nullopt;
  return FindCriteria{std::move(*field), *comparison, std::move(*value)};
}

}  // namespace orvane
