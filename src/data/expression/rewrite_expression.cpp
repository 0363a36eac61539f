#include "data/expression/rewrite_expression.h"

#include <algorithm>
#include <optional>

#include "platform/system/ascii.h"

namespace orvane {
namespace {

bool IsWordCharacter(unsigned char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c >= 0x80;
}

/// Removes the word that the text begins with, which may be empty, and returns it.
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word(text.begin(), std::ranges::find_if_not(text, IsWordCharacter));
  text.remove_prefix(word.size());
  return word;
}

/// Removes the string literal that the text begins with, and returns it with its quotes; empty when
/// there is none. One with a doubled quote inside is taken as two.
std::string_view TakeLiteral(std::string_view& text) {
  const char quote = text.front();
  if (quote != '"' && quote != '\'') return {};
  const std::size_t end = text.find_first_of(std::string{quote, '\r', '\n'}, 1);
  if (end == text.npos || text[end] != quote) return {};
  const std::string_view literal = text.substr(0, end + 1);
  text.remove_prefix(literal.size());
  return literal;
}

std::string RewriteWord(const CFieldInfo& fields, std::string_view word, std::string_view rest) {
  if (const std::optional<int> field = FindFieldOrFeatureId(fields, word)) {
    return "f(" + std::to_string(*field) + ')';
  }
  return std::string(EqualsIgnoringCase(word, "LIKE") && rest.starts_with('(') ? "f.Like" : word);
}

}  // namespace

std::string RewriteExpression(const CFieldInfo& fields, std::string_view text) {
  std::string script;
  while (!text.empty()) {
    if (const std::string_view literal = TakeLiteral(text); !literal.empty()) {
      script += literal;
    } else if (const std::string_view word = TakeWord(text); !word.empty()) {
      script += RewriteWord(fields, word, text);
    } else {
      script += text.front();
      text.remove_prefix(1);
    }
  }
  return script;
}

}  // namespace orvane
