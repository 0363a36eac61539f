#include "platform/script/values/conversions.h"

#include <cmath>
#include <limits>

#include "platform/com/variant_change_type.h"
#include "platform/script/script_error.h"
#include "platform/script/values/invoke.h"
#include "platform/script/values/variants.h"

namespace orvane::script {
namespace {

HRESULT ChangeType(const Value& value, VARTYPE type, Variant& result) {
  if (value.Is(Type::kArray)) return DISP_E_TYPEMISMATCH;
  if (value.Is(Type::kNull)) return ResultOf(Fault::kInvalidUseOfNull);
  const VARIANT borrowed = Borrow(value);
  return VariantChangeType(&result, &borrowed, VARIANT_ALPHABOOL, type);
}

}  // namespace

Value DefaultValueOf(const Value& object) {
  Value value = object;
  for (int depth = 0; value.Is(Type::kObject); ++depth) {
    constexpr int kLongestChain = 8;  // A longer one is taken for a cycle.
    if (depth == kLongestChain) Raise(Fault::kTypeMismatch);
    if (!value.object()) Raise(Fault::kObjectNotSet);
    value = Invoke(*value.object(), DISPID_VALUE, kReadOrCall, {});
  }
  return value;
}

Value Convert(const Value& value, VARTYPE type) {
  if (value.Is(Type::kObject)) return Convert(DefaultValueOf(value), type);
  Variant result;
  if (const HRESULT changed = ChangeType(value, type, result); FAILED(changed)) {
    throw ScriptError(changed);
  }
  return FromVariant(std::move(result));
}

std::optional<Value> TryConvert(const Value& value, VARTYPE type) {
  Variant result;
  if (FAILED(ChangeType(value, type, result))) return std::nullopt;
  return FromVariant(std::move(result));
}

Value ToNumber(const Value& value) {
  if (value.type() < Type::kByte) return Value::Whole(Type::kInteger, value.whole());
  if (value.type() <= Type::kDate) return value;
  return value.Is(Type::kObject) ? ToNumber(DefaultValueOf(value)) : Convert(value, VT_R8);
}

Value FitReal(double number, Type type) {
  if (std::isinf(number)) Raise(Fault::kOverflow);
  if (type == Type::kCurrency) return Convert(Value::Double(number), VT_CY);
  if (type == Type::kDate) return Convert(Value::Double(number), VT_DATE);
  if (type == Type::kSingle && std::abs(number) <= std::numeric_limits<float>::max()) {
    return Value::Real(type, static_cast<float>(number));
  }
  return Value::Double(number);
}

}  // namespace orvane::script
