#pragma once

#include "platform/script/values/value.h"

namespace orvane::script {

enum class Operator : BYTE {
  kPower,
  kMultiply,
  kDivide,
  kIntegerDivide,
  kModulo,
  kAdd,
  kSubtract,
  kConcatenate,
  kEqual,
  kNotEqual,
  kLess,
  kLessOrEqual,
  kGreater,
  kGreaterOrEqual,
  kIs,
  kAnd,
  kOr,
  kXor,
  kEqv,
  kImp,
};

/// Which operands are written as literals. That decides how a string compares with a number or a
/// Boolean: as numbers when the number is a literal, else as strings when the string is one; when
/// neither is, or the string does not read as the literal's type, the number is the lesser.
struct Literals {
  bool left = false, right = false;
};

Value Operate(Operator op, const Value& left, const Value& right, Literals literals = {});
Value Negate(const Value& value);
Value Not(const Value& value);

}  // namespace orvane::script
