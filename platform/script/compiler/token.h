#pragma once

#include <string_view>

#include "platform/script/script_error.h"
#include "platform/script/values/operators.h"

namespace orvane::script {

enum class TokenKind : BYTE {
  kEndOfText,
  kEndOfLine,
  kColon,
  kInvalid,
  kName,
  kLiteral,
  kOperator,  ///< One that takes two operands; the signs and the assignment's `=` are among them.
  kNot,
  kOpen,
  kClose,
  kComma,
  kDot,

  kByRef,
  kByVal,
  kCall,
  kCase,
  kConst,
  kDim,
  kDo,
  kEach,
  kElse,
  kElseIf,
  kEnd,
  kExit,
  kFor,
  kFunction,
  kGoTo,
  kIf,
  kIn,
  kLoop,
  kNext,
  kOn,
  kOption,
  kPreserve,
  kPrivate,
  kPublic,
  kReDim,
  kResume,
  kSelect,
  kSet,
  kSub,
  kThen,
  kTo,
  kUntil,
  kWend,
  kWhile,
  kWith,
};

struct Token {
  bool Is(Operator wanted) const { return kind == TokenKind::kOperator && op == wanted; }

  TokenKind kind;
  Operator op{};
  Fault fault{};  ///< What is wrong with an invalid token.
  bool follows_space = false;
  std::u16string_view text;
  Value literal;
};

}  // namespace orvane::script
