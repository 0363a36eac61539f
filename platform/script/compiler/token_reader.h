#pragma once

#include <algorithm>
#include <vector>

#include "platform/script/compiler/lexer.h"
#include "platform/system/ascii.h"
#include "platform/system/scope_exit.h"

namespace orvane::script {

/// The compiler's place in a text. Whatever is not as expected raises an error at that place.
class TokenReader {
 public:
  explicit TokenReader(std::u16string_view text) : tokens_(Tokenize(text)) {}

  /// The last token stands for all beyond it.
  const Token& Peek(std::size_t ahead = 0) const {
    return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
  }
  bool At(TokenKind kind) const { return Peek().kind == kind; }
  bool AtEndOfLine() const { return Peek().kind <= TokenKind::kEndOfLine; }
  bool EndsStatement(std::size_t ahead = 0) const;

  const Token& Take() { return tokens_[std::min(next_++, tokens_.size() - 1)]; }

  bool Accept(TokenKind kind) { return TakeIf(At(kind)); }
  bool Accept(Operator op) { return TakeIf(Peek().Is(op)); }

  /// For a word that has a meaning in one place and is a name elsewhere.
  bool Accept(std::u16string_view word) {
    return TakeIf(At(TokenKind::kName) && EqualsIgnoringCase(Peek().text, word));
  }

  void Expect(auto wanted, Fault otherwise) {
    if (!Accept(wanted)) Fail(otherwise);
  }
  std::u16string_view ExpectName();

  [[noreturn]] void Fail(Fault fault) const;
  [[noreturn]] static void FailAt(const char16_t* place, Fault fault);

  /// Counts a level of the compiler's recursion while the result lives, and refuses one too many.
  auto Nest() {
    CheckDepth();
    ++depth_;
    return ScopeExit([this] { --depth_; });
  }

 private:
  bool TakeIf(bool is_wanted) {
    next_ += is_wanted;
    return is_wanted;
  }
  void CheckDepth() const;

  std::vector<Token> tokens_;
  std::size_t next_ = 0;
  int depth_ = 0;
};

}  // namespace orvane::script
