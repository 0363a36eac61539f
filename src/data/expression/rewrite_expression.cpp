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

/// Removes the literal that the text begins with, and returns it in double quotes. Inside it a
/// doubled quote stands for itself. Nothing, and no change, when the text begins with none.
std::optional<std::string> TakeLiteral(std::string_view& text) {
  const char quote = text.front();
  if (quote != '"' && quote != '\'') return std::nullopt;
  std::string literal = "\"";
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == quote && !text.substr(++i).starts_with(quote)) {
      text.remove_prefix(i);
      return literal + '"';
    }
    literal.append(text[i] == '"' ? 2 : 1, text[i]);
  }
  return std::nullopt;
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
    if (const std::optional<std::string> literal = TakeLiteral(text)) {
      script += *literal;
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
