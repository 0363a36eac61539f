/*
 * Holds the reader's checks and its ways to fail, each of which throws a `ScriptError` that
 * carries a pointer into the source text.
 */
#include "platform/script/compiler/token_reader.h"

#include "platform/system/stack_space.h"

namespace orvane::script {

bool TokenReader::EndsStatement(std::size_t ahead) const {
  const TokenKind kind = Peek(ahead).kind;
  // Relies on the order of `TokenKind`, where the end of the text, the end of a line and the colon
  // come first.
  return kind <= TokenKind::kColon || kind == TokenKind::kElse || kind == TokenKind::kElseIf ||
         kind == TokenKind::kEnd;
}

std::u16string_view TokenReader::ExpectName() {
  if (!At(TokenKind::kName)) Fail(Fault::kExpectedIdentifier);
  return Take().text;
}

void TokenReader::Fail(Fault fault) const {
  // A token that the lexer found invalid reports its own fault, which says more than what the
  // caller had expected.
  FailAt(Peek().text.data(), At(TokenKind::kInvalid) ? Peek().fault : fault);
}

void TokenReader::FailAt(const char16_t* place, Fault fault) {
  ScriptError error(ResultOf(fault));
  error.place = place;
  throw error;
}

void TokenReader::CheckDepth() const {
  // Any stack has room for a few levels, and asking for the first time takes a while.
  constexpr int kAlwaysSafe = 8, kDeepest = 500;
  constexpr std::size_t kStackReserve = 32 << 10;
  if (depth_ >= kDeepest || (depth_ >= kAlwaysSafe && StackSpaceLeft() < kStackReserve)) {
    Fail(Fault::kOutOfStackSpace);
  }
}

}  // namespace orvane::script
