#include "platform/script/values/operators.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "platform/com/exact_number.h"
#include "platform/script/script_error.h"
#include "platform/script/values/conversions.h"

namespace orvane::script {
namespace {

using enum Operator;
using enum Type;

template <class Number>
Number Calculate(Operator op, Number a, Number b) {
  return op == kAdd ? a + b : op == kSubtract ? a - b : a * b;
}

/// The subtype in which two numbers meet. A Single cannot hold every Long.
Type Wider(const Value& a, const Value& b) {
  const Type wider = std::max(a.type(), b.type());
  return wider == kSingle && (a.Is(kLong) || b.Is(kLong)) ? kDouble : wider;
}

Value CalculateCurrency(Operator op, const Value& a, const Value& b) {
  Int128 units = Calculate<Int128>(op, Convert(a, VT_CY).whole(), Convert(b, VT_CY).whole());
  if (op == kMultiply) units = ExactNumber{units, 2 * kCurrencyPlaces}.DigitsAt(kCurrencyPlaces);
  if (units != static_cast<std::int64_t>(units)) Raise(Fault::kOverflow);
  return Value::Whole(kCurrency, static_cast<std::int64_t>(units));
}

/// Addition, subtraction and multiplication of numbers.
Value Arithmetic(Operator op, const Value& a, const Value& b) {
  Type type = Wider(a, b);
  if (type <= kLong) return FitWhole(Calculate(op, a.whole(), b.whole()), type);
  if (op == kMultiply && (type == kDate || a.Is(kDouble) || b.Is(kDouble))) type = kDouble;
  if (op == kSubtract && a.Is(kDate) && b.Is(kDate)) type = kDouble;
  if (type == kCurrency) return CalculateCurrency(op, a, b);
  return FitReal(Calculate(op, ToDouble(a), ToDouble(b)), type);
}

Value Divide(const Value& a, const Value& b) {
  if (ToDouble(b) == 0) Raise(Fault::kDivisionByZero);
  return FitReal(ToDouble(a) / ToDouble(b), Wider(a, b) == kSingle ? kSingle : kDouble);
}

Value DivideWholes(Operator op, const Value& a, const Value& b) {
  const std::int64_t dividend = ToLong(a), divisor = ToLong(b);
  if (divisor == 0) Raise(Fault::kDivisionByZero);
  const std::int64_t result = op == kModulo ? dividend % divisor : dividend / divisor;
  if (!std::in_range<LONG>(result)) Raise(Fault::kOverflow);
  return FitWhole(result, std::min(Wider(a, b), kLong));
}

Value Power(double base, double exponent) {
  const double power = std::pow(base, exponent);
  if (std::isnan(power) || (base == 0 && exponent < 0)) Raise(Fault::kInvalidCall);
  return FitReal(power, kDouble);
}

Value OperateOnNumbers(Operator op, const Value& a, const Value& b) {
  if (op == kPower) return Power(ToDouble(a), ToDouble(b));
  if (op == kDivide) return Divide(a, b);
  if (op == kIntegerDivide || op == kModulo) return DivideWholes(op, a, b);
  return Arithmetic(op, a, b);
}

Value Concatenate(const Value& left, const Value& right) {
  if (left.Is(kNull)) return right.Is(kNull) ? right : ToString(right);
  if (right.Is(kNull)) return ToString(left);
  return Value::String(ToString(left).text(), ToString(right).text());
}

/// Whether `+` joins the two instead of adding them.
bool AreStrings(const Value& a, const Value& b) {
  return a.Is(kString) ? b.Is(kString) || b.Is(kEmpty) : a.Is(kEmpty) && b.Is(kString);
}

std::partial_ordering OrderOfNumbers(const Value& a, const Value& b) {
  if (a.Is(kCurrency) && b.Is(kCurrency)) return a.whole() <=> b.whole();
  if (a.Is(kDecimal) && b.Is(kDecimal) && a.decimal().scale == b.decimal().scale) {
    return ExactNumber::FromDecimal(a.decimal()).digits <=>
           ExactNumber::FromDecimal(b.decimal()).digits;
  }
  if (a.Is(kSingle) != b.Is(kSingle) && (a.Is(kDouble) || b.Is(kDouble))) {
    return FitReal(a.real(), kSingle).real() <=> FitReal(b.real(), kSingle).real();
  }
  return ToDouble(a) <=> ToDouble(b);
}

/// The order of a string (left) and what is not a string.
std::partial_ordering OrderOfString(const Value& string, const Value& other, Literals literals) {
  if (other.Is(kEmpty)) return string.text().size() <=> 0u;
  if (other.type() > kDate) Raise(Fault::kTypeMismatch);
  if (!literals.left && !literals.right) return std::partial_ordering::greater;
  if (other.Is(kDate)) {
    if (const auto date = TryConvert(string, VT_DATE)) return date->real() <=> other.real();
  }
  if (!literals.right) return string.text() <=> ToString(other).text();
  const std::optional<Value> number = TryConvert(string, other.Is(kBoolean) ? VT_BOOL : VT_R8);
  return number ? OrderOfNumbers(*number, other) : std::partial_ordering::greater;
}

std::partial_ordering Order(const Value& left, const Value& right, Literals literals) {
  if (left.Is(kString) && right.Is(kString)) return left.text() <=> right.text();
  if (left.Is(kString)) return OrderOfString(left, right, literals);
  if (right.Is(kString)) return 0 <=> OrderOfString(right, left, {literals.right, literals.left});
  return OrderOfNumbers(left, right);
}

bool Holds(Operator op, std::partial_ordering order) {
  if (order < 0) return op == kLess || op == kLessOrEqual || op == kNotEqual;
  if (order > 0) return op == kGreater || op == kGreaterOrEqual || op == kNotEqual;
  if (order == 0) return op == kEqual || op == kLessOrEqual || op == kGreaterOrEqual;
  return op == kNotEqual;
}

bool AreSameObject(const Value& a, const Value& b) {
  if (!a.Is(kObject) || !b.Is(kObject)) Raise(Fault::kObjectRequired);
  return Query<IUnknown>(a.object()) == Query<IUnknown>(b.object());
}

/// What the logical operators work on: a Boolean, a Byte, an Integer or a Long.
Value ToBits(const Value& value) {
  if (value.IsWhole() && !value.Is(kEmpty)) return value;
  if (value.Is(kString) && !TryConvert(value, VT_R8)) {
    if (std::optional<Value> truth = TryConvert(value, VT_BOOL)) return *truth;
  }
  return Convert(value, VT_I4);
}

Value CombineBits(Operator op, const Value& a, const Value& b) {
  const Type type = a.type() == b.type() ? a.type() : std::max({a.type(), b.type(), kInteger});
  const std::int64_t x = a.whole(), y = b.whole();
  const std::int64_t bits = op == kAnd   ? x & y
                            : op == kOr  ? x | y
                            : op == kXor ? x ^ y
                            : op == kEqv ? ~(x ^ y)
                                         : ~x | y;
  return Value::Whole(type, type == kByte ? static_cast<BYTE>(bits) : bits);
}

/// Null is a truth that is not known: the result is Null unless the other operand decides it.
Value CombineWithNull(Operator op, const Value& left, const Value& right) {
  if (op == kImp) return CombineWithNull(kOr, Not(left), right);
  const Value& other = left.Is(kNull) ? right : left;
  if (other.Is(kNull)) return other;
  const Value bits = ToBits(other);
  const bool decides = bits.whole() == 0 ? op == kAnd : op == kOr;
  return decides ? bits : Value::Null();
}

Value OperateOnAnything(Operator op, const Value& left, const Value& right, Literals literals) {
  if (op == kIs) return Value::Boolean(AreSameObject(left, right));
  if (left.Is(kObject)) return Operate(op, DefaultValueOf(left), right, literals);
  if (right.Is(kObject)) return Operate(op, left, DefaultValueOf(right), literals);
  if (op == kConcatenate || (op == kAdd && AreStrings(left, right))) {
    return Concatenate(left, right);
  }
  if (left.Is(kNull) || right.Is(kNull)) {
    return op >= kAnd ? CombineWithNull(op, left, right) : Value::Null();
  }
  if (op >= kAnd) return CombineBits(op, ToBits(left), ToBits(right));
  if (op >= kEqual) return Value::Boolean(Holds(op, Order(left, right, literals)));
  return OperateOnNumbers(op, ToNumber(left), ToNumber(right));
}

/// A number that a double holds exactly and that needs no conversion.
bool IsOrdinary(const Value& value) { return value.IsWhole() || value.Is(kDouble); }

}  // namespace

// What filters and loops mostly do is answered first.
Value Operate(Operator op, const Value& left, const Value& right, Literals literals) {
  if (op >= kAnd) {
    if (left.Is(kBoolean) && right.Is(kBoolean)) return CombineBits(op, left, right);
  } else if (IsOrdinary(left) && IsOrdinary(right)) {
    if (op >= kEqual && op != kIs) {
      return Value::Boolean(Holds(op, ToDouble(left) <=> ToDouble(right)));
    }
    if (op < kConcatenate && left.type() >= kByte && right.type() >= kByte) {
      return OperateOnNumbers(op, left, right);
    }
  }
  return OperateOnAnything(op, left, right, literals);
}

Value Negate(const Value& value) {
  if (value.Is(kObject)) return Negate(DefaultValueOf(value));
  return Operate(kSubtract, Value::Integer(0), value);
}

Value Not(const Value& value) {
  if (value.Is(kObject)) return Not(DefaultValueOf(value));
  if (value.Is(kNull)) return value;
  const Value bits = ToBits(value);
  return CombineBits(kEqv, bits, Value::Whole(bits.type(), 0));
}

}  // namespace orvane::script
